#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/match/IGame.h"
#include "engine/match/S_GameEngine.h"
#include "foundation/data/GameResult.h"
#include "platform/core/Scope.h"
#include "platform/core/Time.h"

namespace fuselo {

class S_AbstractMapAsset;
class S_AbstractObject;
class S_AbstractPlayer;
class S_AbstractRobot;
class S_Flag;
class S_IGameMode;
class S_Map;
class S_MapManager;

/// Whom the computer robots attack.
enum class AttackedRobots { Every, Persons };

/// One game, from its first loading screen until it is left: a run of levels with the same players
/// and mode. Every game object holds it as `game` and reaches the rest of the match through it.
///
/// A level is built, placed, running or paused, decided, and torn down. It owns the objects of the
/// level and of the game: the first are freed after the level's tear-down, the others after
/// `dispose`.
class S_GameController : public Object {
public:
    /// Boxes and timed drops add no prop while so many lie in the arena.
    static constexpr int TOTAL_ITEM_ON_STAGE = 12;

    explicit S_GameController(IGame* view);

    /// Makes an object that lasts as long as the present level.
    template <class T, class... Args>
    T* make(Args&&... args) {
        return levelScope_.make<T>(std::forward<Args>(args)...);
    }

    /// Makes an object that lasts as long as the game.
    template <class T, class... Args>
    T* makeForGame(Args&&... args) {
        return gameScope_.make<T>(std::forward<Args>(args)...);
    }

    /// Sets the game up from the menu's choices and starts building its first level.
    void gameInit();

    /// Starts building the next level, or the same one again.
    void gameReInit();

    /// The builder reports that the arena stands.
    void loadOver();

    /// Stop and start the scheduler and every tween. The view's methods of the same names also
    /// handle the pause screen and the music.
    void gamePause();
    void gameResume();
    bool isPaused() const { return isPaused_; }

    /// The robot's death has played out; the mode decides what follows.
    void deleRobot(S_AbstractRobot* robot);

    /// WIN or LOSE when that player has reached the level's target.
    GameResult judgeGameWin(const S_AbstractPlayer* player) const;

    /// The level is decided.
    void gameStop();

    /// Tears the level down, if one stands. The players keep their lives and totals.
    void gameOver();

    /// Ends the game for good.
    void dispose();

    void clearPlayerScore();
    void mainMenu() { clearPlayerScore(); }
    void clearDisplay();

    /// Whether computer robots take that robot for an enemy.
    bool isAttacked(const S_AbstractRobot* robot) const;

    double mapProgress() const { return mapProgress_; }
    void setMapProgress(double fraction);

    /// True from the moment at which the level first may run until its tear-down.
    bool isGameStarted() const { return isGameStarted_; }

    IGame* view;

    /// New for every level, and never null once the game is set up.
    S_GameEngine* gameEngine = nullptr;

    /// These three are null between levels.
    S_Map* map = nullptr;
    S_MapManager* mapManager = nullptr;
    S_AbstractMapAsset* worldSet = nullptr;

    S_IGameMode* modeController = nullptr;
    std::string gameMode;
    std::string gameDifficulty;
    int playerCount = 1;

    /// The human players, then the computer players.
    std::vector<S_AbstractPlayer*> players;
    std::vector<S_AbstractPlayer*> personalPlayers;
    std::vector<S_AbstractPlayer*> aiPlayers;
    S_AbstractPlayer* deadRobotPlayer = nullptr;

    /// The living robots and the standing flags. Each adds and removes itself.
    std::vector<S_AbstractRobot*> robots;
    std::vector<S_Flag*> flags;

    /// Moving obstacles, which the grid mover tests besides the cells.
    std::vector<S_AbstractObject*> hitArr;

    /// The level is decided or its time has run out, and can no longer be paused.
    bool isGameOver = false;
    int currentLevel = 1;

    /// In seconds.
    int pastTime = 0;
    int gameTime = 0;

    /// The mode's settings.
    int playerLife = 0;
    int aiLife = 0;
    int levelWinNum = 0;
    int textColNum = 0;
    AttackedRobots allAttackRobot = AttackedRobots::Every;

    /// The bag that props are drawn from: class names such as "S_NumProp", each as often as its
    /// weight says.
    std::vector<std::string> mapPropArr;
    int currentItemsNum = 0;

private:
    void dataInit();
    void mapInit();
    void queueFirstLevelArt();
    void robotInit();
    void setKeys();
    void gameStart();
    void gameStartHandler();
    void advertEnded();
    void countTime();
    void stopRobots();
    void watchFocus(bool watch);
    void gameDeactive();
    void gameActive() { isGameDeactive_ = false; }

    Scope gameScope_;
    Scope levelScope_;
    std::unique_ptr<S_GameEngine> scheduler_;
    double mapProgress_ = 0;
    int pastSecond_ = 0;
    Timer startTimer_;
    Timer stopTimer_;
    bool isGameLoaded_ = false;
    bool isGameStarted_ = false;
    bool isPaused_ = false;

    /// The window lost the focus while the level was being built, and has not got it back.
    bool isGameDeactive_ = false;
};

}  // namespace fuselo
