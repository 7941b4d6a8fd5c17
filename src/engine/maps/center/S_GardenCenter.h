#pragma once

#include <vector>

#include "engine/maps/center/S_Center.h"

namespace fuselo {

class AnimationEvent;

/// A flower that opens every ten seconds and throws two props, as far apart as it can.
class S_GardenCenter : public S_Center {
public:
    static constexpr int ACTIVE_GAP = 400;

    /// With fewer free cells than these it throws nothing.
    static constexpr int MIN_NUM = 10;
    static constexpr int ITEM_COUNT = 2;

    using S_Center::S_Center;

    /// Picks the landing cells: in different quarters of the arena where there is a choice, and
    /// never next to each other.
    static std::vector<Cell> chooseTargets(const std::vector<Cell>& freeCells);

private:
    void addDisplay() override;
    void open();
    void flowerMoved(AnimationEvent& event);
    void throwProps();

    Ref<Armature> flower_;
    Ref<Armature> effect_;
};

}  // namespace fuselo
