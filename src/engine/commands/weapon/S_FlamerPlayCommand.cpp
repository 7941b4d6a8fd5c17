#include "engine/commands/weapon/S_FlamerPlayCommand.h"

#include "engine/bombs/S_FlamerFire.h"
#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/match/S_GameController.h"
#include "foundation/robot/CommandChain.h"
#include "platform/core/Strings.h"
#include "platform/display/Container.h"

namespace fuselo {

namespace {

/// The floor is sorted by y. A flame that goes up stays just behind its robot; any other is in
/// front of nearly everything.
constexpr double BEHIND_ROBOT = 2;
constexpr double FRONT_Y = 400;

}  // namespace

S_FlamerPlayCommand::S_FlamerPlayCommand(S_AbstractWeapon* flamer, const DisplayObject& nozzle)
    : WeaponPlayCommand(flamer),
      flameContainer_(create<Container>()),
      flame_(startInnerClip(concat("flame_animation", nameOf(facing_)))) {
    showLit(game_, flameContainer_);
    const double robotY = robot_->view->outermostDisplay()->y();
    flameContainer_->setY(facing_ == Direction::UP ? robotY - BEHIND_ROBOT : FRONT_Y);
    flameContainer_->addChild(flame_);
    flame_->setName("flame");
    flame_->setPosition(pointIn(*flameContainer_, nozzle));

    flamerFire_ = game_.make<S_FlamerFire>(robot_, flame_);

    // After a long stall the clip ends before any step has seen its full length.
    flame_->addEventListener(Event::COMPLETE, {flamerFire_, &S_FlamerFire::shootFire});
    playOnce(flame_, {this, &S_FlamerPlayCommand::finish});
    robot_->inEnginerArr->addCommand(this);
}

void S_FlamerPlayCommand::execute() {
    flamerFire_->shootFire();
}

void S_FlamerPlayCommand::clearPlay() {
    removeClip(flame_);
    flameContainer_->removeFromParent();
}

}  // namespace fuselo
