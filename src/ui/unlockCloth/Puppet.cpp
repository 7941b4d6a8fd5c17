/*
 * Builds the large robot, finds or remakes the shared one, and sets its frames to show an outfit
 * or a mood.
 */
#include "ui/unlockCloth/Puppet.h"

#include "foundation/GameModel.h"
#include "foundation/devkit/Attach.h"

namespace fuselo {

Ref<Clip> Puppet::make() {
    return Attach::getReel("robot_displayChange");
}

Ref<Clip> Puppet::shared() {
    if (!GameModel::avatarRobot || GameModel::avatarRobot->numChildren() == 0) {
        GameModel::avatarRobot = make();
    }
    return GameModel::avatarRobot;
}

void Puppet::wear(Clip& puppet, const ItemKind& kind, int item) {
    // Frame 1 stands for nothing worn, so item 0 goes to frame 1 and item 3 to frame 4.
    figureOf(puppet)->clip(kind.puppetPart)->gotoAndStop(item + 1);
}

void Puppet::dress(Clip& puppet, PlayerSlot player) {
    // The robot's frame comes first, because the parts are then looked up in that frame's figure.
    showRobot(puppet, player.robotId());
    for (const ItemKind& kind : ITEM_KINDS) {
        wear(puppet, kind, player.worn(kind));
    }
    cheer(puppet);
}

void Puppet::sadden(Clip& puppet) {
    const Ref<Clip> figure = figureOf(puppet);
    for (const Ref<Clip>& part : {figure->clip(EXPRESSION.puppetPart), figure}) {
        part->gotoAndStop(part->totalFrames());
    }
}

}  // namespace fuselo
