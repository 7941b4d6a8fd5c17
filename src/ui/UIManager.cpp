/*
 * Turns the events that menu screens send on uiContainer_ into the next screen, and carries a game
 * through its levels to the game-over screen. gamePlay settles the arena, the keys and the night
 * mode before it makes the match, whose controller arrives by setGame. After each level onePScore
 * shows the result, and either gameReStart or gameOver leaves it. The match, the loading screen
 * and the result screen are held by weak pointers, which do not keep them alive.
 */
#include "ui/UIManager.h"

#include "engine/match/N_Game.h"
#include "engine/match/S_Game.h"
#include "engine/match/S_GameController.h"
#include "foundation/GameConfig.h"
#include "foundation/GameModel.h"
#include "foundation/RootConstants.h"
#include "foundation/data/Difficulty.h"
#include "foundation/data/GameStage.h"
#include "platform/core/Chance.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/gpu/GpuView.h"
#include "ui/CharacterSelectUI.h"
#include "ui/GameEndCartoon.h"
#include "ui/GameOverUI.h"
#include "ui/GameSettingsUINew.h"
#include "ui/HowToPlayUI.h"
#include "ui/LoadingMapUI.h"
#include "ui/MainMenuUI.h"
#include "ui/ModeSelectUI.h"
#include "ui/PauseUI.h"
#include "ui/PowerUpsUI.h"
#include "ui/ScoreUI.h"
#include "widgets/UIEvent.h"

namespace fuselo {

namespace {

void initStateArr() {
    GameModel::stageArr.assign(GameStage::PLAYABLE.begin(), GameStage::PLAYABLE.end());
}

/// No arena comes twice before all nine have been played.
void drawArena() {
    // The draw takes the arena out of the pool. The ninth draw empties it, and the refill follows
    // at once, so that the next draw has something to take. The first arena of a new round may be
    // the last one of the old.
    GameModel::stages = takeAtRandom(GameModel::stageArr);
    if (GameModel::stageArr.empty()) {
        initStateArr();
    }
}

// Night falls only on a lone player at the hard level. This reads the difficulty and the player
// count as they stand, so it must run again before each level.
void decideNightMode() {
    GameModel::nightMode = GameModel::difficulty == Difficulty::HARD && GameModel::playerCount == 1;
}

}  // namespace

UIManager* UIManager::instance() {
    return perRun<Weak<UIManager>>().get();
}

// Makes itself the run's manager before any screen can ask for it. The pointer behind instance is
// weak, so it does not keep the manager alive.
UIManager::UIManager(Stage& stage, Container* gameLayer)
    : stageContainer_(stage), mainMC_(gameLayer), soundManager_(SoundManger::getInstance()) {
    perRun<Weak<UIManager>>() = this;
    MatchScreens::install(this);
    mainMC_->setClipRect(Rect{0, 0, RootConstants::STAGE_WIGHT, RootConstants::STAGE_HEIGHT});
    // The order of these two lines puts the screens in front of the game.
    mainMC_->addChild(gameContainer_);
    mainMC_->addChild(uiContainer_);

    // CHANGE_BACK and MAIN_MENU both end at the main menu, but only MAIN_MENU disposes of a
    // running game and restarts the menu music. A screen reached from inside a game must send the
    // latter.
    constexpr std::pair<std::string_view, void (UIManager::*)()> NAVIGATION[] = {
        {UIEvent::CHANGE_BACK, &UIManager::changeBack},
        {UIEvent::GAME_MODE, &UIManager::gameStart_start},
        {UIEvent::SETTING_GAME, &UIManager::gameSetting},
        {UIEvent::SELECT_CHARACTER, &UIManager::gameSettings_confirm},
        {UIEvent::CONTROLS, &UIManager::controlsSetting},
        {UIEvent::POWER_UPS, &UIManager::powerUps},
        {UIEvent::GAME_START, &UIManager::gamePlay},
        {UIEvent::MAIN_MENU, &UIManager::returnToFirstUi},
    };
    for (const auto& [event, handler] : NAVIGATION) {
        uiContainer_->addEventListener(event, {this, handler});
    }
}

void UIManager::setGame(S_GameController* game) {
    game_ = game;
}

// Gives the stage's focus to the screens' container before it opens the screen. Methods that call
// AbstractUI::open directly leave the focus where it is.
template <class Screen>
Screen* UIManager::openMenu() {
    stageContainer_.setFocus(uiContainer_);
    return AbstractUI::open<Screen>(uiContainer(), soundManager_);
}

void UIManager::changeBack() {
    openMenu<MainMenuUI>();
}

void UIManager::gameStart_start() {
    // Overwrites the robots that an earlier game left in the model.
    GameModel::P2Robot = 2;
    GameModel::P3Robot = 3;
    GameModel::P4Robot = 4;
    openMenu<ModeSelectUI>();
}

void UIManager::gameSetting() {
    AbstractUI::open<GameSettingsUINew>(uiContainer(), soundManager_);
}

void UIManager::gameSettings_confirm() {
    openMenu<CharacterSelectUI>();
}

void UIManager::controlsSetting() {
    // This is never cleared, so one visit to the controls screen spares every later gamePlay the
    // hidden one.
    controlsWereOpened_ = true;
    openMenu<HowToPlayUI>();
}

void UIManager::powerUps() {
    openMenu<PowerUpsUI>();
}

// Clears whatever stage a game has reached, even one still loading, before the menu opens. Each
// step does nothing if there is nothing to clear.
void UIManager::returnToFirstUi() {
    closeLoadingScreen();
    disposeGame();
    if (GpuView* view = GpuView::current()) {
        view->dispose();
    }
    firstUi();
}

void UIManager::firstUi() {
    AbstractUI::open<MainMenuUI>(uiContainer(), soundManager_);
    soundManager_.createUiMusic();
}

// Until the pointer has first moved, this only waits for that move. Afterwards firstLoad_ is set,
// and the music starts at once.
void UIManager::musicEnable() {
    if (firstLoad_) {
        soundManager_.createUiMusic();
    } else {
        uiContainer_->addEventListener(MouseEvent::MOUSE_MOVE, {this, &UIManager::firstMouseMove});
    }
}

void UIManager::firstMouseMove() {
    firstLoad_ = true;
    // One move is enough. Were the listener left on, every further move would create the music
    // again.
    uiContainer_->removeEventListener(MouseEvent::MOUSE_MOVE, {this, &UIManager::firstMouseMove});
    soundManager_.createUiMusic();
}

void UIManager::reStartHandle() {
    soundManager_.createGameMusic();
}

void UIManager::gamePlay() {
    // A new game draws from the full set, whatever the last game used up.
    initStateArr();
    // drawArena overwrites GameModel::stages with a real arena, so the wish for random ones is
    // noted in playerChosStage first. gameReStart reads it there to know whether to draw again.
    if (GameModel::stages == GameStage::RANDOM_STAGE) {
        GameModel::playerChosStage = GameStage::RANDOM_STAGE;
        drawArena();
    }
    stageContainer_.setFocus(uiContainer_);
    if (!controlsWereOpened_) {
        // The controls screen hands the stored keys to the match. It is gone before it is drawn.
        auto* controls = AbstractUI::open<HowToPlayUI>(uiContainer(), soundManager_);
        controls->saveKeys();
        controls->destroy();
    }
    soundManager_.nullUiMusic();
    GameModel::firstTimeInGame = true;
    // The loading screen must be open before the match is made, as showLoadingProgress drops any
    // progress that comes without one.
    loadingMap();
    decideNightMode();
    if (GameConfig::RENDER_MODE == RenderMode::GLINT) {
        S_VeloraStart::start();
    } else {
        create<N_Game>();
    }
}

// Needs a live game. A restart keeps the arena; moving on draws a new one only if the player chose
// random arenas.
void UIManager::gameReStart(bool restart) {
    if (!restart && GameModel::playerChosStage == GameStage::RANDOM_STAGE) {
        drawArena();
    }
    closeResultScreen();
    decideNightMode();
    stageContainer_.setFocus(uiContainer_);
    loadingMap();
    game_->gameReInit();
}

// The totals come from GameModel, where ScorePanel::fill put them, and not from the match, which
// is disposed of last.
void UIManager::gameOver(GameResult result) {
    soundManager_.createSound("sound_ui_m");
    GameModel::avatarRobot = nullptr;
    closeResultScreen();
    AbstractUI::open<GameOverUI>(uiContainer(), GameModel::totalScore[0], GameModel::totalScore[1],
                                 result, soundManager_);
    disposeGame();
}

void UIManager::disposeGame() {
    // The pointer is cleared before the call, so a disposeGame that comes from inside dispose
    // finds nothing to do.
    if (const auto game = std::exchange(game_, nullptr)) {
        game->dispose();
    }
}

void UIManager::loadingMap() {
    uiLoadingMap_ = AbstractUI::open<LoadingMapUI>(uiContainer());
}

void UIManager::showLoadingProgress(double fraction) {
    if (uiLoadingMap_) {
        uiLoadingMap_->progress(fraction);
    }
}

void UIManager::closeLoadingScreen() {
    if (const auto screen = std::exchange(uiLoadingMap_, nullptr)) {
        screen->destroy();
    }
}

AbstractUI* UIManager::openPauseScreen() {
    return AbstractUI::open<PauseUI>(uiContainer(), soundManager_);
}

Ref<EndOverlay> UIManager::playEndOverlay(S_GameController* game, std::string_view symbol,
                                          const Handler& onEnd) {
    return create<GameEndCartoon>(game, symbol, onEnd);
}

// Serves one player and two alike. The screen is remembered so that closeResultScreen can find it.
void UIManager::onePScore(GameResult result, S_GameController* game) {
    uiScore_ = AbstractUI::open<ScoreUI>(uiContainer(), result, game, soundManager_);
}

void UIManager::closeResultScreen() {
    if (const auto screen = std::exchange(uiScore_, nullptr)) {
        screen->destroy();
    }
}

}  // namespace fuselo
