// The part of `Game` that seats the players and judges them.

#include "foundation/GameConfig.h"
#include "foundation/GameModel.h"
#include "foundation/data/GameMode.h"
#include "legacy/gameengine/AIPlayer.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/PersonInteractiveController.h"
#include "legacy/gameengine/PersonPlayer.h"
#include "legacy/gameengine/PersonRobot.h"
#include "legacy/gameengine/gameMode/IGameMode.h"

namespace fuselo::legacy {
namespace {

// Marks a seat that stays empty.
constexpr int NO_ROBOT = -1;

struct KeySet {
    int up;
    int left;
    int down;
    int right;
    int bomb;
};

// Writes into the keyboard of the robot that the player holds now, and does nothing without one.
// The cast relies on human players having a `PersonRobot`.
void giveKeys(const PersonPlayer& player, const KeySet& keys) {
    if (const auto* robot = static_cast<PersonRobot*>(player.robot())) {
        PersonInteractiveController& keyboard = *robot->keyboard();
        keyboard.upKey = keys.up;
        keyboard.leftKey = keys.left;
        keyboard.downKey = keys.down;
        keyboard.rightKey = keys.right;
        keyboard.bombKey = keys.bomb;
    }
}

/// Only the race starts side by side; every other mode starts in the four corners.
const GameConfig::SpawnCells& getRobotPositions() {
    return GameModel::gameMode == GameMode::SPEED_MODE ? GameConfig::ROBOT_SPEED_POSITION
                                                       : GameConfig::ROBOT_ARCADE_POSITION;
}

}  // namespace

void Game::robotInit() {
    addPersonPlayer("player1", GameModel::P1Robot, GameModel::P1ClothId, GameModel::P1HatId);
    if (playerCount == 2 && GameModel::P2Robot != NO_ROBOT) {
        addPersonPlayer("player2", GameModel::P2Robot, GameModel::P2ClothId, GameModel::P2HatId);
    }
    setKeys();

    const std::array robotIds{GameModel::P1Robot, GameModel::P2Robot, GameModel::P3Robot,
                              GameModel::P4Robot};
    // A computer player keeps its menu slot but takes the next free start cell. With one human, no
    // second robot and a third one, that third robot has slot 2 and the cell at index 1.
    for (int slot = playerCount; slot < std::ssize(robotIds); ++slot) {
        // The mode may decline by returning null; the slot then stays empty and uses up no cell.
        AIPlayer* player = robotIds[slot] == NO_ROBOT ? nullptr : modeController->createAIPlayer();
        if (player) {
            player->setInitLife(aiLife);
            player->addRobot(robotIds[slot], getRobotPositions()[players.size()], slot);
            players.push_back(player);
            aiPlayers.push_back(player);
        }
    }
}

void Game::addPersonPlayer(std::string_view name, int robotId, int clothId, int hatId) {
    // Read before the player joins the list, so the first human gets slot and cell 0 and the
    // second gets 1.
    const int slot = static_cast<int>(players.size());
    auto* player = makeForGame<PersonPlayer>(this, clothId, hatId);
    player->name = name;
    player->setInitLife(personLife);
    player->addRobot(robotId, getRobotPositions()[slot], slot);
    players.push_back(player);
    personalPlayers.push_back(player);
}

void Game::robotReInit() {
    // A level that was taken down while it was still being built has seated nobody yet.
    if (players.empty()) {
        robotInit();
        return;
    }
    // Clothes and hats are read again before the robots restart, so a choice changed since the
    // last level is in place by then.
    for (PersonPlayer* player : personalPlayers) {
        const bool isFirst = player->uiId() == 0;
        player->clothId = isFirst ? GameModel::P1ClothId : GameModel::P2ClothId;
        player->hatId = isFirst ? GameModel::P1HatId : GameModel::P2HatId;
    }
    for (AbstractPlayer* player : players) {
        player->reStartRobot();
    }
    // `giveKeys` reaches only the present robot, so this has to follow `reStartRobot`.
    setKeys();
}

void Game::setKeys() {
    using M = GameModel;
    if (playerCount == 1 && !personalPlayers.empty()) {
        giveKeys(*personalPlayers[0], {M::onePOneUpDate, M::onePOneLeftDate, M::onePOneDownDate,
                                       M::onePOneRightDate, M::onePOneBombDate});
    } else if (personalPlayers.size() > 1) {
        giveKeys(*personalPlayers[0], {M::twoPOneUpDate, M::twoPOneLeftDate, M::twoPOneDownDate,
                                       M::twoPOneRightDate, M::twoPOneBombDate});
        giveKeys(*personalPlayers[1], {M::twoPTwoUpDate, M::twoPTwoLeftDate, M::twoPTwoDownDate,
                                       M::twoPTwoRightDate, M::twoPTwoBombDate});
    }
}

// Clears the totals only; `levelPoint`, which `judgeGameWin` reads, is not set here.
void Game::clearPlayerScore() {
    for (AbstractPlayer* player : players) {
        player->setTotalPoint(0);
    }
}

GameResult Game::judgeGameWin(const AbstractPlayer* player) const {
    // With a `levelWinNum` of 3, a player on 2 points decides nothing. On 3 points a human gives
    // WIN and a computer player LOSE, so the result is told from the humans' side.
    if (player->levelPoint() < levelWinNum) {
        return GameResult::NONE_YET;
    }
    return dynamic_cast<const PersonPlayer*>(player) ? GameResult::WIN : GameResult::LOSE;
}

void Game::deleRobot(AbstractRobot* robot) {
    // A robot without a player, or one already disposed, is ignored. `deadRobotPlayer` is set
    // before `end`, so the mode can read there whose robot it was.
    if (robot->player && !robot->isDisposed()) {
        deadRobotPlayer = robot->player;
        modeController->end();
    }
}

}  // namespace fuselo::legacy
