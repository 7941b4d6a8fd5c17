#pragma once

#include <vector>

#include "foundation/IDestroyable.h"
#include "platform/display/Clip.h"
#include "platform/tween/Tween.h"
#include "ui/unlockCloth/Outfit.h"

namespace fuselo {

class SoundManger;

/// The nine items of one robot. A click on an open item puts it on the puppet or takes it off; a
/// click on a locked one buys it at once, if the stars suffice. The panel starts with the puppet
/// undressed, and tells its host of every change by a `ChangeClothEvent`.
class ClothesPanel : public EventDispatcher, public IDestroyable {
public:
    ClothesPanel(Container* parent, int robotId, Ref<Clip> puppet, SoundManger& sound)
        : ClothesPanel("Art_clothPanel_", parent, robotId, std::move(puppet), sound) {}

    /// Still there after `destroy`, so that a host can fade it out.
    const Ref<Clip>& mc() const { return mc_; }

    double x() const { return mc_->x(); }
    double y() const { return mc_->y(); }
    void setX(double x) { mc_->setX(x); }
    void setY(double y) { mc_->setY(y); }
    void setVisible(bool visible) { mc_->setVisible(visible); }

    /// Each acts as a player's click on that item, but never on a locked one: nothing is bought.
    void clickCloth(int item) { clickOpenItem(CLOTH, item); }
    void clickHat(int item) { clickOpenItem(HAT, item); }
    void clickExp(int item) { clickOpenItem(EXPRESSION, item); }

    void destroy() override;

protected:
    ClothesPanel(std::string_view symbolPrefix, Container* parent, int robotId, Ref<Clip> puppet,
                 SoundManger& sound);

private:
    /// The frames of an icon.
    enum class Look { Open = 1, OpenOver, Worn, WornOver, ForSale, TooDear };

    struct Icon {
        Look look() const { return static_cast<Look>(clip->currentFrame()); }
        void show(Look next) const { clip->gotoAndStop(static_cast<int>(next)); }

        const ItemKind* kind;
        int item;
        Ref<Clip> clip;
        Ref<Clip> tick;
    };

    void addIcon(const ItemKind& kind, int item);
    void fillInfoText(const Clip& icon) const;
    void showStates() const;
    bool isOpen(const Icon& icon) const { return icon.kind->isOpen(robotId_, icon.item); }

    void pointerOver(const Icon& icon);
    static void pointerOut(const Icon& icon);
    void click(const Icon& icon);
    void clickOpenItem(const ItemKind& kind, int item);
    void toggle(const Icon& icon);
    void celebratePurchase(const Icon& icon);
    void refuse(const Icon& icon);

    int robotId_;
    Ref<Clip> puppet_;
    SoundManger& sound_;
    Ref<Clip> mc_;
    std::vector<Icon> icons_;
    std::vector<TweenHandle> refusals_;
};

/// The same panel in the layout of the dress-up screen between levels.
class InGameClothesPanel : public ClothesPanel {
public:
    InGameClothesPanel(Container* parent, int robotId, Ref<Clip> puppet, SoundManger& sound)
        : ClothesPanel("Art_clothPanel2_", parent, robotId, std::move(puppet), sound) {}

    void clickClothButton(int item) { clickCloth(item); }
    void clickHatButton(int item) { clickHat(item); }
    void clickExpressionButton(int item) { clickExp(item); }
};

}  // namespace fuselo
