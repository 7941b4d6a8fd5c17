#pragma once

#include <vector>

#include "foundation/robot/IBombAdder.h"
#include "legacy/gameengine/AbstractObject.h"
#include "legacy/maps/DropRule.h"

namespace fuselo {
struct PickUpClass;
}

namespace fuselo::legacy {

/// The centre piece of the magic library. Whenever it opens it marks two cells, red for a bomb and
/// blue for a pick-up, and drops those there a moment later unless a robot stands in the way.
class Spellbook : public AbstractObject, public IBombAdder, public TwoStep {
public:
    static constexpr int FLIP_DELAY = 450;

    /// With fewer free cells than this, nothing is dropped.
    static constexpr int EMPTY_NUM = 10;
    static constexpr int ITEM_COUNT = 2;

    Spellbook(Game* game, Cell cell) : AbstractObject(game), cell_(cell) {}
    void init() override;
    void dispose() override;

private:
    struct Drop {
        Cell cell;

        /// Null when nothing will fall.
        const PickUpClass* itemClass;
        Ref<Clip> sign;
    };

    void runEngine();
    void putUpSigns();
    const PickUpClass* drawClass() const;
    void drop(const Drop& drop);
    void takeDownSigns();

    const Cell cell_;
    DropRule rule_;
    bool isOpen_ = false;
    int currFrame_ = 0;
    std::vector<Drop> drops_;
};

}  // namespace fuselo::legacy
