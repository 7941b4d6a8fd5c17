#pragma once

#include <string>

#include "foundation/data/Direction.h"
#include "legacy/items/AbstractItem.h"

namespace fuselo::legacy {

class AbstractCommand;

/// A pick-up that takes over its robot's bomb key. A press freezes the robot, shows a play clip
/// and starts a play command, which deals the effect and ends with `finishPress`. A mode's default
/// weapon is equipped again after its `dispose`.
class AbstractWeapon : public AbstractItem {
public:
    using AbstractItem::AbstractItem;

    void init() override;
    void changeStage(AbstractRobot* taker) override;
    void dispose() override;

    /// Such a weapon shows no counter and is never given back after a death.
    void setIsDefaultWeapon(bool isDefault);

    /// Freeze and release the holder. In the speed mode it goes on walking.
    virtual void robotMoveStop();
    void robotMoveStart();

    /// Releases the holder and, if the uses are spent, takes the weapon from it. A holder that the
    /// press has killed stays as it is until its revival.
    void finishPress();

    /// Two steps of that: the play clip and command go; a spent weapon goes.
    void endPlay();
    void countWeapon();

    virtual Ref<Clip> createWeaponPlay();
    void removeWeaponPlay();

    /// Builds the hand clip for the holder's figure and facing.
    void updateWeaponDisplay();
    void updateWeaponTimes();
    const Ref<Clip>& weaponTimesMc() const { return weaponTimesMc_; }

    virtual void changeUseNum();
    void initUseNum() { currentUseNum = 0; }
    bool isSpent() const { return currentUseNum >= totalUseNum; }

    AbstractRobot* robot = nullptr;

    /// The farthest and the nearest distance, in cells, from which computer robots attack.
    int weaponRange = 0;
    int shotDistance = 1;

    /// Of its projectiles, in pixels a frame.
    int shootSpeed = 0;
    int totalUseNum = 0;
    int currentUseNum = 0;

    /// The clip of the press under way.
    Ref<Clip> weaponPlay;

protected:
    struct Values {
        /// What the names of its hand and play clips begin with.
        std::string_view name;
        std::string_view sound;
        int counterIcon = 1;
        int range = 0;
        int speed = 0;
        int uses = 2;
    };

    /// Where the play clip stands in the holder's container.
    struct PlayPositions {
        Point left;
        Point right;
        Point up;
        Point down;
    };

    virtual void initWeapon() = 0;
    virtual void initPlayPos() {}
    void setValues(const Values& values);

    virtual void bombDown() = 0;
    virtual void bombUp() {}
    virtual void addWeaponProp();

    /// A living holder, and no press under way.
    bool acceptsPress() const;

    /// The usual press: freezes the holder, shows the play clip, spends a use, starts the command.
    void press(AbstractCommand* command);

    /// The same without spending a use.
    void startPlay(AbstractCommand* command);

    /// Whether the play clip starts behind the figure.
    virtual bool playsBehind(Direction facing) const;
    virtual Point playPosition(Direction facing) const;

    void freezeHolder(bool hideHand);
    virtual bool locksBombKey() const { return true; }
    void showCount(std::string_view text);

    std::string weaponName_;
    PlayPositions playPos_;

private:
    void setWeaponTimesMc();
    bool isHolderAlive() const;
    void showInContainer(const Ref<Clip>& clip, bool behind);
    void hideEndedPlay();

    std::string weaponSound_;
    int showWeaponMcNum_ = 1;
    bool isDefaultWeapon_ = false;
    Ref<Clip> weaponMc_;
    Ref<Clip> weaponTimesMc_;
    AbstractCommand* weaponPlayCommand_ = nullptr;
};

}  // namespace fuselo::legacy
