/*
 * Builds a match, starts it when the map has loaded and takes it down again. init() sets up the
 * mode, the display and the map; the map's completion then creates the robots and starts the play
 * after a short delay. gameReInit() clears the level and repeats this with the same players and
 * mode. Objects belong to a level scope or a game scope: overInit() releases the first between
 * levels, and dispose() releases both.
 */
#include "legacy/gameengine/Game.h"

#include <algorithm>

#include "engine/match/MatchScreens.h"
#include "foundation/GameConfig.h"
#include "foundation/GameModel.h"
#include "foundation/Trace.h"
#include "foundation/data/GameMode.h"
#include "foundation/data/GameStage.h"
#include "foundation/utils/Tool.h"
#include "foundation/utils/XmlManager.h"
#include "legacy/gameengine/AbstractPlayer.h"
#include "legacy/gameengine/GameEngine.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/gameengine/SheepRobot.h"
#include "legacy/gameengine/gameMode/Modes.h"
#include "legacy/items/ItemClass.h"
#include "legacy/items/weapons/AbstractWeapon.h"
#include "legacy/maps/Map.h"
#include "legacy/maps/MapMaster.h"
#include "legacy/maps/mapData/AbstractMapData.h"
#include "legacy/maps/mapData/AbstractMapSet.h"
#include "legacy/maps/platform/Rail.h"
#include "legacy/ui/GameInterFace.h"
#include "platform/art/Library.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/sound/Sound.h"
#include "widgets/SoundManger.h"

namespace fuselo::legacy {
namespace {

constexpr int ROBOT_SLOTS = 4;
// HumanRobots has to stay the last row layer, or the rows get too few containers.
constexpr int LAYERS_PER_ROW = static_cast<int>(RowLayer::HumanRobots) + 1;
constexpr double DELAY_MILLISECONDS = 10;

/// A cell shows as 32 pixels of the screen.
constexpr double ROOT_SCALE = 32.0 / GameConfig::GRID_SIZE;
// A point at n * GRID_SIZE lands at 32n - 32 across and 32n - 30 down, so column 0 starts one cell
// left of the parent's origin.
constexpr Point ROOT_POSITION{-32, -30};

/// The game loads none of this; the first match of a run does.
struct EngineContent {
    EngineContent() {
        theLibrary().addFolder(assetPath("legacy"));
        theSounds().addFolder(assetPath("legacy"));
        registerItemClasses();
    }
};

}  // namespace

Game::Game(MatchScreens* uiManager)
    : Game(uiManager, GameMode::BLOCK_HIT_MODE, GameStage::CINEMA_STAGE) {}

Game::Game(MatchScreens* uiManager, std::string_view mode, std::string_view arena)
    : uiManager(uiManager), gameMode(mode) {
    // Other code reads the mode and arena from GameModel, as mapInit does for the arena, so they
    // are set before init().
    GameModel::gameMode = gameMode;
    GameModel::stages = arena;
}

void Game::init() {
    perRun<EngineContent>();
    gameDiff = GameModel::difficulty;
    playerCount = GameModel::playerCount;
    // People and computer players share the four slots: one person leaves three for the computer.
    GameModel::enermiesNum = ROBOT_SLOTS - playerCount;
    stageContainer = uiManager->uiContainer()->parent();
    stage = &theStage();
    modeController = makeMode(this, gameMode);

    dataInit();
    try {
        displayInit();
        modeController->init();
        mapInit();
    } catch (const Error&) {
        // An unknown arena must not leave a panel on the screen.
        overInit();
        throw;
    }
    // Set only after mapInit, so the map must report its completion later than this call. Until
    // then a reinitialised game still holds the callback of the level before.
    mapLoadCompleteCallback_ = {this, &Game::firstMapLoadOver};
    initEvent();
}

void Game::gameReInit() {
    overInit();
    dataInit();
    displayInit();
    modeController->reInit();
    mapInit();
    mapLoadCompleteCallback_ = {this, &Game::reMapLoadOver};
    initEvent();
}

void Game::dataInit() {
    gameEngine = make<GameEngine>();
    map = make<Map>(this);
    pastTime = 0;
    gameLoaded_ = false;
    gameStarted_ = false;
    gameOver = false;
}

void Game::displayInit() {
    gameMainContainer = create<Container>();
    gameMainContainer->setMouseEnabled(false);
    gameMainContainer->setMouseChildren(false);
    gameMainContainer->setScale(ROOT_SCALE);
    gameMainContainer->setPosition(ROOT_POSITION);
    // Index 0 puts the arena beneath the interface, which is a child of the same parent.
    stageContainer->addChildAt(gameMainContainer, 0);

    bgContainer = create<Container>();
    gameMainContainer->addChild(bgContainer);
    gameMainContainer->addChild(create<Container>());
    displayArr_.clear();
    for (int row = 0; row < GameConfig::MAP_HEIGHT; ++row) {
        const auto display = displayArr_.emplace_back(create<Container>());
        for (int layer = 0; layer < LAYERS_PER_ROW; ++layer) {
            display->addChild(create<Container>());
        }
        // Rows are added from the top down, so a lower row is drawn over the one above it. They
        // start at child index 2, after the background and one more container.
        gameMainContainer->addChild(display);
    }
    interFace_ = AbstractUI::open<GameInterFace>(uiManager->uiContainer(), this, &soundManager());
}

void Game::mapInit() {
    mapMaster = make<MapMaster>(this);
    mapMaster->propArr = &mapPropArr;
    worldSet = AbstractMapSet::make(GameModel::stages, mapMaster, this);
    const double boxChance =
        XmlManager::xml().child("box").child(GameModel::difficulty).number(gameMode);
    worldSet->mapData->unfixNum = boxChance;
    Trace("出现箱子的概率:", boxChance);
    worldSet->create();
}

void Game::mapProgress(double fraction) {
    uiManager->showLoadingProgress(fraction);
}

void Game::mapLoadComplete() {
    mapLoadCompleteCallback_();
    // Set after the callback, so the robots are still created with gameLoaded_ false.
    gameLoaded_ = true;
}

void Game::firstMapLoadOver() {
    robotInit();
    announceLevel();
}

void Game::reMapLoadOver() {
    GameModel::currentLevel = currentLevel;
    robotReInit();
    announceLevel();
}

void Game::announceLevel() {
    interFace()->setCurrentLevel(currentLevel);
    const auto panels = interFace()->uiArr();
    for (int slot = 0; slot < std::ssize(panels); ++slot) {
        // A slot's panel shows only if some player holds that slot.
        panels[slot]->setVisible(std::ranges::count(players, slot, &AbstractPlayer::uiId) > 0);
    }
    startDelay_ = setTimeout(DELAY_MILLISECONDS, {this, &Game::gameStartHandler});
    gameEngine->addTweenHandler({this, &Game::countTime});

    // So that the mode puts no box or coin on a robot that has not taken its first step.
    for (AbstractRobot* robot : std::vector(robots)) {
        robot->updateRobotPosition();
    }
    modeController->mapLoadOver();
}

void Game::stopPause() {
    gameEngine->dispose();
    interFace()->disablePauseButton();
    soundManager().pauseGameMusic();
    gameOver = true;
    // A repeated call replaces the pending one, so afterStopPause runs once.
    stopDelay_.cancel();
    stopDelay_ = setTimeout(DELAY_MILLISECONDS, {this, &Game::afterStopPause});
}

void Game::afterStopPause() {
    for (AbstractRobot* robot : std::vector(robots)) {
        if (AbstractWeapon* weapon = robot->view->weaponObj()) {
            weapon->dispose();
        }
        robot->robotStop();
    }
}

void Game::overInit() {
    // gameEngine marks a level that is set up, so a second call, or one before init(), does
    // nothing.
    if (!gameEngine) {
        return;
    }
    startDelay_.cancel();
    stopDelay_.cancel();
    gameEngine->dispose();
    // Robots take themselves off the engine and the map as they are disposed. Both pointers must
    // therefore stay valid until the players and sheep are done, although the engine itself is
    // already disposed.
    for (AbstractPlayer* player : players) {
        player->deleteRobot();
        player->clearPoint();
    }
    for (SheepRobot* sheep : std::vector(map->sheepsArr)) {
        sheep->dispose();
    }
    if (mapMaster) {
        mapMaster->dispose();
    }
    map->dispose();
    // The rails are in a static list that outlives the map, so they would carry over into the next
    // level.
    Rail::railArr().clear();
    overDisplay();
    delEvent();

    robots.clear();
    hitArr.clear();
    gameEngine = nullptr;
    mapMaster = nullptr;
    map = nullptr;
    // Released last, when the pointers to the level's objects have been cleared.
    levelScope_.release();
}

void Game::overDisplay() {
    if (const auto panel = std::exchange(interFace_, nullptr)) {
        panel->destroy();
    }
    closePauseScreen();
    if (gameMainContainer) {
        gameMainContainer->removeFromParent();
        Tool::clearMC(gameMainContainer, true);
    }
    if (AbstractMapSet* set = std::exchange(worldSet, nullptr)) {
        set->dispose();
    }
}

void Game::dispose() {
    // The players are needed twice before they are dropped: for their scores here, and in overInit
    // to delete their robots.
    clearPlayerScore();
    overInit();
    if (IGameMode* mode = std::exchange(modeController, nullptr)) {
        mode->dispose();
    }
    deadRobotPlayer = nullptr;
    players.clear();
    personalPlayers.clear();
    aiPlayers.clear();
    gameScope_.release();
}

const Ref<Container>& Game::getDisArr(int row) const {
    // A row outside the map gets the nearest one: -1 gives row 0, and MAP_HEIGHT gives the last
    // row.
    return displayArr_[std::clamp(row, 0, GameConfig::MAP_HEIGHT - 1)];
}

Ref<Container> Game::getLayer(int row, RowLayer layer) const {
    return getDisArr(row)->childAs<Container>(static_cast<int>(layer));
}

GameInterFace* Game::interFace() const {
    // displayInit stores nothing but a GameInterFace here, so the cast holds. Without a panel the
    // result is null, which callers such as AbstractPlayer test for.
    return static_cast<GameInterFace*>(interFace_.get());
}

SoundManger& Game::soundManager() const {
    return SoundManger::getInstance();
}

}  // namespace fuselo::legacy
