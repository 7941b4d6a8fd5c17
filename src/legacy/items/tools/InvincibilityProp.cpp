/*
 * Starts a spell of immunity on the taker, or replays the start clip if that is still showing. A
 * spell is a clip on the robot's `itemMc` and a command chain in its inner chain, which begin and
 * end together.
 */
#include "legacy/items/tools/InvincibilityProp.h"

#include "foundation/devkit/Attach.h"
#include "foundation/robot/CommandChain.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/commands/robot/InvincibilityCommandChain.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/RobotView.h"
#include "widgets/SoundManger.h"

namespace fuselo::legacy {

void InvincibilityProp::changeStage(AbstractRobot* taker) {
    robot = taker;
    RobotView& view = *robot->view;
    if (const Ref<Clip> starting = view.itemMc->childAs<Clip>(0)) {
        starting->gotoAndPlay(1);
    } else {
        // The earlier spell must end before the new chain is added: chains are removed by name,
        // and both have the same one.
        if (view.mcFilter) {
            view.mcFilter->deleCountInvincibility();
        }
        mcPlay = Attach::getReel("invincibityPlay");
        view.itemMc->addChild(mcPlay);
        view.setItemMc();
        robot->inEngineArr->addCommand(game->make<InvincibilityCommandChain>(this));
        game->soundManager().createSound("InvincibilitySound");
    }
    robot->model->state = RobotState::INVINCIBLE;
}

// Meant for an item that began a spell itself. One that merely replayed the start clip has no
// `mcPlay`.
void InvincibilityProp::deleCountInvincibility() {
    mcPlay->removeFromParent();
    CommandChain& inner = *robot->inEngineArr;
    inner.removeCommand(inner.getCommandByName(InvincibilityCommandChain::NAME));
}

}  // namespace fuselo::legacy
