/*
 * Builds a robot's icons and lets the player dress the puppet or buy items through them. An icon's
 * state is the frame its clip shows, so no copy of it is kept, while the save data decides whether
 * the item is open. A click goes to toggle, celebratePurchase or refuse. The first two tell the
 * host by an event, but a refusal stays inside the panel.
 */
#include "ui/unlockCloth/ClothesPanel.h"

#include "foundation/GameConfig.h"
#include "foundation/data/Cookie.h"
#include "foundation/devkit/Attach.h"
#include "foundation/utils/XmlManager.h"
#include "platform/core/Strings.h"
#include "platform/display/TextField.h"
#include "platform/input/InputEvents.h"
#include "shell/localization/NewTransText.h"
#include "ui/unlockCloth/ChangeClothEvent.h"
#include "ui/unlockCloth/Puppet.h"
#include "ui/unlockCloth/UnlockAnimaPanel.h"
#include "ui/utils/PointerTint.h"
#include "widgets/SoundManger.h"

namespace fuselo {

namespace {

constexpr int BRIGHT_STAR_FRAME = 1;
constexpr int DULL_STAR_FRAME = 2;
constexpr double REFUSAL_SECONDS = 1;

// A price met exactly is enough: 10 stars buy an item that costs 10.
bool canAfford(const ItemKind& kind) {
    return Cookie::instance().starNum() >= kind.priceStars;
}

}  // namespace

// Robots count from 0 but their art from 1, so robot 0 uses the symbol that ends in 1. The states
// are drawn last, as they need every icon in the list.
ClothesPanel::ClothesPanel(std::string_view symbolPrefix, Container* parent, int robotId,
                           Ref<Clip> puppet, SoundManger& sound)
    : robotId_(robotId),
      puppet_(std::move(puppet)),
      sound_(sound),
      mc_(Attach::getReel(concat(symbolPrefix, std::to_string(robotId + 1)))) {
    parent->addChild(mc_);
    Puppet::showRobot(*puppet_, robotId_);
    for (const ItemKind& kind : ITEM_KINDS) {
        Puppet::wear(*puppet_, kind, 0);
        for (int item = 1; item <= GameConfig::TOTAL_ROBOT_CONSUME; ++item) {
            addIcon(kind, item);
        }
    }
    showStates();
}

void ClothesPanel::addIcon(const ItemKind& kind, int item) {
    const Ref<Clip> clip = mc_->clip(concat(kind.iconPrefix, std::to_string(item)));
    const Ref<Clip> tick = Attach::getReel("icon_dress");
    tick->setName("dress_icon");
    tick->setVisible(false);
    clip->addChild(tick);
    clip->setButtonMode(true);
    clip->setMouseChildren(false);
    tintUnderPointer(this, *clip, *clip);
    fillInfoText(*clip);

    const std::size_t at = icons_.size();
    icons_.push_back({&kind, item, clip, tick});
    // The handlers keep an index and not a reference, because icons_ may move its elements while
    // the constructor is still adding more.
    clip->addEventListener(MouseEvent::MOUSE_OVER, {this, [this, at] { pointerOver(icons_[at]); }});
    clip->addEventListener(MouseEvent::MOUSE_OUT, {this, [this, at] { pointerOut(icons_[at]); }});
    clip->addEventListener(MouseEvent::CLICK, {this, [this, at] { click(icons_[at]); }});
}

void ClothesPanel::fillInfoText(const Clip& icon) const {
    const Ref<Clip> info = icon.clip("infoPanel");
    info->setMouseEnabled(false);
    info->setMouseChildren(false);

    // The entry is found by the robot's number from 1 and by the icon's own name, which is the
    // kind's prefix and the item's number.
    const XmlElement& entry = XmlManager::unlockDress()
                                  .childWith("sets", "id", std::to_string(robotId_ + 1))
                                  .childWith("set", "id", icon.name());
    const auto figure = GameConfig::UNLOCK_SCORE(entry.integer("index"));
    const auto label = info->find<NewTransText>("infoText");
    // Without a figure or a label the text stays as the art has it.
    if (figure && label) {
        label->fillIn({"[x]", "[X]"}, std::to_string(*figure));
    }
}

void ClothesPanel::showStates() const {
    for (const Icon& icon : icons_) {
        if (isOpen(icon)) {
            icon.show(Look::Open);
            continue;
        }
        icon.show(Look::ForSale);
        icon.clip->field("star.starTf")->setText(std::to_string(icon.kind->priceStars));
        icon.clip->clip("star.star")
            ->gotoAndStop(canAfford(*icon.kind) ? BRIGHT_STAR_FRAME : DULL_STAR_FRAME);
    }
}

void ClothesPanel::pointerOver(const Icon& icon) {
    if (icon.look() == Look::Open) {
        icon.show(Look::OpenOver);
    } else if (icon.look() == Look::Worn) {
        icon.show(Look::WornOver);
        // The tick hides while the pointer is over a worn item, and pointerOut brings it back.
        icon.tick->setVisible(false);
    }
    if (isOpen(icon) || !canAfford(*icon.kind)) {
        sound_.menuTouch();
    }
}

void ClothesPanel::pointerOut(const Icon& icon) {
    if (icon.look() == Look::OpenOver) {
        icon.show(Look::Open);
    } else if (icon.look() == Look::WornOver) {
        icon.show(Look::Worn);
        icon.tick->setVisible(true);
    } else if (icon.look() == Look::TooDear) {
        icon.show(Look::ForSale);
    }
}

void ClothesPanel::click(const Icon& icon) {
    // The save data decides, not the icon's look, so that nothing is ever paid for twice.
    if (isOpen(icon)) {
        toggle(icon);
    } else if (icon.kind->buy(robotId_, icon.item)) {
        celebratePurchase(icon);
    } else if (icon.look() != Look::TooDear) {
        refuse(icon);
    }
}

// Kinds are compared by address, so the caller must pass the very object that ITEM_KINDS holds. A
// locked item matches nothing here, and so never reaches the purchase in click.
void ClothesPanel::clickOpenItem(const ItemKind& kind, int item) {
    for (const Icon& icon : icons_) {
        if (icon.kind == &kind && icon.item == item && isOpen(icon)) {
            toggle(icon);
        }
    }
}

void ClothesPanel::toggle(const Icon& icon) {
    // Read before the loop, which sets this icon back to Open along with the others of its kind.
    const bool putOn = icon.look() != Look::Worn && icon.look() != Look::WornOver;
    for (const Icon& other : icons_) {
        if (other.kind == icon.kind && isOpen(other)) {
            other.show(Look::Open);
            other.tick->setVisible(false);
        }
    }
    icon.show(putOn ? Look::WornOver : Look::OpenOver);
    icon.tick->setVisible(putOn);

    // One item of a kind is worn at a time. With item 1 on, a click on item 2 clears both icons,
    // marks 2 and sends 2. A second click on 2 takes it off and sends 0.
    const int worn = putOn ? icon.item : 0;
    Puppet::wear(*puppet_, *icon.kind, worn);
    Puppet::cheer(*puppet_);
    sound_.menuPress();
    dispatchEvent(ChangeClothEvent(icon.kind->changeEvent, worn));
}

void ClothesPanel::celebratePurchase(const Icon& icon) {
    showStates();
    create<UnlockAnimaPanel>(icon.clip.get(), sound_);
    // A purchase puts nothing on, so the event carries 0 for the item.
    dispatchEvent(ChangeClothEvent(ChangeClothEvent::UNLOCK, 0));
    sendSocialFeature();
}

// click comes here only if the icon does not show TooDear yet, so repeated clicks start no further
// timers while it does.
void ClothesPanel::refuse(const Icon& icon) {
    icon.show(Look::TooDear);
    // The look is checked again, as within that second the pointer may have left or the item been
    // bought. The reference to the icon holds because icons_ does not grow after the constructor.
    const auto relent = [&icon] {
        if (icon.look() == Look::TooDear) {
            icon.show(Look::ForSale);
        }
    };
    refusals_.push_back(tweens().delayedCall(REFUSAL_SECONDS, {this, relent}));
}

void ClothesPanel::destroy() {
    // A refusal still waiting would otherwise call back into a panel that has been taken down.
    for (TweenHandle& refusal : refusals_) {
        refusal.kill();
    }
    for (const Icon& icon : icons_) {
        icon.clip->removeEventListenersOf(this);
    }
    mc_->removeFromParent();
}

}  // namespace fuselo
