/*
 * Surrounds a match with just enough to run it under test: the constructor puts the arena and the
 * UI container on the stage and installs the object as the match's screens. From then on requests
 * from the match are written down in public lists that a test reads afterwards. The end overlay is
 * a bare timer that reports back by itself, and a main-menu event on the UI container disposes of
 * the match last given to setGame.
 */
#include "support/TestScreens.h"

#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/match/S_GameController.h"
#include "platform/display/Stage.h"
#include "widgets/AbstractUI.h"
#include "widgets/UIEvent.h"

namespace fuselo {

namespace {

class TimedOverlay : public EndOverlay {
public:
    TimedOverlay(IGame* view, const Handler& onEnd) {
        // The view lets go of the overlay before onEnd runs, so whatever onEnd starts finds no end
        // cartoon in place.
        const auto finish = [view, onEnd] {
            view->setEndCartoon(nullptr);
            onEnd();
        };
        timer_ = setTimeout(TestScreens::OVERLAY_SECONDS * 1000, {this, finish});
    }

    void pause() override {}
    void resume() override {}
    void dispose() override { timer_.cancel(); }

private:
    Timer timer_;
};

}  // namespace

TestScreens::TestScreens() {
    theStage().addChild(arena_);
    theStage().addChild(ui_);
    ui_->addEventListener(UIEvent::MAIN_MENU, {this, &TestScreens::returnToMenu});
    install(this);
}

void TestScreens::setGame(S_GameController* match) {
    game = match;
}

void TestScreens::showLoadingProgress(double fraction) {
    isLoading = true;
    progress.push_back(fraction);
}

AbstractUI* TestScreens::openPauseScreen() {
    return AbstractUI::open<AbstractUI>(ui_.get());
}

Ref<EndOverlay> TestScreens::playEndOverlay(S_GameController* match, std::string_view symbol,
                                            const Handler& onEnd) {
    // The symbol is copied into a string, because the view's characters need not outlive this
    // call.
    overlays.emplace_back(symbol);
    return create<TimedOverlay>(match->view, onEnd);
}

void TestScreens::onePScore(GameResult result, S_GameController* match) {
    results.push_back({result, 1, match->players[0]->levelPoint()});
}

void TestScreens::twoPScore(GameResult result, S_GameController* match) {
    results.push_back({result, 2, match->players[0]->levelPoint()});
}

void TestScreens::returnToMenu() {
    game->dispose();
}

}  // namespace fuselo
