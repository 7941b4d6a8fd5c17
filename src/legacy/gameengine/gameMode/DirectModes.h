#pragma once

#include "legacy/gameengine/gameMode/ModeRules.h"

namespace fuselo::legacy {

/// The base of the four modes that humans play among themselves. Only the clock ends their levels,
/// and a dead robot is back at once. Their lists of pick-ups must hold no white space.
class DirectMode : public ModeRules {
public:
    void end() override;
    void countScore(bool won) override;
    AIPlayer* createAIPlayer() override { return nullptr; }

protected:
    using ModeRules::ModeRules;

    /// By the weights of the mode's node.
    Pool buildPool() const override;
    std::vector<std::string> namesIn(const XmlElement& list) const override;

    /// What the level is worth to the player before any bonus.
    virtual int measure(const AbstractPlayer& player) const = 0;
};

/// A fight with water guns, in which kills are the score.
class WaterMode : public DirectMode {
public:
    explicit WaterMode(Game* game) : DirectMode(game, "WaterMode") {}
    void countScore(bool won) override;

protected:
    Pool buildPool() const override;
    int measure(const AbstractPlayer& player) const override;
};

/// A race from one corner, for checkpoints and kills. A dead robot is replaced by a new one.
class SpeedMode : public DirectMode {
public:
    explicit SpeedMode(Game* game) : DirectMode(game, "SpeedMode") {}
    void end() override;

protected:
    Pool buildPool() const override;
    int measure(const AbstractPlayer& player) const override;
};

/// Coins fall in the first second and then at a fixed period, and each one taken scores.
class CollectMode : public DirectMode {
public:
    explicit CollectMode(Game* game) : DirectMode(game, "CollectMode") {}
    void timePassed(int seconds) override;

protected:
    int measure(const AbstractPlayer& player) const override;
};

/// Robots paint the cells they walk over, and a cell counts for whoever painted it last.
class PaintingMode : public DirectMode {
public:
    explicit PaintingMode(Game* game) : DirectMode(game, "PaintingMode") {}

protected:
    int measure(const AbstractPlayer& player) const override;
};

}  // namespace fuselo::legacy
