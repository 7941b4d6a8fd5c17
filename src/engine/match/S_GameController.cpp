/*
 * Drives a match from set-up to tear-down, one level after another. Set-up makes fresh level
 * objects and starts the arena builder, whose report to `loadOver` seats or restarts the players;
 * a short timer then sets the scheduler going. From there `countTime` keeps the clock, and the
 * mode object answers deaths and the end of time. `gameOver` undoes a level and has to come before
 * the next `dataInit`, while `dispose` also lets go of the players and the mode. An empty
 * `players` list marks the first level, both in `mapInit` and in `loadOver`.
 */
#include "engine/match/S_GameController.h"

#include <array>
#include <utility>

#include "engine/gameEngine/EffectPreload.h"
#include "engine/gameEngine/S_AIPlayer.h"
#include "engine/gameEngine/S_FuseloArmatureFactory.h"
#include "engine/gameEngine/S_PersonPlayer.h"
#include "engine/gameEngine/robot/S_ExpressionCreater.h"
#include "engine/gameEngine/robot/S_PersonInteractiveController.h"
#include "engine/gameEngine/robot/S_PersonRobot.h"
#include "engine/items/ItemClass.h"
#include "engine/items/weapons/S_AbstractWeapon.h"
#include "engine/maps/S_Map.h"
#include "engine/maps/S_MapManager.h"
#include "engine/maps/mapdata/Arenas.h"
#include "engine/match/MatchScreens.h"
#include "engine/match/S_GameInterface.h"
#include "engine/match/gameMode/GameModes.h"
#include "engine/match/particles/S_ParticleManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameModel.h"
#include "foundation/Trace.h"
#include "foundation/data/GameMode.h"
#include "foundation/data/StringConstData.h"
#include "foundation/tool/S_GameArtAssetManager.h"
#include "platform/display/Stage.h"
#include "platform/skeleton/WorldClock.h"
#include "shell/localization/BrandingManager.h"
#include "widgets/SoundManger.h"

namespace fuselo {

namespace {

constexpr double START_DELAY_MILLISECONDS = 10;
constexpr double STOP_DELAY_MILLISECONDS = 10;

/// The clock flashes while fewer seconds than these are left.
constexpr int COUNT_DOWN_SECONDS = 10;

struct Outfit {
    int cloth;
    int hat;
    int expression;
};

// Slot 0 gets the first player's choices and any other slot the second's, so this serves two
// humans at most.
Outfit outfitOf(int humanSlot) {
    if (humanSlot == 0) {
        return {GameModel::P1ClothId, GameModel::P1HatId, GameModel::P1ExpId};
    }
    return {GameModel::P2ClothId, GameModel::P2HatId, GameModel::P2ExpId};
}

// `at` throws for a slot above 3, so humans and computer players together may not exceed four.
int robotIdOf(int slot) {
    return std::array{GameModel::P1Robot, GameModel::P2Robot, GameModel::P3Robot,
                      GameModel::P4Robot}
        .at(slot);
}

}  // namespace

// Only `view` is usable after this. The mode, the scheduler and the map stay null until
// `gameInit`.
S_GameController::S_GameController(IGame* view) : view(view) {
    MatchScreens::current().setGame(this);
}

void S_GameController::gameInit() {
    registerItemClasses();
    gameMode = GameModel::gameMode;
    gameDifficulty = GameModel::difficulty;
    playerCount = GameModel::playerCount;
    // The mode is made before the view and the level data, but its `init` waits until `dataInit`
    // has given it a map and a scheduler.
    modeController = makeGameMode(this, gameMode);
    view->displayInit();
    dataInit();
    modeController->init();
    mapInit();
}

void S_GameController::gameReInit() {
    // The old level has to go first: `dataInit` overwrites the map pointer and the scheduler that
    // the tear-down still uses.
    gameOver();
    dataInit();
    for (S_AbstractPlayer* player : personalPlayers) {
        // Reads the choices again, so that a change since the last level is in place before
        // `loadOver` restarts the robots.
        const Outfit outfit = outfitOf(player->uiID);
        player->clothId = outfit.cloth;
        player->hatId = outfit.hat;
        player->expId = outfit.expression;
    }
    view->displayInit();
    modeController->reInit();
    mapInit();
}

void S_GameController::dataInit() {
    map = make<S_Map>(this);
    // Assigning the new scheduler destroys the old one, so a pointer to it kept from the last
    // level is dead from here on.
    scheduler_ = std::make_unique<S_GameEngine>();
    gameEngine = scheduler_.get();
    currentItemsNum = 0;
    pastTime = 0;
    isGameOver = false;
    isPaused_ = false;
}

void S_GameController::mapInit() {
    mapManager = make<S_MapManager>(this);
    worldSet = makeArena(mapManager, this, GameModel::stages);
    // No players yet means the first level. Later levels find the art already loaded, as it is
    // dropped only in `dispose`.
    if (players.empty()) {
        queueFirstLevelArt();
    }
    mapManager->startLoadMap();
    mapManager->beginLoad();
    watchFocus(true);
}

void S_GameController::queueFirstLevelArt() {
    using Factory = S_FuseloArmatureFactory;
    Factory* factory = &Factory::Instance();
    // The queue runs these after this function has returned, which is why `factory` is captured by
    // value.
    const auto loadWeapons = [this, factory] {
        factory->loadWeapons();
        preloadWeapons(*this);
    };
    const auto loadSparkles = [this, factory] {
        factory->loadStarEffect();
        preloadAura(*this);
    };
    mapManager->pushInLoadQueue({this, loadWeapons});
    mapManager->pushInLoadQueue({factory, &Factory::loadRobots});
    mapManager->pushInLoadQueue({factory, &Factory::loadScene});
    if (gameMode == GameMode::GREEN_ZONE) {
        mapManager->pushInLoadQueue({factory, &Factory::loadFlag});
    }
    mapManager->pushInLoadQueue({this, loadSparkles});
    mapManager->pushInLoadQueue({this, [this] { preloadBlasts(*this); }});
}

void S_GameController::setMapProgress(double fraction) {
    mapProgress_ = fraction;
    MatchScreens::current().showLoadingProgress(fraction);
}

void S_GameController::loadOver() {
    // The players outlive the level, so from the second level on they only get their robots back.
    if (players.empty()) {
        robotInit();
    } else {
        for (S_AbstractPlayer* player : players) {
            player->reStartRobot();
        }
    }
    setKeys();
    gameStart();
    isGameLoaded_ = true;
}

void S_GameController::robotInit() {
    const auto seat = [this](S_AbstractPlayer* player, int lives) {
        // Taken before the player is added, so the size of the list is the new player's slot. With
        // two humans and two computer players, the humans get 0 and 1 and the others 2 and 3. The
        // slot also picks the robot and the starting place.
        const int slot = static_cast<int>(players.size());
        player->setInitLife(lives);
        player->addRobot(robotIdOf(slot), GameConfig::ROBOT_ARCADE_POSITION.at(slot), slot);
        players.push_back(player);
        return player;
    };
    for (int slot = 0; slot < playerCount; ++slot) {
        const Outfit outfit = outfitOf(slot);
        auto* human =
            makeForGame<S_PersonPlayer>(this, outfit.cloth, outfit.hat, outfit.expression);
        human->name = "player" + std::to_string(slot + 1);
        personalPlayers.push_back(seat(human, playerLife));
    }
    for (int count = 0; count < GameModel::enermiesNum; ++count) {
        aiPlayers.push_back(seat(modeController->createAIPlayer(), aiLife));
    }
}

void S_GameController::setKeys() {
    // The codes come in sets of five: a lone player's, then the first's and the second's of two.
    constexpr int KEYS_PER_SET = 5;
    const auto codes = GameModel::keyCodes();
    for (S_AbstractPlayer* player : personalPlayers) {
        // A lone player reads from index 0. Of two players, the one with `uiID` 0 reads from 5 * 1
        // = 5, and the one with `uiID` 1 from 5 * 2 = 10.
        const int first = KEYS_PER_SET * (playerCount == 1 ? 0 : player->uiID + 1);
        S_PersonInteractiveController* keys = static_cast<S_PersonPlayer*>(player)->keyboard();
        keys->upKey = *codes.at(first);
        keys->leftKey = *codes.at(first + 1);
        keys->downKey = *codes.at(first + 2);
        keys->rightKey = *codes.at(first + 3);
        keys->bombKey = *codes.at(first + 4);
    }
}

void S_GameController::gameStart() {
    view->gameInterface()->setCurrentLevel(currentLevel);
    view->gameStart();
    // The clock sits in the tween list, so it is looked at on every fourth frame and stands still
    // while the scheduler is paused.
    gameEngine->addTweenHandler({this, &S_GameController::countTime});
    // The timer lets the mode's `mapLoadOver` and the rest of `loadOver` finish before the level
    // runs. `gameOver` cancels it if the level is left sooner.
    startTimer_ = setTimeout(START_DELAY_MILLISECONDS, {this, &S_GameController::gameStartHandler});
    modeController->mapLoadOver();
}

void S_GameController::gameStartHandler() {
    MatchScreens::current().closeLoadingScreen();
    isGameStarted_ = true;
    // Reads the flag and clears it in one step, so the next start counts as a later one.
    const bool firstLevel = std::exchange(GameModel::firstTimeInGame, false);
    // Again, now that the level runs: the view adds nothing twice, sorts once more and brings the
    // skeletons' clock up to now.
    view->gameStart();
    if (isPaused_) {
        // The player's own resume starts the scheduler and the music.
        return;
    }
    gameEngine->start();
    // The focus was lost during loading, when there was nothing to pause yet, so the pause is made
    // up for here.
    if (firstLevel && isGameDeactive_) {
        view->gamePause();
    } else if (!firstLevel && BrandingManager::getInstance().isReady()) {
        view->gamePause();
        Trace("ad requested");
        BrandingManager::getInstance().requestOnGameAd({this, &S_GameController::advertEnded});
    } else {
        SoundManger::getInstance().createGameMusic();
    }
}

void S_GameController::advertEnded() {
    // The answer may come late. It resumes only a level that is still running its course and
    // paused, and whose window is not marked as out of focus.
    if (isGameStarted_ && isPaused_ && !isGameDeactive_ && !isGameOver) {
        view->gameResume();
    }
}

void S_GameController::countTime() {
    const int second = wallClockSecond();
    // Counts changes of the wall clock's second, not elapsed time. Several calls within one second
    // count once, and a long pause adds one second at most.
    if (second == std::exchange(pastSecond_, second)) {
        return;
    }
    GameModel::time = ++pastTime;
    const int remaining = gameTime - pastTime;
    S_GameInterface* panel = view->gameInterface();
    panel->setTime(std::to_string(remaining));
    // With a `gameTime` of 120, the first signal comes at `pastTime` 111, when 9 seconds are left,
    // and it is repeated each second down to 0.
    if (remaining < COUNT_DOWN_SECONDS) {
        panel->dispatchEvent(StringConstData::TIME_COUNT_DOWN);
    }
    if (remaining > 0) {
        modeController->timePassed(pastTime);
        return;
    }
    // The frame under way still runs to its end after this. The panel hears of the end only
    // because the countdown signal above has made it listen.
    gameEngine->stop();
    panel->dispatchEvent(StringConstData::OVER_TIME_COUNT_DOWN);
    modeController->timeOut();
}

void S_GameController::gamePause() {
    isPaused_ = true;
    gameEngine->stop();
    // The tweens are stopped separately, as they do not run off the scheduler.
    tweens().pauseAll();
}

void S_GameController::gameResume() {
    isPaused_ = false;
    gameEngine->start();
    tweens().resumeAll();
}

void S_GameController::watchFocus(bool watch) {
    if (watch) {
        theStage().addEventListener(Event::DEACTIVATE, {this, &S_GameController::gameDeactive});
        theStage().addEventListener(Event::ACTIVATE, {this, &S_GameController::gameActive});
    } else {
        theStage().removeEventListenersOf(this);
        // Nobody would hear the focus come back.
        isGameDeactive_ = false;
    }
}

void S_GameController::gameDeactive() {
    if (isGameOver) {
        return;
    }
    // Before the level is loaded the loss is only noted, and `gameStartHandler` acts on it.
    if (isGameLoaded_) {
        view->gamePause();
    } else {
        isGameDeactive_ = true;
    }
}

bool S_GameController::isAttacked(const S_AbstractRobot* robot) const {
    // With `Persons`, the cast succeeds only for a human player's robot, so computer robots leave
    // each other alone.
    return allAttackRobot == AttackedRobots::Every || dynamic_cast<const S_PersonRobot*>(robot);
}

void S_GameController::deleRobot(S_AbstractRobot* robot) {
    if (robot->player) {
        // Set before the mode is told, so that the mode can see whose robot has died.
        deadRobotPlayer = robot->player;
        modeController->end();
    }
}

// Reaching the target is enough: with a `levelWinNum` of 10, 9 points give `NONE_YET` and 10
// decide the level. The outcome is seen from the human side, so a computer player's success is a
// `LOSE`.
GameResult S_GameController::judgeGameWin(const S_AbstractPlayer* player) const {
    if (player->levelPoint() < levelWinNum) {
        return GameResult::NONE_YET;
    }
    return dynamic_cast<const S_PersonPlayer*>(player) ? GameResult::WIN : GameResult::LOSE;
}

void S_GameController::gameStop() {
    // Empties the handler lists as well as stopping them, so a decided level cannot be resumed
    // where it was.
    gameEngine->dispose();
    view->gameStop();
    SoundManger::getInstance().pauseGameMusic();
    isGameOver = true;
    stopTimer_ = setTimeout(STOP_DELAY_MILLISECONDS, {this, &S_GameController::stopRobots});
}

void S_GameController::stopRobots() {
    // Walks over a copy, because robots take themselves out of `robots` and that would upset a
    // loop over the list itself.
    for (S_AbstractRobot* robot : std::vector(robots)) {
        if (S_AbstractWeapon* weapon = robot->weaponObj()) {
            weapon->dispose();
        }
        robot->robotStop();
    }
}

void S_GameController::gameOver() {
    // A timer left running would start or stop robots of a level that is gone.
    startTimer_.cancel();
    stopTimer_.cancel();
    isGameLoaded_ = false;
    isGameStarted_ = false;
    tweens().killAll();
    for (S_AbstractPlayer* player : players) {
        player->deleteRobot();
        player->clearPoint();
    }
    clearDisplay();
    view->gameOver();
    gameEngine->dispose();
    worldClock().clear();
    matchJuggler().purge();
    watchFocus(false);

    robots.clear();
    flags.clear();
    hitArr.clear();
    // Comes last: the steps above still call into objects of the level, and this frees them.
    levelScope_.release();
}

void S_GameController::clearDisplay() {
    // The map is null between levels, which lets `gameOver` run twice in a row, as when `dispose`
    // follows a tear-down.
    if (!map) {
        return;
    }
    mapManager->dispose();
    worldSet->dispose();
    map->dispose();
    // The pointers are only cleared here; the memory belongs to `levelScope_`.
    mapManager = nullptr;
    worldSet = nullptr;
    map = nullptr;
}

void S_GameController::clearPlayerScore() {
    for (S_AbstractPlayer* player : players) {
        player->setTotalPoint(0);
    }
}

void S_GameController::dispose() {
    // The mode doubles as the mark of a game in progress: before `gameInit` or after an earlier
    // `dispose` there is nothing to do.
    if (!modeController) {
        return;
    }
    gameOver();
    clearPlayerScore();
    std::exchange(modeController, nullptr)->dispose();
    deadRobotPlayer = nullptr;
    players.clear();
    personalPlayers.clear();
    aiPlayers.clear();
    view->dispose();

    S_GameArtAssetManager::clear();
    S_FuseloArmatureFactory::Instance().dispose();
    S_ExpressionCreater::clear();
    // Null when the view has no particles.
    if (S_ParticleManager* particles = view->particle()) {
        particles->clear();
    }
    // Frees the human players among others, so the lists that point to them are emptied first.
    gameScope_.release();
}

}  // namespace fuselo
