#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/data/GameResult.h"
#include "platform/core/Callback.h"
#include "platform/core/Scope.h"
#include "platform/core/Time.h"

namespace fuselo {
class AbstractUI;
class Container;
class KeyboardEvent;
class MatchScreens;
class SoundManger;
class Stage;
struct PickUpClass;
}  // namespace fuselo

namespace fuselo::legacy {

class AbstractMapSet;
class AbstractObject;
class AbstractPlayer;
class AbstractRobot;
class AIPlayer;
class GameEngine;
class GameInterFace;
class IGameMode;
class Map;
class MapMaster;
class PersonPlayer;

/// The layers within one row of the arena, from the bottom.
enum class RowLayer { Floor, Boxes, Bombs, ComputerRobots, HumanRobots };

/// A match of the earlier engine, rules and picture in one. Make it with `create`: it builds its
/// arena row by row and then starts by itself. A decided level only stops; the pause screen leads
/// out of it.
///
/// The players and the mode last as long as the match. Everything else belongs to the level, and is
/// freed after the turn in which `overInit` took the level down.
class Game : public Object, public TwoStep {
public:
    /// Plays "blockHit" in the cinema, whatever the menus chose.
    explicit Game(MatchScreens* uiManager);
    Game(MatchScreens* uiManager, std::string_view mode, std::string_view arena);
    void init() override;

    /// Makes an object of the level, or one of the whole match.
    template <class T, class... Args>
    T* make(Args&&... args) {
        return levelScope_.make<T>(std::forward<Args>(args)...);
    }
    template <class T, class... Args>
    T* makeForGame(Args&&... args) {
        return gameScope_.make<T>(std::forward<Args>(args)...);
    }

    /// The box builder reports before each row, and after the last.
    void mapProgress(double fraction);
    void mapLoadComplete();

    /// Gives the human robots the keys of the menu choices.
    void setKeys();

    void gamePause();
    void gameResume();
    bool isPaused() const { return static_cast<bool>(pauseHelp_); }
    bool isStarted() const { return gameStarted_; }

    /// Stops the play of a decided level.
    void stopPause();

    /// Takes the level down. It can be repeated.
    void overInit();
    void overDisplay();

    /// Builds the level again for the same players.
    void gameReInit();
    void dispose();

    void clearPlayerScore();
    GameResult judgeGameWin(const AbstractPlayer* player) const;

    /// Reports a robot whose death or fall has played to its end.
    void deleRobot(AbstractRobot* robot);
    void addhitArr(AbstractObject* obstacle) { hitArr.push_back(obstacle); }

    /// The display of one row; what is added to it stands above the row's layers. A row outside
    /// the arena stands for the nearest one.
    const Ref<Container>& getDisArr(int row) const;
    const Ref<Container>& getLastDis() const { return displayArr_.back(); }
    Ref<Container> getLayer(int row, RowLayer layer) const;

    /// Null between levels.
    GameInterFace* interFace() const;
    SoundManger& soundManager() const;

    MatchScreens* const uiManager;
    Container* stageContainer = nullptr;
    Stage* stage = nullptr;
    Ref<Container> gameMainContainer;
    Ref<Container> bgContainer;

    /// These four are null between levels.
    GameEngine* gameEngine = nullptr;
    Map* map = nullptr;
    MapMaster* mapMaster = nullptr;
    AbstractMapSet* worldSet = nullptr;

    IGameMode* modeController = nullptr;
    std::string gameMode;
    std::string gameDiff;
    int playerCount = 0;

    /// The humans first.
    std::vector<AbstractPlayer*> players;
    std::vector<PersonPlayer*> personalPlayers;
    std::vector<AIPlayer*> aiPlayers;
    AbstractPlayer* deadRobotPlayer = nullptr;

    /// The robots in play. One leaves as soon as its death begins.
    std::vector<AbstractRobot*> robots;

    /// The moving obstacles.
    std::vector<AbstractObject*> hitArr;

    /// What boxes and random drops draw from: one entry for each copy.
    std::vector<const PickUpClass*> mapPropArr;

    // Set by the mode.
    int personLife = 0;
    int aiLife = 0;
    int gameTime = 0;
    int levelWinNum = 0;
    int textColNum = 0;
    int propBornTime = 0;

    /// Whether the computer robots attack that robot.
    bool (*allAttactRobot)(const AbstractRobot*) = nullptr;

    /// The seconds that the level's clock has counted.
    int pastTime = 0;
    int currentLevel = 1;
    bool gameOver = false;

private:
    // Building a level.
    void dataInit();
    void displayInit();
    void mapInit();
    void firstMapLoadOver();
    void reMapLoadOver();
    void announceLevel();
    void afterStopPause();

    // The players.
    void robotInit();
    void addPersonPlayer(std::string_view name, int robotId, int clothId, int hatId);
    void robotReInit();

    // Start, pause, focus and clock.
    void initEvent();
    void delEvent();
    void gameStartHandler();
    void holdPlay();
    void onKeyDownHandler(KeyboardEvent& event);
    void gameDeactivate();
    void gameActive() { gameDeactive_ = false; }
    void notInGameDeactived();
    void gameResumeNotIngame();
    void openPauseScreen(const Handler& onResume);
    void closePauseScreen();
    void mainMenu();
    void countTime();

    std::vector<Ref<Container>> displayArr_;
    Weak<AbstractUI> interFace_;
    Weak<AbstractUI> pauseHelp_;
    Handler mapLoadCompleteCallback_;
    Timer startDelay_;
    Timer stopDelay_;
    std::optional<int> pastSecond_;
    bool gameLoaded_ = false;
    bool gameStarted_ = false;
    bool gameDeactive_ = false;

    Scope gameScope_;
    Scope levelScope_;
};

}  // namespace fuselo::legacy
