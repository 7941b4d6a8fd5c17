/*
 * Sets up the game's data, render mode, match choices and keys, then starts a real match on a
 * headless host and runs it until it is under way. Waiting is done by running virtual time until a
 * condition holds, and require() turns a wait without success into an error. The current match is
 * reached through `screens`, which also collects the results.
 */
#include "support/MatchFixture.h"

#include <algorithm>

#include "engine/commands/S_RobotDeadCommand.h"
#include "engine/gameEngine/GridGeometry.h"
#include "engine/maps/S_Box.h"
#include "engine/maps/center/S_Center.h"
#include "engine/match/N_Game.h"
#include "engine/match/S_Game.h"
#include "foundation/GameModel.h"
#include "foundation/tool/RenderMode.h"
#include "foundation/utils/XmlManager.h"
#include "platform/core/Files.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"

namespace fuselo {

namespace {

// The order must match GameModel::keyCodes(), as the constructor copies by position: index 5, 'W',
// goes to the sixth entry.
constexpr std::array<int, 15> DEFAULT_KEYS{
    Key::UP, Key::LEFT, Key::DOWN, Key::RIGHT, Key::SPACE,  // one player
    'W',     'A',       'S',       'D',        Key::SPACE,  // the first of two
    Key::UP, Key::LEFT, Key::DOWN, Key::RIGHT, Key::ENTER};

void require(bool happened, const std::string& what) {
    if (!happened) {
        throw Error("waited in vain for " + what);
    }
}

}  // namespace

// The host reads its options from `setup`, as `chosen` has been moved from by then. This relies on
// `setup` being declared before `host`.
MatchFixture::MatchFixture(MatchSetup chosen)
    : setup(std::move(chosen)), host({.seed = setup.seed, .gpu = setup.gpu}) {
    XmlManager().setGameData();
    GameConfig::RENDER_MODE = setup.gpu ? RenderMode::GLINT : RenderMode::NATIVE;
    GameConfig::ASSET_SCALE = setup.gpu ? 2 : 1;
    GameConfig::STAGE = &theStage();
    screens = create<TestScreens>();

    GameModel::gameMode = setup.mode;
    GameModel::stages = setup.arena;
    GameModel::difficulty = setup.difficulty;
    GameModel::playerCount = setup.players;
    GameModel::enermiesNum = setup.enemies;
    GameModel::levels = setup.levels;
    GameModel::nightMode = setup.night;
    GameModel::P1Robot = 0;
    GameModel::P2Robot = 1;
    GameModel::P3Robot = 2;
    GameModel::P4Robot = 3;
    for (std::size_t index = 0; index < DEFAULT_KEYS.size(); ++index) {
        *GameModel::keyCodes()[index] = DEFAULT_KEYS[index];
    }
    startGame();
}

void MatchFixture::startGame() {
    GameModel::firstTimeInGame = true;
    // Cleared first, or the wait for the GPU view would end at once on the previous game.
    screens->game = nullptr;
    if (setup.gpu) {
        S_VeloraStart::start();
        require(host.runUntil([this] { return bool(screens->game); }), "the GPU view");
    } else {
        create<N_Game>();
    }
    if (setup.load) {
        finishLoading();
    }
}

void MatchFixture::finishLoading() {
    require(host.runUntil([this] { return !game().robots.empty(); }), "the arena");
    // The arena is cleared and the opponents are switched off before the match starts, so neither
    // can affect its first moments.
    if (setup.bare) {
        clearArena();
    }
    if (!setup.ai) {
        for (S_AbstractPlayer* opponent : game().aiPlayers) {
            opponent->setAIProfile("");
        }
    }
    // Small steps keep the overshoot under 5 ms, so a test begins close to the true start.
    while (!game().isGameStarted()) {
        host.runSeconds(0.005);
    }
}

void MatchFixture::clearArena() const {
    for (const Cell cell : map().findCells(isInsideRing)) {
        // Boxes on rebound cells stay. For the others the grid's fixedBox mark goes too, or the
        // cell would still be marked as holding one.
        if (S_Box* box = map().getBox(cell); box && !map().isRebound(cell)) {
            box->dispose();
            map().deleBox(cell);
            map().getGrid(cell).fixedBox = 0;
        }
    }
    if (map().center) {
        map().center->dispose();
    }
}

GameResult MatchFixture::awaitResult() {
    // Earlier levels leave their results in the list, so only a longer list means a new one.
    const std::size_t before = screens->results.size();
    require(host.runUntil([&] { return screens->results.size() > before; }, game().gameTime + 10),
            "the level's result");
    return screens->results.back().code;
}

void MatchFixture::nextLevel() {
    game().gameReInit();
    finishLoading();
}

void MatchFixture::place(int slot, Cell cell) const {
    // The view moves first, because updateRobotPosition() is given no cell and has to work from
    // where the robot stands.
    robot(slot).view->setPosition(cornerOf(cell));
    robot(slot).updateRobotPosition();
}

void MatchFixture::kill(int slot) {
    // Forgets an earlier death, which could otherwise end the wait before this one is handled.
    game().deadRobotPlayer = nullptr;
    game().make<S_RobotDeadCommand>(&robot(slot))->execute();
    require(host.runUntil([&] { return game().deadRobotPlayer == &player(slot); }), "the death");
}

void MatchFixture::press(int keyCode) {
    theInput().keyDown(keyCode);
    theInput().keyUp(keyCode);
}

void MatchFixture::hold(int keyCode, int frameCount) {
    theInput().keyDown(keyCode);
    // The key stays down while these frames run, whereas press() lets none pass.
    frames(frameCount);
    theInput().keyUp(keyCode);
}

int MatchFixture::takeSoundCount(std::string_view id) {
    // Effects begin in the turn after the one that asked for them.
    host.runSeconds(0.001);
    return static_cast<int>(std::ranges::count(host.takePlayedSounds(), id));
}

void MatchFixture::saveScreenshot(const std::string& path) {
    require(writeFileSafely(path, host.screenshot()->encodePng()), "the picture to be written");
}

}  // namespace fuselo
