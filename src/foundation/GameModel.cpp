/*
 * Puts the shared game state back to its start values. `restore` does so for a whole run and calls
 * `init` for the menu choices, which can also be reset alone, leaving characters, outfits and key
 * codes as they are.
 */
#include "foundation/GameModel.h"

#include "foundation/data/Difficulty.h"
#include "foundation/data/GameMode.h"
#include "foundation/data/GameStage.h"

namespace fuselo {

void GameModel::init() {
    playerCount = 1;
    gameMode = GameMode::ARCADE_MODE;
    enermiesNum = 3;
    levels = 5;
    stages = GameStage::RANDOM_STAGE;
    difficulty = Difficulty::EASY;
    currentLevel = 1;
    playerChosStage.clear();
    totalScore = {-1, -1};
}

// Returns the addresses of the fields, so writing through the array changes the model itself.
// Reordering the entries would assign stored keys to the wrong actions.
std::array<int*, 15> GameModel::keyCodes() {
    return {&onePOneUpDate,    &onePOneLeftDate,  &onePOneDownDate, &onePOneRightDate,
            &onePOneBombDate,  &twoPOneUpDate,    &twoPOneLeftDate, &twoPOneDownDate,
            &twoPOneRightDate, &twoPOneBombDate,  &twoPTwoUpDate,   &twoPTwoLeftDate,
            &twoPTwoDownDate,  &twoPTwoRightDate, &twoPTwoBombDate};
}

void GameModel::restore() {
    init();
    P1Robot = P3Robot = P4Robot = 0;
    // The second slot starts on character 1, so the first two players differ.
    P2Robot = 1;
    P1HatId = P2HatId = P1ClothId = P2ClothId = P1ExpId = P2ExpId = 0;
    avatarRobot.reset();
    for (int* code : keyCodes()) {
        *code = 0;
    }
    stageArr.clear();
    gameLostStages.clear();
    nightMode = false;
    firstTimeInGame = false;
    time = 0;
    quality.clear();
}

}  // namespace fuselo
