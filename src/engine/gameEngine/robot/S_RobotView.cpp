/*
 * Builds four dressed figures up front and swaps them in and out of the floor layer, alone or
 * seated in a ride. updateRobotDisplay leads each swap: it notes the old depth, clears the old
 * picture, shows the new figure, mounts it if the record says so, and inserts the result at that
 * depth. Figures and rides stay in armatureLib_ for reuse, with rides made on first need. An
 * armature is put on the world clock when shown and taken off when cleared.
 */
#include "engine/gameEngine/robot/S_RobotView.h"

#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/S_FuseloArmatureFactory.h"
#include "engine/gameEngine/robot/S_ExpressionCreater.h"
#include "engine/maps/S_Map.h"
#include "engine/match/MatchScreens.h"
#include "engine/match/S_GameController.h"
#include "foundation/robot/RobotModel.h"
#include "foundation/tool/SpriteProxy.h"
#include "platform/core/Strings.h"
#include "platform/skeleton/WorldClock.h"

namespace fuselo {

namespace {

constexpr double TRACTOR_WHEEL_TIME_SCALE = 5;

void playCostume(Armature& armature, std::string_view kind, int number) {
    armature.play(concat(kind, std::to_string(number)));
}

/// The wheels of the tractor seen from the side. No other ride has these bones.
std::vector<Ref<Armature>> wheelsOf(Armature& ride) {
    std::vector<Ref<Armature>> wheels;
    for (const std::string_view bone : {"frontTail", "backTail"}) {
        if (ride.getBone(bone)) {
            wheels.push_back(ride.childArmature(bone));
        }
    }
    return wheels;
}

}  // namespace

S_RobotView::S_RobotView(RobotModel* model, S_GameController* game, S_AbstractRobot* robot)
    : S_AbstractObject(game), model_(model), robot_(robot) {
    for (const Direction direction : FOUR_DIRECTIONS) {
        buildFigure(direction);
    }
    updateRobotDisplay();
}

// The robot number dresses head, body and limbs, while hat and clothes have numbers of their own:
// hat 3 plays "hat_3". The figure is filed under its direction's name, by which `figure` finds it.
void S_RobotView::buildFigure(Direction direction) {
    const auto figure = S_FuseloArmatureFactory::Instance().createRobotArmature(
        S_FuseloArmatureFactory::getArmaturePath(direction) + "main_armature");
    figure->setName(nameOf(direction));
    armatureLib_.emplace(figure->name(), figure);

    for (const auto* part : {"head", "body", "leftArm", "rightArm", "leftLeg", "rightLeg"}) {
        playCostume(*figure->childArmature(part), "robot_", model_->robotID);
    }
    for (const auto* arm : {"leftArm", "rightArm"}) {
        figure->childArmature(arm)->getBone("hand")->display()->setAlpha(0);
    }

    const auto hat = figure->childArmature("head.head.hat");
    hat->setTweenEnabled(false);
    playCostume(*hat, "hat_", model_->hatID);
    const auto clothes = figure->childArmature("body.inner");
    clothes->setTweenEnabled(false);
    playCostume(*clothes, "part_", model_->clothID);

    // A figure without this bone gets no face clip.
    if (Bone* face = figure->childArmature("head.head")->getBone("exp")) {
        const auto clip =
            S_ExpressionCreater::getExpressionClip(model_->robotID, model_->expID, direction);
        // Remembered so that dispose can take each clip out again.
        expressionClips_.push_back(clip);
        matchJuggler().add(clip);
        face->setDisplay(clip);
    }
}

Ref<Armature> S_RobotView::rideArmature(Direction direction) {
    const std::string& vehicle = model_->vehicle;
    const std::string key = concat("vehicle_", vehicle, nameOf(direction));
    // The lookup creates an empty entry on first use, and filling the reference stores the ride
    // for later. A vehicle "frog" is loaded from "vehicle/frog/frog" plus the direction's tail.
    Ref<Armature>& ride = armatureLib_[key];
    if (!ride) {
        ride = S_FuseloArmatureFactory::Instance().createRobotArmature(concat(
            "vehicle/", vehicle, "/", vehicle, S_FuseloArmatureFactory::getPathTail(direction)));
        ride->setName(key);
        ride->display()->setScaleX(direction == Direction::RIGHT ? -1 : 1);
    }
    // A ride from the library may have been put away with its wheels turning, so they are set back
    // on each use.
    for (const auto& wheel : wheelsOf(*ride)) {
        wheel->play("normal");
    }
    return ride;
}

// Callers give the left edge of the box, but the origin is stored: 60 becomes 75, and xPos takes
// the 15 off again.
void S_RobotView::setXPos(double x) {
    xPos_ = x + VIEW_X_OFFSET;
    place();
}

void S_RobotView::setYPos(double y) {
    yPos_ = y + VIEW_Y_OFFSET;
    place();
}

int S_RobotView::xN() const {
    // The cast cuts towards zero, so an origin less than one grid size left of the map still
    // counts as column 0.
    return static_cast<int>(xPos_ / GameConfig::GRID_SIZE);
}

int S_RobotView::yN() const {
    return static_cast<int>(yPos_ / GameConfig::GRID_SIZE);
}

void S_RobotView::place() {
    if (const auto display = outermostDisplay()) {
        display->setPosition(xPos_, yPos_);
    }
}

void S_RobotView::updateRobotDisplay(Direction direction, bool commit) {
    if (disposed_ || model_->state == RobotState::DEAD || direction == Direction::NONE) {
        return;
    }
    // Both the recorded and the shown facing must agree. After a figure was shown without `commit`
    // they differ, so the next committed call draws the robot afresh.
    const bool sameFigure =
        commit && direction == model_->robotDirect && direction == shownDirection_;
    // If the ride has not changed either, only the position is refreshed and the running animation
    // goes on undisturbed.
    if (sameFigure && model_->isRiding() == (currentRideArmature_ != nullptr)) {
        place();
        return;
    }
    if (commit) {
        model_->robotDirect = direction;
    }

    // The new picture takes the old one's depth, so that it does not flicker until the next sort.
    SpriteProxy* floor = game->view->floorContainer();
    // Read before clearDisplay, which takes the old picture out of the floor layer.
    const int depth = floor->getChildIndex(outermostDisplay());
    clearDisplay();
    showFigure(direction);
    if (model_->isRiding()) {
        mount();
        // The facing is unchanged here, so the robot has just got into its ride, and the figure
        // plays the animation named after the vehicle. After a turn it keeps "normal".
        if (sameFigure) {
            currentArmature_->play(model_->vehicle);
        }
    }
    floor->addDisplayObjectAt(outermostDisplay(), depth);
    place();
}

void S_RobotView::showFigure(Direction direction) {
    shownDirection_ = direction;
    currentArmature_ = figure(direction);
    currentClip()->setScaleX(direction == Direction::RIGHT ? -1 : 1);
    worldClock().add(currentArmature_);
    currentArmature_->play("normal");
    // The aura belongs to whichever figure is shown, so it moves over with every swap.
    if (invincibility_) {
        currentClip()->addChild(invincibility_);
    }
}

// Needs showFigure to have run, since it seats the current figure in the ride of the shown
// direction. From then on the ride's display is the outermost one, which is what goes into the
// floor layer.
void S_RobotView::mount() {
    currentRideArmature_ = rideArmature(shownDirection_);
    worldClock().add(currentRideArmature_);
    currentRideArmature_->getBone("robot")->setChildArmature(currentArmature_);
    currentRideArmature_->play("normal");
}

void S_RobotView::clearDisplay() {
    if (currentRideArmature_) {
        // The figure leaves the seat first, as both armatures are kept for reuse and the figure
        // may next be shown on foot.
        currentRideArmature_->getBone("robot")->setDisplay(nullptr);
    }
    for (Ref<Armature>* shown : {&currentRideArmature_, &currentArmature_}) {
        if (const auto armature = std::exchange(*shown, nullptr)) {
            worldClock().remove(armature);
            armature->display()->removeFromParent();
            // A faded armature would otherwise come back faded, since the same one is shown again
            // later.
            armature->display()->setAlpha(1);
        }
    }
    // No real direction equals NONE, so the next update cannot take its shortcut and builds the
    // picture anew.
    shownDirection_ = Direction::NONE;
}

void S_RobotView::robotTurn(Direction direction) {
    updateRobotDisplay(direction);
    playMoveAnm();
}

void S_RobotView::changeGait(const std::string& from, const std::string& to) {
    const auto walker = currentRideArmature_ ? currentRideArmature_ : currentArmature_;
    // The ride, if there is one, decides for both. A robot already walking plays "move", so
    // playMoveAnm finds no "normal" and does not restart the step.
    if (!walker || walker->currentAnimation() != from) {
        return;
    }
    walker->play(to);
    if (currentRideArmature_) {
        // The figure has one animation for each vehicle, whichever gait the ride changes to.
        currentArmature_->play(model_->vehicle);
        for (const auto& wheel : wheelsOf(*walker)) {
            wheel->setTimeScale(TRACTOR_WHEEL_TIME_SCALE);
            wheel->play(to);
        }
    }
}

void S_RobotView::reverseSize() {
    // Goes through hidden figures and rides as well. Their names end in the direction, which tells
    // the mirrored right-facing ones from the others.
    for (const auto& [name, armature] : armatureLib_) {
        armature->display()->setScaleX(name.ends_with(nameOf(Direction::RIGHT)) ? -1 : 1);
        armature->display()->setScaleY(1);
    }
}

void S_RobotView::setInvincibility(Ref<Container> overlay) {
    // Kept even when no figure is on show; showFigure then attaches it to the next one.
    invincibility_ = std::move(overlay);
    if (const auto clip = currentClip()) {
        clip->addChild(invincibility_);
    }
}

void S_RobotView::removeInvincibility() {
    if (const auto overlay = std::exchange(invincibility_, nullptr)) {
        overlay->removeFromParent();
    }
}

int S_RobotView::getRobotIndex() const {
    const auto clip = currentClip();
    return clip && clip->parent() ? clip->parent()->getChildIndex(clip) : 1;
}

// A robot that has stepped from column 3 to 4 may still be registered in column 3, so it is taken
// off both cells.
void S_RobotView::removeFromMap() {
    // The registration lags one frame behind the position.
    map->deleRobot({model_->currentX, model_->currentY}, robot_);
    map->deleRobot(cell(), robot_);
    isOutOfMap = true;
}

void S_RobotView::addToMap() {
    isOutOfMap = false;

    // The record has followed the flight, so the robot's step might find nothing changed.
    model_->currentState.reset();
}

Ref<Armature> S_RobotView::getArmatureByName(std::string_view name) const {
    // Unlike the lookup in rideArmature, a miss here adds no entry.
    const auto found = armatureLib_.find(name);
    return found == armatureLib_.end() ? nullptr : found->second;
}

Ref<Armature> S_RobotView::figure(Direction direction) const {
    return getArmatureByName(nameOf(direction));
}

Ref<Container> S_RobotView::currentClip() const {
    return currentArmature_ ? currentArmature_->display() : nullptr;
}

Ref<Container> S_RobotView::outermostDisplay() const {
    return currentRideArmature_ ? currentRideArmature_->display() : currentClip();
}

void S_RobotView::dispose() {
    // Set first, so that a later updateRobotDisplay returns early and does not show a disposed
    // armature.
    disposed_ = true;
    // Takes the shown armatures off the world clock before they are disposed below.
    clearDisplay();
    for (const auto& clip : std::exchange(expressionClips_, {})) {
        removeClip(clip);
    }
    for (const auto& [name, armature] : armatureLib_) {
        armature->dispose();
    }
}

}  // namespace fuselo
