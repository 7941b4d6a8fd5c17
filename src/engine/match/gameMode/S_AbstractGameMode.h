#pragma once

#include <string>
#include <vector>

#include "engine/match/gameMode/S_IGameMode.h"
#include "foundation/data/GameResult.h"
#include "platform/core/Callback.h"

namespace fuselo {

class S_AbstractPlayer;
class S_GameController;
struct XmlElement;

/// What all modes share: their settings from the tuning document, the prop bag, the choice of
/// computer players, and the one way in which a level ends: an overlay, the points, the result.
class S_AbstractGameMode : public Object, public S_IGameMode {
public:
    /// `modeName` names the mode's node in the tuning document.
    explicit S_AbstractGameMode(S_GameController* game, std::string_view modeName = {});

    void init() override;
    void reInit() override;
    void win() override;
    void lose() override;

    /// Ends the level like a win, under another overlay, and without pausing the match.
    void draw();

    void timeOut() override;
    void end() override {}
    void judge() override {}
    void countScore(bool won) override;
    void dispose() override {}
    void timePassed(int /*seconds*/) override {}
    S_AIPlayer* createAIPlayer() override;
    void mapLoadOver() override {}
    bool hasContains(std::string_view className, std::string_view side) const override;

protected:
    static constexpr int POINTS_PER_COUNT = 100;

    /// Whether a level whose time has run out counts as won.
    virtual bool winsOnTime() const;

    /// The player's points for what the mode is about.
    virtual int modeBonus(const S_AbstractPlayer& player, bool won) const;
    virtual bool hasKillBonus() const { return false; }

    /// The figure by which players are compared when the time has run out.
    virtual int standing(const S_AbstractPlayer& player) const;

    const XmlElement& modeData() const;

    /// The first player who has reached the level's target decides it.
    void judgeByTarget();

    /// Brings the robot that died last back after the mode's delay, unless the level is over.
    void reliveDeadRobot();

    /// Late in a level, tops the arena's props up at intervals.
    void dropTimedProps(int seconds);

    /// At the difficulty "easy", lays a shield under each human robot.
    void giveEasyShields();

    S_GameController* game_;

private:
    void decide(bool won, bool pause, std::string_view overlay);
    void playJingle(bool won);
    void playOverlay(std::string_view symbol, const Handler& onEnd);
    void judgeHandler();
    void winHandler();
    void loseHandler();
    void showResult(GameResult result);

    std::string modeName_;
    double reliveSeconds_ = 0;
    std::vector<std::string> propsCanEatAI_;
    std::vector<std::string> propsCanEatPlayer_;
    bool gameEnded_ = false;
};

/// Modes that have a name but no rules of their own. The menus do not offer them.
class S_PacManMode : public S_AbstractGameMode {
public:
    explicit S_PacManMode(S_GameController* game) : S_AbstractGameMode(game) {}
};

class S_CollectMode : public S_AbstractGameMode {
public:
    explicit S_CollectMode(S_GameController* game) : S_AbstractGameMode(game) {}
};

class S_PaintingMode : public S_AbstractGameMode {
public:
    explicit S_PaintingMode(S_GameController* game) : S_AbstractGameMode(game) {}
};

}  // namespace fuselo
