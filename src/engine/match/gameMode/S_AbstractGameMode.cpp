/*
 * Carries a level from its settings to its result. init reads the mode's tuning and ends in
 * reInit, which refills the prop bag for the arena and clears the decided flag. A decision by win,
 * lose, draw or timeOut sets that flag and plays an overlay, whose end handler counts the points
 * and shows the result. The flag lets one overlay through per level, and the scoring relies on
 * that.
 */
#include "engine/match/gameMode/S_AbstractGameMode.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/gameEngine/S_AIPlayer.h"
#include "engine/items/ItemClass.h"
#include "engine/maps/S_Map.h"
#include "engine/match/MatchScreens.h"
#include "engine/match/S_GameController.h"
#include "engine/match/gameMode/PropBag.h"
#include "engine/match/gameMode/S_ReliveThread.h"
#include "foundation/GameConfig.h"
#include "foundation/GameModel.h"
#include "foundation/data/Difficulty.h"
#include "foundation/utils/MathTool.h"
#include "foundation/utils/XmlManager.h"
#include "platform/core/Chance.h"
#include "platform/core/Strings.h"
#include "widgets/SoundManger.h"

namespace fuselo {

namespace {

constexpr int POINTS_PER_SECOND_LEFT = 10;
constexpr int TIMED_PROPS_AFTER_SECONDS = 45;
constexpr int TIMED_PROPS_EVERY_SECONDS = 15;
constexpr int TIMED_PROPS_AT_ONCE = 2;

// A listed name such as "ShieldProp" becomes "S_ShieldProp"; names for which no item class is
// found are dropped without an error.
std::vector<std::string> readItemClasses(const XmlElement& list) {
    std::vector<std::string> classes;
    for (const std::string& name : XmlManager::nameList(list.text())) {
        if (findItemClass("S_" + name)) {
            classes.push_back("S_" + name);
        }
    }
    return classes;
}

}  // namespace

S_AbstractGameMode::S_AbstractGameMode(S_GameController* game, std::string_view modeName)
    : game_(game), modeName_(modeName) {}

const XmlElement& S_AbstractGameMode::modeData() const {
    return XmlManager::xml().child(modeName_);
}

void S_AbstractGameMode::init() {
    const XmlElement& node = modeData();
    // Only a life count of 0 is filled from the tuning, so a count set beforehand stays.
    if (game_->playerLife == 0) {
        game_->playerLife = node.integer("personLife");
    }
    game_->aiLife = node.integer("aiLife");
    game_->gameTime = node.integer("totalTime");
    game_->levelWinNum = node.integer("levelWinNum");
    game_->textColNum = node.integer("textColNum");
    game_->allAttackRobot = AttackedRobots::Every;
    reliveSeconds_ =
        XmlManager::xml().child("reborn").child(game_->gameDifficulty).number(game_->gameMode);
    propsCanEatAI_ = readItemClasses(node.child("propsEated").child("ai"));
    propsCanEatPlayer_ = readItemClasses(node.child("propsEated").child("player"));
    // The call is virtual: a mode that overrides reInit has its own version run from here as well.
    reInit();
}

void S_AbstractGameMode::reInit() {
    game_->mapPropArr = fillPropBag(modeData().child("prop"), GameModel::stages);
    gameEnded_ = false;
}

bool S_AbstractGameMode::hasContains(std::string_view className, std::string_view side) const {
    if (side != "AI" && side != "Player") {
        return false;
    }
    return std::ranges::count(side == "AI" ? propsCanEatAI_ : propsCanEatPlayer_, className) > 0;
}

S_AIPlayer* S_AbstractGameMode::createAIPlayer() {
    const int outfit = MathTool::randomInt(0, GameConfig::TOTAL_ROBOT_CONSUME);
    const int expression = MathTool::randomInt(1, GameConfig::TOTAL_ROBOT_CONSUME);

    // The opponents of "normal" are those of "hard"; the night is what sets the two apart.
    const bool easy = game_->gameDifficulty == Difficulty::EASY;
    const XmlElement& list =
        modeData().child("ai").child(easy ? Difficulty::EASY : Difficulty::HARD);
    const std::vector<std::string> profiles = split(list.text(), '|');
    const std::string profile = profiles.empty() ? "" : pickAtRandom(profiles);
    return game_->makeForGame<S_AIPlayer>(game_, outfit, profile, outfit, expression);
}

// Needs the robots in place, because each shield is laid at the player's robotPos.
void S_AbstractGameMode::giveEasyShields() {
    if (game_->gameDifficulty != Difficulty::EASY) {
        return;
    }
    for (const S_AbstractPlayer* player : game_->personalPlayers) {
        makeItem(game_, "S_ShieldProp", player->robotPos);
    }
}

void S_AbstractGameMode::dropTimedProps(int seconds) {
    // With these figures the first drop falls at second 60, then at 75, 90 and so on; 45 itself is
    // excluded.
    if (seconds > TIMED_PROPS_AFTER_SECONDS && seconds % TIMED_PROPS_EVERY_SECONDS == 0) {
        // One free place allows one prop. The clamp also keeps an overfull arena from asking for a
        // negative number.
        const int room = S_GameController::TOTAL_ITEM_ON_STAGE - game_->currentItemsNum;
        game_->map->createRandomProp(std::clamp(room, 0, TIMED_PROPS_AT_ONCE));
    }
}

void S_AbstractGameMode::reliveDeadRobot() {
    if (!game_->isGameOver) {
        // The player is handed over now, so a later death that changes deadRobotPlayer does not
        // redirect this return.
        game_->make<S_ReliveThread>(game_, game_->deadRobotPlayer, reliveSeconds_);
    }
}

void S_AbstractGameMode::judgeByTarget() {
    for (const S_AbstractPlayer* player : game_->players) {
        const GameResult result = game_->judgeGameWin(player);
        // Stops at the first result, so if two players have reached the target, the earlier one in
        // the list decides.
        if (result != GameResult::NONE_YET) {
            result == GameResult::WIN ? win() : lose();
            return;
        }
    }
}

void S_AbstractGameMode::win() {
    decide(true, true, "winAnimation");
}

void S_AbstractGameMode::lose() {
    decide(false, true, "loseAnimation");
}

void S_AbstractGameMode::draw() {
    decide(true, false, "drawAnimation");
}

void S_AbstractGameMode::decide(bool won, bool pause, std::string_view overlay) {
    // Deciding a level again still ends every tween and pauses, but brings no second overlay or
    // result. The overlay's three seconds run on the clock, so the level goes on all the same.
    tweens().killAll();
    if (pause) {
        game_->gamePause();
    }
    if (std::exchange(gameEnded_, true)) {
        return;
    }
    game_->gameStop();
    playJingle(won);
    playOverlay(overlay,
                {this, won ? &S_AbstractGameMode::winHandler : &S_AbstractGameMode::loseHandler});
}

// Unlike decide, this does nothing at all once the level is decided. Who has won stays open until
// the overlay ends, so the failure jingle plays even for a level that judgeHandler then counts as
// won.
void S_AbstractGameMode::timeOut() {
    if (std::exchange(gameEnded_, true)) {
        return;
    }
    game_->gamePause();
    game_->isGameOver = true;
    playJingle(false);
    playOverlay("Art_timeUp", {this, &S_AbstractGameMode::judgeHandler});
}

void S_AbstractGameMode::playJingle(bool won) {
    SoundManger& sound = SoundManger::getInstance();
    sound.nullGameMusic();
    won ? sound.createLevelCompleteMusic() : sound.createLevelFailedMusic();
}

void S_AbstractGameMode::playOverlay(std::string_view symbol, const Handler& onEnd) {
    game_->view->setEndCartoon(MatchScreens::current().playEndOverlay(game_, symbol, onEnd));
}

int S_AbstractGameMode::standing(const S_AbstractPlayer& player) const {
    return player.modePoint();
}

// Compares the best single player of each side, not the sums, and a tie goes to the humans: 2 and
// 2 against 3 is a loss, 3 against 3 a win. An empty side counts as 0.
bool S_AbstractGameMode::winsOnTime() const {
    const auto best = [this](const std::vector<S_AbstractPlayer*>& side) {
        int highest = 0;
        for (const S_AbstractPlayer* player : side) {
            highest = std::max(highest, standing(*player));
        }
        return highest;
    };
    return best(game_->personalPlayers) >= best(game_->aiPlayers);
}

void S_AbstractGameMode::judgeHandler() {
    winsOnTime() ? winHandler() : loseHandler();
}

void S_AbstractGameMode::winHandler() {
    countScore(true);
    if (game_->currentLevel < GameModel::levels) {
        // Shown before the level number goes up, so the result screen is opened while currentLevel
        // is still the level just won.
        showResult(GameResult::LEVEL_WIN);
        ++game_->currentLevel;
    } else {
        showResult(GameResult::GAME_WIN);
    }
    game_->gameOver();
}

void S_AbstractGameMode::loseHandler() {
    countScore(false);
    bool livesLeft = false;
    // Each human pays a life, whoever died. Lives of 2 and 1 become 1 and 0, and the one left is
    // enough for a restart.
    for (S_AbstractPlayer* player : game_->personalPlayers) {
        player->setLife(player->life() - 1);
        livesLeft = livesLeft || player->life() > 0;
    }
    game_->gameOver();
    showResult(livesLeft ? GameResult::LEVEL_RESTART : GameResult::GAME_OVER);
}

void S_AbstractGameMode::showResult(GameResult result) {
    if (game_->playerCount > 1) {
        MatchScreens::current().twoPScore(result, game_);
    } else {
        MatchScreens::current().onePScore(result, game_);
    }
}

// Goes through standing, so a mode that overrides that figure changes its bonus too: in the kill
// mode, 3 kills give 300.
int S_AbstractGameMode::modeBonus(const S_AbstractPlayer& player, bool /*won*/) const {
    return standing(player) * POINTS_PER_COUNT;
}

// Must run once per level, because it overwrites the count in modePoint with the points made from
// it. With the bonus above, a count of 3 becomes 300, and a second run would make it 30000.
void S_AbstractGameMode::countScore(bool won) {
    const int secondsLeft = game_->gameTime - game_->pastTime;
    for (S_AbstractPlayer* player : game_->personalPlayers) {
        player->setModePoint(modeBonus(*player, won));
        player->setTimePoint(won ? secondsLeft * POINTS_PER_SECOND_LEFT : 0);
        player->diffiPoint = won ? GameConfig::DIFF_POINT(game_->gameDifficulty) : 0;
        int points = player->modePoint() + player->timePoint() + player->diffiPoint;
        if (hasKillBonus()) {
            player->killPoint = player->killNum() * POINTS_PER_COUNT;
            points += player->killPoint;
        }
        player->setLevelPoint(points);
        player->setTotalPoint(player->totalPoint() + points);
    }
}

}  // namespace fuselo
