#pragma once

#include <string>
#include <vector>

#include "engine/match/MatchScreens.h"
#include "platform/display/Container.h"

namespace fuselo {

/// The least that a match needs around it: two containers on the stage, screens without art, and a
/// record of what the match asked for.
class TestScreens : public Object, public MatchScreens {
public:
    static constexpr double OVERLAY_SECONDS = 3;

    /// A result screen as it was asked for, with the first player's figures of that moment.
    struct Result {
        GameResult code;
        int players;
        int levelPoint;
    };

    TestScreens();

    Container* uiContainer() override { return ui_.get(); }
    Container* gameContainer() override { return arena_.get(); }
    Juggler& juggler() override { return juggler_; }
    void setGame(S_GameController* match) override;
    void showLoadingProgress(double fraction) override;
    void closeLoadingScreen() override { isLoading = false; }
    AbstractUI* openPauseScreen() override;
    Ref<EndOverlay> playEndOverlay(S_GameController* match, std::string_view symbol,
                                   const Handler& onEnd) override;
    void onePScore(GameResult result, S_GameController* match) override;
    void twoPScore(GameResult result, S_GameController* match) override;

    Weak<S_GameController> game;
    bool isLoading = false;
    std::vector<double> progress;
    std::vector<std::string> overlays;
    std::vector<Result> results;

private:
    void returnToMenu();

    Ref<Container> arena_ = create<Container>();
    Ref<Container> ui_ = create<Container>();
    Juggler juggler_;
};

}  // namespace fuselo
