/*
 * Watches the game from a frame listener and throws when something has lasted too long. `look`
 * finds out whether a level is running, starts the counters anew when one begins, and passes each
 * player's robot with its own `Spells` to `lookAtRobot`. Screens and settings are looked at every
 * eighth frame, in and between levels. Time is counted in frames, 40 to the second, and what was
 * seen on the way goes into the tally.
 */
#include "soak/Watchdog.h"

#include <algorithm>

#include "drive/Driver.h"
#include "drive/Finder.h"
#include "engine/gameEngine/GridGeometry.h"
#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_InteractiveController.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/maps/S_Map.h"
#include "engine/match/S_GameController.h"
#include "foundation/GameModel.h"
#include "foundation/data/Cookie.h"
#include "foundation/data/GameMode.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/services/VexaGamesServices.h"
#include "ui/UIManager.h"

namespace fuselo::soak {

namespace {

constexpr int FRAMES_PER_SECOND = 40;
constexpr int SCREEN_LOOK_FRAMES = 8;
constexpr int STUN_FRAMES = 5 * FRAMES_PER_SECOND;

// Each limit is several times the longest that the rules allow or the monkey needs.
constexpr int HELD_SECONDS = 30;
constexpr int IMMUNE_SECONDS = 90;
constexpr int DEAD_SECONDS = 40;
constexpr int STILL_SECONDS = 90;
constexpr int OVERTIME_SECONDS = 15;
constexpr int SAME_SCREENS_SECONDS = 300;
constexpr int BETWEEN_LEVELS_SECONDS = 900;

/// Counts the frames in a row in which something holds, and answers whether they are too many.
bool lasts(bool holds, int& frames, int limitSeconds) {
    // One frame without the condition starts the count again. With a limit of 30 seconds, 1200
    // frames in a row pass and the 1201st is too many.
    frames = holds ? frames + 1 : 0;
    return frames > limitSeconds * FRAMES_PER_SECOND;
}

// A robot shut in by blocks or the edge has a reason to stand still, so it is not held against its
// AI.
bool hasWayOut(const S_AbstractRobot& robot) {
    return std::ranges::any_of(FOUR_DIRECTIONS, [&robot](Direction direction) {
        const Cell next = robot.view->cell() + getStep(direction);
        return isInsideRing(next) && !robot.map()->isBlock(next);
    });
}

std::string describe(const S_AbstractRobot& robot) {
    const Cell cell = robot.view->cell();
    return concat("robot ", std::to_string(robot.player->uiID), " (", nameOf(robot.model->state),
                  ", at ", std::to_string(cell.x), ",", std::to_string(cell.y), ")");
}

bool isScreenArt(const DisplayObject& object) {
    return object.symbolName().starts_with("Art_UI_");
}

// Joins all key codes into one text, so that a change to any of them shows in a single comparison.
std::string boundKeys() {
    std::string text;
    for (const int* code : GameModel::keyCodes()) {
        text += std::to_string(*code) + " ";
    }
    return text;
}

}  // namespace

Watchdog::Watchdog(Tally& tally) : tally_(tally) {
    theStage().addEventListener(Event::ENTER_FRAME, {this, &Watchdog::look});
}

void Watchdog::look() {
    const S_GameController* game = drive::Driver::game();
    const bool inLevel = game && game->isGameStarted();
    // True in just the first frame of a level; the tallies and resets below rely on that.
    const bool begins = inLevel && !wasInLevel_;
    wasInLevel_ = inLevel;
    if (begins) {
        ++tally_["levels of " + game->gameMode];
        ++tally_["levels in " + GameModel::stages];
        playedFrames_ = 0;
        // Otherwise spells from the last level would run on into this one.
        spells_ = {};
    }
    // Only a new level resets this count, so it covers the level itself, its pauses and the
    // screens after it.
    if (lasts(!begins, framesSinceLevelBegan_, BETWEEN_LEVELS_SECONDS)) {
        throw Error("no way leads to another level");
    }
    // Paused frames count neither towards the level's time nor towards any robot's spells.
    if (inLevel && !game->isGameOver && !game->gameEngine->gamePause()) {
        lookAtLevel(*game);
    }
    if (theHost().frameCount() % SCREEN_LOOK_FRAMES == 0) {
        lookAtScreens();
        countChanges();
    }
}

void Watchdog::lookAtLevel(const S_GameController& game) {
    // The condition is constant, so this counts unpaused frames since `look` set it to zero. A
    // game time of 120 seconds allows 135 * 40 = 5400 frames.
    if (lasts(true, playedFrames_, game.gameTime + OVERTIME_SECONDS)) {
        throw Error("the level goes on after its time");
    }
    for (const S_AbstractPlayer* player : game.players) {
        // In soccer a player without points is out, and the robot left behind is not judged.
        const bool isOut = game.gameMode == GameMode::SOCCER_MODE && player->modePoint() <= 0;
        // `uiID` must be from 0 to 3; `at` throws for any other.
        if (player->robot && !player->robot->isDisposed() && !isOut) {
            lookAtRobot(*player->robot, spells_.at(player->uiID));
        }
    }
}

void Watchdog::lookAtRobot(const S_AbstractRobot& robot, Spells& spells) {
    const bool alive = !robot.isDead();
    const RobotState state = robot.model->state;
    const bool free = isMoveAble(state) && robot.interactiveController->hearsAllKeys();
    const Point position = robot.view->position();
    // `exchange` stores the new position and returns that of the frame before, so `stands` means
    // not moved since then.
    const bool stands = std::exchange(spells.position, position) == position;
    const RobotState was = std::exchange(spells.state, state);

    // A stun holds the robot from the frame that first reads "stun" to its last, whatever the
    // state reads meanwhile; in its last frame the robot may walk on. Only a death ends it sooner.
    spells.stunned = alive ? std::max(spells.stunned - 1, 0) : 0;
    if (spells.stunned > 0 && !stands) {
        throw Error(describe(robot) + " moves in its stun");
    }
    // Only the change into the stun starts the count; staying in it does not prolong it.
    if (state == RobotState::STUN && was != RobotState::STUN) {
        spells.stunned = STUN_FRAMES - 1;
    }
    if (was == RobotState::VEHICLE_DESTROY && state == RobotState::NORMAL) {
        throw Error(describe(robot) + " comes out of its wreck without immunity");
    }

    if (lasts(alive && !free, spells.held, HELD_SECONDS)) {
        throw Error(describe(robot) + " is frozen");
    }
    if (lasts(alive && !isDeadAble(state), spells.immune, IMMUNE_SECONDS)) {
        throw Error(describe(robot) + " stays immune");
    }
    if (lasts(!alive, spells.dead, DEAD_SECONDS)) {
        throw Error(describe(robot) + " neither comes back nor leaves");
    }
    // `hasWayOut` comes last, so the map is searched only for robots that an AI controls and that
    // stand.
    if (lasts(alive && robot.control && stands && hasWayOut(robot), spells.still, STILL_SECONDS)) {
        throw Error(describe(robot) + " has an AI that no longer moves it");
    }
}

void Watchdog::lookAtScreens() {
    std::vector<std::string> screens = drive::showingScreens();
    // `look` has already updated this flag, so it tells of the present frame.
    if (!wasInLevel_) {
        // Some screens stand inside the art of the one that they cover.
        for (const DisplayObject* inner : drive::findShowing(isScreenArt)) {
            if (std::ranges::count(screens, inner->symbolName()) == 0) {
                screens.push_back(inner->symbolName());
            }
        }
    }
    for (const std::string& name : screens) {
        // Compared with the previous look, so a screen counts once when it appears and not for as
        // long as it stays.
        if (std::ranges::count(screens_, name) == 0) {
            ++tally_["shown " + name];
        }
    }
    // Each look stands for eight frames. The order of the names matters too: the same screens in
    // another order start the count again.
    sameScreensFrames_ = screens == screens_ ? sameScreensFrames_ + SCREEN_LOOK_FRAMES : 0;
    // Stored before the check, so that the message names a screen showing now.
    screens_ = std::move(screens);
    if (sameScreensFrames_ > SAME_SCREENS_SECONDS * FRAMES_PER_SECOND) {
        throw Error("no way leads on from " + (screens_.empty() ? "nothing" : screens_.back()));
    }
}

void Watchdog::countChanges() {
    if (!UIManager::instance() || wasInLevel_) {
        return;
    }
    const std::pair<std::string, std::string> settings[] = {
        {"purchases", std::to_string(Cookie::instance().getUnlockNum())},
        {"changes of keys", boundKeys()},
        {"changes of language",
         std::string(VexaGamesServices::getInstance().brandSystem().getCurrentLanguage())}};
    for (const auto& [name, value] : settings) {
        // The first value seen is stored as known and compared with itself, so it does not count
        // as a change.
        std::string& known = settings_.try_emplace(name, value).first->second;
        if (std::exchange(known, value) != value) {
            ++tally_[name];
        }
    }
}

}  // namespace fuselo::soak
