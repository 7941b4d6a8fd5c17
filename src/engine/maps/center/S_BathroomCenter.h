#pragma once

#include <span>

#include "engine/maps/center/S_Center.h"
#include "foundation/data/Direction.h"

namespace fuselo {

/// Blows a bubble every five seconds, down each of its lanes in turn.
class S_BathroomCenter : public S_Center {
public:
    static constexpr int BUBBLE_CREATE = 200;

    struct Lane {
        Direction direction;

        /// Where the bubble begins to drift, as seen from the anchor cell.
        Cell start;
    };

    /// "double" has two lanes on each side of the block; anything else one, in its middle.
    static std::span<const Lane> lanesOf(std::string_view kind);

    S_BathroomCenter(S_GameController* game, Cell anchor, std::string_view lanes)
        : S_Center(game, anchor), lanes_(lanesOf(lanes)) {}

private:
    void addDisplay() override;
    void blowBubble();

    std::span<const Lane> lanes_;
    std::size_t laneIndex_ = 0;
};

}  // namespace fuselo
