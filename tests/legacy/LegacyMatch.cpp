/*
 * Gives tests a whole match to drive: it sets up stage, screens and keys, builds a game, waits
 * until it has started, and then offers helpers to empty the arena, move or kill robots, press
 * keys and read sounds and text fields. The constructor must run first, then build and
 * finishLoading, or start for both. The helpers that reach into the game need one that has been
 * built.
 */
#include "legacy/LegacyMatch.h"

#include "foundation/GameModel.h"
#include "foundation/utils/XmlManager.h"
#include "legacy/commands/robot/DeathCommands.h"
#include "legacy/gameengine/AIPlayer.h"
#include "legacy/items/AbstractItem.h"
#include "legacy/maps/Box.h"
#include "legacy/maps/platform/AbstractPlatForm.h"
#include "legacy/ui/GameInterFace.h"
#include "platform/core/Strings.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "ui/UIManager.h"

namespace fuselo::legacy {
namespace {

// Matched by position with the pointers from GameModel::keyCodes, so the order must follow that
// list.
constexpr std::array<int, 15> KEYS{
    Key::UP, Key::LEFT, Key::DOWN, Key::RIGHT, Key::SPACE,  // one player
    'W',     'A',       'S',       'D',        Key::SPACE,  // the first of two
    Key::UP, Key::LEFT, Key::DOWN, Key::RIGHT, Key::ENTER};

constexpr int IMMUNE_FRAMES = 83;

}  // namespace

LegacyMatch::LegacyMatch() {
    XmlManager().setGameData();
    GameConfig::STAGE = &theStage();
    const auto layer = create<Container>();
    theStage().addChild(layer);
    screens = create<UIManager>(theStage(), layer.get());
    GameModel::P1Robot = 0;
    GameModel::P2Robot = 1;
    GameModel::P3Robot = 2;
    GameModel::P4Robot = 3;
    for (std::size_t index = 0; index < KEYS.size(); ++index) {
        *GameModel::keyCodes()[index] = KEYS[index];
    }
}

void LegacyMatch::build(std::string_view mode, std::string_view arena, std::string_view difficulty,
                        int players) {
    // The former game is disposed before the new one is built, but freeing it is left to
    // freeAfterTurn. The new game is only begun here; it is not ready until finishLoading returns.
    if (game) {
        game->dispose();
        freeAfterTurn(game);
    }
    GameModel::difficulty = difficulty;
    GameModel::playerCount = players;
    game = create<Game>(screens.get(), mode, arena);
}

void LegacyMatch::finishLoading() {
    // Runs the host in small steps for at most 1000 * 0.004 = 4 seconds and stops as soon as the
    // game has started, so a level that never starts ends in an error and not in an endless loop.
    for (int step = 0; step < 1000 && !game->isStarted(); ++step) {
        host.runSeconds(0.004);
    }
    if (!game->isStarted()) {
        throw Error("the level did not start");
    }
    for (AIPlayer* computer : game->aiPlayers) {
        if (!withAI && computer->fsmAIController) {
            // The pointer is cleared before the controller is disposed, so the player no longer
            // refers to it while that happens.
            std::exchange(computer->fsmAIController, nullptr)->dispose();
        }
    }
}

void LegacyMatch::start(std::string_view mode, std::string_view arena, std::string_view difficulty,
                        int players) {
    build(mode, arena, difficulty, players);
    finishLoading();
}

void LegacyMatch::clearArena() const {
    Map& map = *game->map;
    // Leaves out the outermost ring of cells, so whatever borders the arena stays. In each inner
    // cell the objects are disposed or taken off the display as well as removed from the map.
    for (int x = 1; x < GameConfig::MAP_WIDTH - 1; ++x) {
        for (int y = 1; y < GameConfig::MAP_HEIGHT - 1; ++y) {
            const Cell cell{x, y};
            if (AbstractPlatForm* tile = map.getPlatForm(cell)) {
                tile->dispose();
                map.removePlatForm(tile, cell);
            }
            if (Box* box = map.getBox(cell)) {
                box->dispose();
            }
            if (AbstractItem* prop = map.getProp(cell)) {
                prop->deleDisplay();
                map.deleProp(cell);
            }
            map.deleBox(cell);
        }
    }
}

void LegacyMatch::outlastImmunity() {
    frames(IMMUNE_FRAMES);
}

void LegacyMatch::place(AbstractRobot* robot, Cell cell) {
    // The view has to move first, so that updateRobotPosition works with the new place.
    robot->view->setPosition(cornerOf(cell));
    robot->updateRobotPosition();
}

void LegacyMatch::kill(int slot) {
    // Forgets the last reported death. Otherwise a second kill of the same slot would find its
    // condition met at once, before the new death was reported.
    game->deadRobotPlayer = nullptr;
    game->make<RobotDeadCommand>(robot(slot))->execute();
    if (!host.runUntil([&] { return game->deadRobotPlayer == player(slot); }, 3)) {
        throw Error("the death was not reported");
    }
}

void LegacyMatch::press(int keyCode) {
    // No frame passes between down and up, so code that looks at held keys once a frame would miss
    // this. Use hold for that.
    theInput().keyDown(keyCode);
    theInput().keyUp(keyCode);
}

void LegacyMatch::hold(int keyCode, int frameCount) {
    theInput().keyDown(keyCode);
    frames(frameCount);
    theInput().keyUp(keyCode);
}

std::vector<std::string> LegacyMatch::takeSounds() {
    // Effects begin in the turn after the one that asked for them.
    host.runSeconds(0.001);
    return host.takePlayedSounds();
}

Ref<TextField> LegacyMatch::panelField(std::string_view name) const {
    return game->interFace()->art()->field(name);
}

Ref<TextField> LegacyMatch::slotField(int slot, std::string_view name) const {
    const std::string id = std::to_string(player(slot)->robotID());
    // The panel is chosen by slot, but its field is named after the robot's ID: ID 1 and the name
    // "score" give "interfaceMc1.score".
    return game->interFace()->uiArr().at(slot)->field(concat("interfaceMc", id, ".", name));
}

}  // namespace fuselo::legacy
