/*
 * Credits a coin to its taker or to the mode, depending on the mode played. A taken coin runs
 * `changeStage` and then `eatProp`, while a destroyed one runs only `deleProp` and so reaches no
 * player's own count.
 */
#include "legacy/items/collection/CoinProp.h"

#include "foundation/data/GameMode.h"
#include "legacy/gameengine/AbstractPlayer.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/gameMode/BlockHitMode.h"
#include "legacy/gameengine/gameMode/PacManMode.h"

namespace fuselo::legacy {

void CoinProp::changeStage(AbstractRobot* robot) {
    const bool counts =
        game->gameMode == GameMode::COLLECT_MODE || game->gameMode == GameMode::BLOCK_HIT_MODE;
    if (counts && robot->player) {
        robot->player->setCoinsNum(robot->player->coinsNum() + 1);
    }
}

void CoinProp::eatProp() {
    AbstractItem::eatProp();
    countInPacMan();
    // `changeStage` has already raised the taker's count, so this coin is part of what is judged.
    if (auto* mode = dynamic_cast<BlockHitMode*>(game->modeController)) {
        mode->judgeWin();
    }
}

void CoinProp::deleProp() {
    AbstractItem::deleProp();
    countInPacMan();
}

void CoinProp::countInPacMan() {
    if (auto* mode = dynamic_cast<PacManMode*>(game->modeController)) {
        // The count must rise before it is judged: with 49 of 50 coins counted, this one makes it
        // 50 and wins.
        mode->setEatNum(mode->eatNum() + 1);
        mode->judgeWin();
    }
}

}  // namespace fuselo::legacy
