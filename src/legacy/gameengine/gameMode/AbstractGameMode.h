#pragma once

#include "legacy/gameengine/gameMode/ModeRules.h"

namespace fuselo::legacy {

/// The base of the six modes that are played against computer robots.
class AbstractGameMode : public ModeRules {
public:
    void init() override;
    void end() override {}
    void countScore(bool won) override;

    /// Drops random pick-ups every 15 seconds from the 60th on.
    void timePassed(int seconds) override;
    AIPlayer* createAIPlayer() override;

    /// The closing steps of a level: they score it and take it down.
    void winHandler();
    void loseHandler();

    /// Closes the level as won if some human's `ranking` is beaten by no computer player's.
    virtual void judgeHandler();

protected:
    /// How long a level goes without random pick-ups.
    static constexpr int LONG_QUIET_SECONDS = 45;
    static constexpr int SHORT_QUIET_SECONDS = 10;

    using ModeRules::ModeRules;

    Pool buildPool() const override;
    std::vector<std::string> namesIn(const XmlElement& list) const override;

    /// What the level is worth to the player before any bonus.
    virtual int measure(const AbstractPlayer& player) const;
    virtual int ranking(const AbstractPlayer& player) const;

    /// Whether pick-ups fall at this second, when none fall up to `quietSeconds`.
    static bool isDropTime(int seconds, int quietSeconds);

    /// Drops as many pick-ups as suit an arena that may hand out its own.
    void dropProps();

    /// Starts the wait after which the dead player's robot comes back, unless the level is over.
    void reliveDeadPlayer();

    /// Decides the level for the first player, humans first, who has reached the target.
    void judgeTarget();

    /// On "easy" a shield waits under each human robot.
    void shieldBeginners();

private:
    double reliveSeconds_ = 0;
};

}  // namespace fuselo::legacy
