#pragma once

#include "platform/display/Clip.h"

namespace fuselo {

class S_AbstractPlayer;

/// One player's column of the result screen. It is no display object: it writes into the art.
class ScorePanel {
public:
    /// Writes the level's figures and the total, which it also records for the game-over screen.
    /// The mode's captions must show already, as they decide whether there is a row for the kills.
    void fill() const;

    /// The level's figures.
    const Ref<Clip>& display() const { return detail_; }

protected:
    /// Players count from 0.
    ScorePanel(int slot, const S_AbstractPlayer& player, Container& screen);

private:
    int slot_;
    const S_AbstractPlayer& player_;
    Container& screen_;
    Ref<Clip> detail_;
    Ref<Clip> total_;
};

class P1ScorePanel : public ScorePanel {
public:
    P1ScorePanel(const S_AbstractPlayer& player, Container& screen)
        : ScorePanel(0, player, screen) {}
};

class P2ScorePanel : public ScorePanel {
public:
    P2ScorePanel(const S_AbstractPlayer& player, Container& screen)
        : ScorePanel(1, player, screen) {}
};

}  // namespace fuselo
