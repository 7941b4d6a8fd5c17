#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "drive/Monkey.h"
#include "drive/StateReport.h"
#include "platform/host/HeadlessHost.h"

namespace fuselo::legacy {
class Game;
}

namespace fuselo::drive {

struct MatchChoice {
    std::string mode = "arcade";
    std::string arena = "Farm";
    std::string difficulty = "easy";
    int players = 1;
    int enemies = 3;
};

/// The real game on a headless host, played through the same events as a window would send. What
/// cannot be done is an `Error` that says why.
class Driver : public Object {
public:
    /// Starts the game. A `size` is sent as one resize once the game listens for that.
    explicit Driver(const HeadlessOptions& options = {}, std::optional<Point> size = {});

    HeadlessHost& host() { return host_; }

    /// The game that is being played, or null.
    static S_GameController* game();

    void wait(double seconds) { host_.runSeconds(seconds); }

    /// Runs until an object of that symbol or instance name shows.
    void until(std::string_view name, double limitSeconds = 30);

    void click(std::string_view name);
    void click(Point point);
    static void keyDown(int keyCode);
    void tapKey(int keyCode);
    void shot(const std::string& path);

    /// Clicks its way from the main menu into that match, and runs until the level does.
    void match(const MatchChoice& choice);

    /// Starts a match of the earlier engine in place of the main menu or of the last such match,
    /// and runs until its level does. The choice's `enemies` plays no part.
    void legacyMatch(const MatchChoice& choice);

    /// The earlier engine's match, or null.
    legacy::Game* legacyGame() const { return legacyGame_.get(); }

    /// While on, the hardest computer profile plays the human robots, in every game to come.
    void setAutoplay(bool on);

    /// Presses keys, clicks, changes the focus and resizes at random for that long.
    void monkey(double seconds) { monkey_.play(seconds); }

    /// Forgets the sounds that it reports.
    StateReport state();

private:
    void followGame();
    void endLegacyMatch();

    HeadlessHost host_;
    Ref<legacy::Game> legacyGame_;
    std::optional<Point> owedSize_;
    bool autoplay_ = false;
    Weak<S_GameController> autoplayedGame_;
    Monkey monkey_;
};

/// Runs a script, one command to a line. The first command that fails is an `Error` that gives its
/// line and the reason.
void runScript(Driver& driver, std::istream& script, std::ostream& output);

}  // namespace fuselo::drive
