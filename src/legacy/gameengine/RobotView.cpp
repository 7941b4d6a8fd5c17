/*
 * Draws a robot and keeps its container in the layer of its row. A new facing, ride or death needs
 * a new clip: `firstClipOf` finds one, `showClip` swaps it in, dressed and stopped, and for a
 * living robot `setRobotMc` then refreshes the weapon and the shield. Playing is a separate step,
 * so a turn starts the clips after building them. The model supplies the ride, the weapon and the
 * state, and its facing also decides which cell the grid getters report.
 */
#include "legacy/gameengine/RobotView.h"

#include "foundation/robot/RobotModel.h"
#include "legacy/items/weapons/AbstractWeapon.h"
#include "platform/art/Library.h"
#include "platform/core/Strings.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

namespace fuselo::legacy {
namespace {

constexpr int NO_ROBOT = -1;
constexpr std::string_view DEAD = "_Dead";

/// Enough for a death to be reported, which happens on the frame before the last.
constexpr int EMPTY_CLIP_FRAMES = 3;

constexpr Rect LIFE_TEXT_BOX{-10, -50, 50, 26};
constexpr double JUMP_SCALE = 1.2;
constexpr double JUMP_SCALE_SHARE = 0.4;

/// The first of a character's clips that the library has, or an empty one.
Ref<Clip> firstClipOf(int robotID, std::initializer_list<std::string> endings) {
    // Endings are tried from the most special to the plainest. For character 3 on a ride `Ab`,
    // that is `_r3Ab` with the facing, then `_r3` with the facing.
    for (const std::string& ending : endings) {
        if (auto clip = theLibrary().tryCreateSymbol("_r" + std::to_string(robotID) + ending)) {
            return clip;
        }
    }
    auto empty = create<Clip>();
    empty->setTotalFrames(EMPTY_CLIP_FRAMES);
    return empty;
}

/// Follows the children of that name as deep as they go.
Ref<Clip> innermost(Ref<Clip> clip, std::string_view name) {
    // Without a child of that name the clip itself comes back, so callers can use the result
    // directly.
    while (auto inner = clip->find<Clip>(name)) {
        clip = std::move(inner);
    }
    return clip;
}

// Null and objects that are not clips are passed over, so callers need not check for a missing
// weapon, shield or effect.
void setPlaying(const Ref<DisplayObject>& object, bool play) {
    if (const auto clip = std::dynamic_pointer_cast<Clip>(object)) {
        play ? clip->play() : clip->stop();
    }
}

/// The pixel of a robot that last enters a cell when it moves by that step.
double trailingPixel(double position, int step) {
    // Towards lower coordinates the far edge counts, towards higher ones the position itself, and
    // otherwise the middle. If a cell were 40 pixels wide, a robot moving left at 41 would give
    // 80, still cell 2, and at 40 it would give 79, cell 1.
    constexpr int SIZE = GameConfig::GRID_SIZE;
    return position + (step < 0 ? SIZE - 1 : step > 0 ? 0 : SIZE / 2);
}

}  // namespace

RobotView::RobotView(RobotModel* model, Game* game, int clothID, int hatID)
    : AbstractObject(game),
      model(model),
      clothID(clothID),
      hatID(hatID),
      itemMc(create<Container>()),
      lifeText_(create<TextField>()) {
    setRobotMc(model->robotID);
    mainContainer = game->getLayer(yN(), robotRow);
    mainContainer->addChild(container_);

    lifeText_->setFormat({.font = "Tahoma",
                          .size = 20,
                          .color = 0x880000,
                          .bold = true,
                          .align = TextAlign::Center,
                          .outlineColor = 0xFFFFFF,
                          .outlineWidth = 3});
    lifeText_->setSize(LIFE_TEXT_BOX.width, LIFE_TEXT_BOX.height);
    lifeText_->setPosition(LIFE_TEXT_BOX.topLeft());
    container_->addChild(lifeText_);
}

void RobotView::setRobotMc(int robotID, Direction direction) {
    if (robotID == NO_ROBOT || model->state == RobotState::DEAD) {
        return;
    }
    // The facing is stored before anything is built, because `showShield` reads it from the model.
    model->robotDirect = direction;
    const std::string facing(nameOf(direction));
    showClip(firstClipOf(robotID, {model->vehicle + facing, facing}));
    if (!model->weapon.empty() && weaponObj_) {
        weaponObj_->updateWeaponDisplay();
    }
    showShield();
}

void RobotView::resetRobotMc() {
    setRobotMc(model->robotID, model->robotDirect);
}

void RobotView::setDeadMc(Direction fallDirection) {
    if (model->robotID == NO_ROBOT) {
        return;
    }
    model->robotDirect = Direction::NONE;
    const std::string death = concat(DEAD, nameOf(fallDirection));
    showClip(firstClipOf(model->robotID, {model->vehicle + death, death, std::string(DEAD)}));
}

void RobotView::showClip(Ref<Clip> clip) {
    if (mc) {
        mc->removeFromParent();
    }
    mc = std::move(clip);
    dress();
    // Index 0 keeps the body beneath the life text and the pick-up effects.
    container_->addChildAt(mc, 0);
    mc->stop();
    setPlaying(shieldContainer, false);
    setFootMc();
}

void RobotView::dress() {
    // Frames count from 1 but the cloth and hat ids from 0, so id 0 shows frame 1.
    innermost(mc, "bodyMc")->gotoAndStop(clothID + 1);
    // Some clips carry the hat within the body and others directly, so the search has to start at
    // the right one.
    const bool hatIsOnBody = mc->find<Clip>("bodyMc.hatMc") != nullptr;
    innermost(hatIsOnBody ? mc->clip("bodyMc") : mc, "hatMc")->gotoAndStop(hatID + 1);
}

void RobotView::showShield() {
    // Only a shield that the robot already has is replaced, and only if the new clip has a hand to
    // hang it on.
    const auto anchor = mc->getChildByName("hand2");
    if (!shieldContainer || !anchor) {
        return;
    }
    shieldContainer = theLibrary().createSymbol(concat("nombril", nameOf(model->robotDirect)));
    // Facing right, the shield goes beneath all other parts of the clip; in the other facings it
    // goes on top.
    const bool behind = model->robotDirect == Direction::RIGHT;
    mc->addChildAt(shieldContainer, behind ? 0 : mc->numChildren());
    shieldContainer->setPosition(anchor->position());
    // Starting at the body's frame keeps the two in step.
    shieldContainer->gotoAndPlay(mc->currentFrame());
}

void RobotView::setFootMc() {
    for (const std::string_view name : {"rightfoot", "leftfoot"}) {
        if (const auto foot = mc ? mc->find<Clip>(name) : nullptr) {
            foot->gotoAndStop(model->footMcNum);
        }
    }
}

void RobotView::robotTurn(Direction direction) {
    setRobotMc(model->robotID, direction);
    for (const auto& clip : {mc, weaponMc, shieldContainer}) {
        setPlaying(clip, true);
    }
}

void RobotView::normalStop() {
    for (const auto& clip : {mc, weaponMc, shieldContainer}) {
        setPlaying(clip, false);
    }
}

void RobotView::robotMoveStop(bool removeWeapon) {
    setPlaying(mc, false);
    // A removed weapon clip is also forgotten, so later calls to play or stop skip it. A kept one
    // rests on its first frame.
    if (weaponMc && removeWeapon) {
        weaponMc->stop();
        std::exchange(weaponMc, nullptr)->removeFromParent();
    } else if (weaponMc) {
        weaponMc->gotoAndStop(1);
    }
}

void RobotView::robotPause() {
    playAllClips(false);
}

void RobotView::robotResume(bool playAll) {
    if (playAll) {
        playAllClips(true);
    } else {
        setPlaying(itemMc->childAs<Clip>(0), true);
    }
}

/// Reaches the container's clips and those directly within its plain containers, and no deeper.
void RobotView::playAllClips(bool play) {
    for (const auto& child : container_->children()) {
        const auto* holder = dynamic_cast<const Container*>(child.get());
        // A clip is a container as well, so it is tested first; otherwise its parts would be
        // switched instead of the clip itself.
        if (dynamic_cast<const Clip*>(holder)) {
            setPlaying(child, play);
        } else if (holder) {
            for (const auto& held : holder->children()) {
                setPlaying(held, play);
            }
        }
    }
}

void RobotView::resetMainContainer() {
    // A disposed view has no parent, and must not come back.
    if (model->currentRow != yN() && container_->parent()) {
        model->currentRow = yN();
        mainContainer = game->getLayer(yN(), robotRow);
        mainContainer->addChild(container_);
    }
}

void RobotView::jump(Point landing, Point bend, double seconds, const Handler& onLanded) {
    game->getLastDis()->addChild(container_);
    Tween(this, seconds)
        .bezier(Accessor::of<RobotView>("xPos", &RobotView::xPos, &RobotView::setXPos),
                Accessor::of<RobotView>("yPos", &RobotView::yPos, &RobotView::setYPos),
                {bend, landing})
        .ease(Ease::Linear)
        .onComplete(onLanded)
        .start();

    // Growing and shrinking each take 0.4 of the flight, so in a jump of 1 second the clip is back
    // to its normal size after 0.8 seconds.
    const auto scaleTo = [&](double scale) {
        Tween tween(mc, seconds * JUMP_SCALE_SHARE);
        return tween.to(Accessor::scaleX(), scale).to(Accessor::scaleY(), scale);
    };
    scaleTo(JUMP_SCALE).then(scaleTo(1).ease(Ease::Linear)).start();
}

void RobotView::clearDisplay() {
    // Walks a copy, because removing a child changes the container's own list.
    for (const auto& child : std::vector(container_->children())) {
        if (child != mc) {
            container_->removeChild(child);
        }
    }
}

void RobotView::clearWeapon() {
    // The clip and the weapon's name are cleared first, so the weapon is disposed when neither the
    // view nor the model refers to it as current.
    weaponMc = nullptr;
    model->weapon.clear();
    setWeaponObj(nullptr);
}

void RobotView::setWeaponObj(AbstractWeapon* weapon) {
    // The pointer is emptied before the old weapon is disposed, so a call back into this method
    // from `dispose` cannot dispose it twice. Passing the current weapon again would dispose it
    // and then keep it, so a new one or null is expected.
    if (AbstractWeapon* old = std::exchange(weaponObj_, nullptr)) {
        old->dispose();
    }
    weaponObj_ = weapon;
}

void RobotView::removeShieldDisplay() {
    if (shieldContainer) {
        shieldContainer->removeFromParent();
    }
}

void RobotView::setItemMc() {
    container_->addChild(itemMc);
}

void RobotView::setLifeText(std::string_view text) {
    lifeText_->setText(text);
}

int RobotView::getRobotxGrid() const {
    return gridIndex(trailingPixel(xPos(), getStep(model->robotDirect).x));
}

int RobotView::getRobotyGrid() const {
    return gridIndex(trailingPixel(yPos(), getStep(model->robotDirect).y));
}

void RobotView::dispose() {
    // A jump tweens the view for its position and the clip for its scale, so both targets have to
    // be stopped, or a disposed robot would go on flying.
    tweens().killTweensOf(this);
    if (mc) {
        tweens().killTweensOf(mc.get());
    }
    shieldContainer = nullptr;
    AbstractObject::dispose();
}

}  // namespace fuselo::legacy
