#pragma once

#include "engine/match/MatchScreens.h"
#include "platform/display/Container.h"

namespace fuselo {

class LoadingMapUI;
class ScoreUI;
class SoundManger;

/// The run's one screen manager. It builds the screen that a navigation event asks for, starts a
/// game, moves it from level to level and ends it. It is never on the display list itself, and
/// whoever makes it keeps it.
class UIManager : public Container, public MatchScreens {
public:
    /// Null until one is made.
    static UIManager* instance();

    UIManager(Stage& stage, Container* gameLayer);

    Container* uiContainer() override { return uiContainer_.get(); }
    Container* gameContainer() override { return gameContainer_.get(); }
    Stage& stageContainer() const { return stageContainer_; }
    SoundManger& soundManager() const { return soundManager_; }
    LoadingMapUI* uiLoadingMap() const { return uiLoadingMap_.get(); }
    Container* mainMC() const { return mainMC_; }
    void setMainMC(Container* gameLayer) { mainMC_ = gameLayer; }

    /// Null outside a game.
    S_GameController* game() const { return game_.get(); }
    void setGame(S_GameController* game) override;

    Juggler& juggler() override { return juggler_; }
    void resetJuggler() { juggler_.purge(); }

    /// Starts the menu music once the pointer has moved over a screen.
    void musicEnable();
    void reStartHandle();

    /// Starts a game from the menu's choices.
    void gamePlay();

    /// Leaves the result screen for the same level again, or else for the next.
    void gameReStart(bool restart);

    /// Leaves the result screen for the game-over screen, and ends the game.
    void gameOver(GameResult result);

    void showLoadingProgress(double fraction) override;
    void closeLoadingScreen() override;
    AbstractUI* openPauseScreen() override;
    Ref<EndOverlay> playEndOverlay(S_GameController* game, std::string_view symbol,
                                   const Handler& onEnd) override;
    void onePScore(GameResult result, S_GameController* game) override;
    void twoPScore(GameResult result, S_GameController* game) override { onePScore(result, game); }

private:
    template <class Screen>
    Screen* openMenu();

    void changeBack();
    void gameStart_start();
    void gameSetting();
    void gameSettings_confirm();
    void controlsSetting();
    void powerUps();
    void returnToFirstUi();
    void firstUi();
    void firstMouseMove();
    void loadingMap();
    void closeResultScreen();
    void disposeGame();

    Stage& stageContainer_;
    Container* mainMC_;
    SoundManger& soundManager_;
    Ref<Container> uiContainer_ = create<Container>();
    Ref<Container> gameContainer_ = create<Container>();
    Juggler juggler_;
    Weak<S_GameController> game_;
    Weak<LoadingMapUI> uiLoadingMap_;
    Weak<ScoreUI> uiScore_;
    bool controlsWereOpened_ = false;
    bool firstLoad_ = false;
};

}  // namespace fuselo
