/*
 * Carries a weapon from pick-up to removal. changeStage binds it to a robot, builds the hand clip
 * and the counter, and routes the controller's bomb key to bombDown and bombUp. A subclass answers
 * with press or startPlay, which freeze the holder, show the play clip and queue a command;
 * finishPress undoes this and gives up a spent weapon. Two pointers carry the state: robot is set
 * while the weapon is held, weaponPlayCommand_ while a press is under way.
 */
#include "legacy/items/weapons/AbstractWeapon.h"

#include <algorithm>
#include <array>
#include <utility>

#include "foundation/data/GameMode.h"
#include "foundation/devkit/Attach.h"
#include "foundation/robot/CommandChain.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/commands/AbstractCommand.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/RobotController.h"
#include "legacy/gameengine/RobotView.h"
#include "platform/art/Library.h"
#include "platform/core/Strings.h"
#include "platform/display/TextField.h"
#include "widgets/SoundManger.h"

namespace fuselo::legacy {

namespace {

constexpr double COUNTER_HEIGHT = 40;

/// The weapons that are held in front of the figure also when it is seen from behind.
constexpr std::array<std::string_view, 4> HELD_OUT{"shotgun", "lasergun", "thrower", "boxing"};

// Empties the caller's reference before it touches the clip, so a repeated call finds null and
// does nothing.
void takeOff(Ref<Clip>& clip) {
    if (const Ref<Clip> old = std::exchange(clip, nullptr)) {
        old->stop();
        old->removeFromParent();
    }
}

}  // namespace

// The subclass hooks run first, so name, uses and play positions are already set when the base
// class initialises.
void AbstractWeapon::init() {
    initWeapon();
    initPlayPos();
    AbstractItem::init();
}

void AbstractWeapon::setValues(const Values& values) {
    weaponName_ = values.name;
    weaponSound_ = values.sound;
    showWeaponMcNum_ = values.counterIcon;
    weaponRange = values.range;
    shootSpeed = values.speed;
    totalUseNum = values.uses;
}

void AbstractWeapon::changeStage(AbstractRobot* taker) {
    taker->view->clearWeapon();
    // Must be set before the counter and the hand clip are built, as both steps return early
    // without a robot.
    robot = taker;
    robot->model->weapon = weaponName_;
    robot->view->setWeaponObj(this);
    if (!isDefaultWeapon_) {
        addWeaponProp();
    }
    setWeaponTimesMc();
    updateWeaponDisplay();
    robot->controller->bombHandler = {this, &AbstractWeapon::bombDown};
    robot->controller->bombHandler_up = {this, &AbstractWeapon::bombUp};
    AbstractItem::changeStage(robot);
}

void AbstractWeapon::addWeaponProp() {
    if (game->gameMode == GameMode::KILL_MODE || game->gameMode == GameMode::GREEN_ZONE) {
        robot->model->weaponPropArr.push_back(this);
    }
}

void AbstractWeapon::dispose() {
    // The press is ended and the holder released while robot is still set, because robotMoveStart
    // reaches the controller through it.
    endPlay();
    if (robot) {
        robotMoveStart();
    }
    takeOff(weaponTimesMc_);
    takeOff(weaponMc_);
    robot = nullptr;
    AbstractItem::dispose();
}

void AbstractWeapon::updateWeaponDisplay() {
    if (!robot) {
        return;
    }
    RobotView& view = *robot->view;
    const Direction facing = robot->model->robotDirect;
    takeOff(weaponMc_);
    // The symbol name is the weapon name plus the facing. Where the library has none, an empty
    // clip stands in, so the code below has an object to place.
    weaponMc_ = theLibrary().tryCreateSymbol(concat(weaponName_, nameOf(facing)));
    if (!weaponMc_) {
        weaponMc_ = create<Clip>();
    }
    view.weaponMc = weaponMc_;

    if (const Ref<DisplayObject> hand = view.mc->getChildByName("hand")) {
        weaponMc_->setPosition(hand->position());
        // On a ride the clip is placed but not added to the container, so it stays unseen.
        if (!robot->model->isRiding()) {
            const bool isHeldOut = std::ranges::count(HELD_OUT, weaponName_) > 0;
            // Facing LEFT, the clip goes behind the figure for all weapons. Facing UP, "sinker"
            // goes behind it, but "shotgun" stays in front because HELD_OUT lists it.
            showInContainer(weaponMc_,
                            facing == Direction::LEFT || (facing == Direction::UP && !isHeldOut));
            // Starts at the figure's current frame to keep hand and body in step.
            weaponMc_->gotoAndPlay(view.mc->currentFrame());
        }
    }
    updateWeaponTimes();
}

void AbstractWeapon::showInContainer(const Ref<Clip>& clip, bool behind) {
    Container& holder = *robot->view->container();
    holder.addChildAt(clip, behind ? 0 : holder.numChildren());
}

void AbstractWeapon::setIsDefaultWeapon(bool isDefault) {
    isDefaultWeapon_ = isDefault;
    setWeaponTimesMc();
}

void AbstractWeapon::setWeaponTimesMc() {
    takeOff(weaponTimesMc_);
    if (!robot || isDefaultWeapon_) {
        return;
    }
    weaponTimesMc_ = Attach::getReel("showTimes");
    weaponTimesMc_->clip("showWeaponMc")->gotoAndStop(showWeaponMcNum_);
    // Shows the uses left: with 2 in total and 1 spent, the counter reads 1.
    showCount(std::to_string(totalUseNum - currentUseNum));
    updateWeaponTimes();
    showInContainer(weaponTimesMc_, false);
}

void AbstractWeapon::updateWeaponTimes() {
    if (weaponTimesMc_) {
        weaponTimesMc_->setPosition(robot->view->mc->position() - Point{0, COUNTER_HEIGHT});
    }
}

void AbstractWeapon::showCount(std::string_view text) {
    if (weaponTimesMc_) {
        weaponTimesMc_->field("timesNum")->setText(text);
    }
}

void AbstractWeapon::changeUseNum() {
    ++currentUseNum;
    showCount(std::to_string(totalUseNum - currentUseNum));
}

bool AbstractWeapon::isHolderAlive() const {
    return robot && robot->model->state != RobotState::DEAD;
}

bool AbstractWeapon::acceptsPress() const {
    // The command pointer is set from startPlay until endPlay, so a second press during a play is
    // refused.
    return isHolderAlive() && robot->inEngineArr && !weaponPlayCommand_;
}

void AbstractWeapon::press(AbstractCommand* command) {
    startPlay(command);
    // The use is counted at the press, but the weapon goes only in finishPress. With 2 uses, the
    // second press makes isSpent true and its play still runs to the end.
    changeUseNum();
}

void AbstractWeapon::startPlay(AbstractCommand* command) {
    robotMoveStop();
    const Direction facing = robot->model->robotDirect;
    // The clip must be created before playPosition is asked, since createWeaponPlay may compute
    // the muzzle point that playPosition returns.
    weaponPlay = createWeaponPlay();
    weaponPlay->setPosition(playPosition(facing));
    if (weaponPlay->totalFrames() > 1) {
        // The script on the last frame only hides the clip; it stays in weaponPlay until
        // removeWeaponPlay, as the command may outlast it.
        weaponPlay->setFrameScript(weaponPlay->totalFrames(),
                                   {this, &AbstractWeapon::hideEndedPlay});
    }
    showInContainer(weaponPlay, playsBehind(facing));
    weaponPlayCommand_ = command;
    robot->inEngineArr->addCommand(command);
    game->soundManager().createSound(weaponSound_);
}

Ref<Clip> AbstractWeapon::createWeaponPlay() {
    return Attach::getReel(concat(weaponName_, nameOf(robot->model->robotDirect), "_Play"));
}

bool AbstractWeapon::playsBehind(Direction facing) const {
    return facing == Direction::UP || facing == Direction::LEFT;
}

Point AbstractWeapon::playPosition(Direction facing) const {
    switch (facing) {
        case Direction::LEFT:
            return playPos_.left;
        case Direction::RIGHT:
            return playPos_.right;
        case Direction::UP:
            return playPos_.up;
        default:
            return playPos_.down;
    }
}

void AbstractWeapon::hideEndedPlay() {
    if (weaponPlay) {
        weaponPlay->stop();
        weaponPlay->setVisible(false);
    }
}

void AbstractWeapon::removeWeaponPlay() {
    takeOff(weaponPlay);
}

void AbstractWeapon::endPlay() {
    removeWeaponPlay();
    // The pointer is cleared before dispose, so a nested endPlay finds no command to dispose
    // again.
    if (AbstractCommand* command = std::exchange(weaponPlayCommand_, nullptr)) {
        command->dispose();
    }
}

void AbstractWeapon::finishPress() {
    // Comes before the check for life, so clip and command go even if the holder died during the
    // press.
    endPlay();
    if (isHolderAlive()) {
        robotMoveStart();
        countWeapon();
    }
}

void AbstractWeapon::countWeapon() {
    if (robot && isSpent()) {
        robot->controller->initWeapon();
    }
}

void AbstractWeapon::robotMoveStop() {
    freezeHolder(false);
}

void AbstractWeapon::freezeHolder(bool hideHand) {
    // Walking and the bomb key are locked independently: the speed mode skips only the first.
    // robotMoveStart tests the same two conditions, and the pairs must stay alike or a lock would
    // never be lifted.
    if (game->gameMode != GameMode::SPEED_MODE) {
        robot->controller->robotMoveStop(hideHand);
    }
    if (locksBombKey()) {
        robot->controller->robotBombStop();
    }
}

void AbstractWeapon::robotMoveStart() {
    if (game->gameMode != GameMode::SPEED_MODE) {
        robot->controller->robotMoveStart();
    }
    if (locksBombKey()) {
        robot->controller->robotBombStart();
    }
}

}  // namespace fuselo::legacy
