#pragma once

#include <string_view>

#include "foundation/data/GameResult.h"
#include "platform/tween/Juggler.h"

namespace fuselo {

class AbstractUI;
class Container;
class S_GameController;

/// The animation that covers a decided level for three seconds. When it has played, it clears the
/// view's `endCartoon` and then calls back.
class EndOverlay : public Object {
public:
    virtual void pause() = 0;
    virtual void resume() = 0;

    /// Takes it away without calling back.
    virtual void dispose() = 0;
};

/// Everything that a match needs of the screens around it. The screen manager implements it and
/// installs itself.
class MatchScreens {
public:
    /// The screens must be an `Object` too; they are held weakly.
    static void install(MatchScreens* screens);

    /// Throws an `Error` when none are installed.
    static MatchScreens& current();

    virtual ~MatchScreens() = default;

    /// The layer of the screens and the panel, on which "pause" and "main_menu" are sent.
    virtual Container* uiContainer() = 0;

    /// The layer below it, which holds the native view.
    virtual Container* gameContainer() = 0;

    /// The clock of the match's clips and delayed calls. Only a running match advances it.
    virtual Juggler& juggler() = 0;

    /// A new match announces itself. It belongs to its view, so hold it weakly.
    virtual void setGame(S_GameController* game) = 0;

    virtual void showLoadingProgress(double fraction) = 0;
    virtual void closeLoadingScreen() = 0;

    /// Opens a screen that sends "resume" and "main_menu" on itself. The view destroys it.
    virtual AbstractUI* openPauseScreen() = 0;

    /// Plays the symbol over the match. The caller stores the answer as the view's `endCartoon`,
    /// which is all that holds it.
    virtual Ref<EndOverlay> playEndOverlay(S_GameController* game, std::string_view symbol,
                                           const Handler& onEnd) = 0;

    /// Open the level's result screen, for one and for two human players.
    virtual void onePScore(GameResult result, S_GameController* game) = 0;
    virtual void twoPScore(GameResult result, S_GameController* game) = 0;
};

inline Juggler& matchJuggler() {
    return MatchScreens::current().juggler();
}

}  // namespace fuselo
