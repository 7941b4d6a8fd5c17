/*
 * Sends bubbles from the middle of the block to a lane start just outside it. The lane table is
 * chosen once, at construction, and S_Center's frame counter then calls blowBubble(), which moves
 * on by one lane each time.
 */
#include "engine/maps/center/S_BathroomCenter.h"

#include "engine/maps/platform/S_BubblePlatform.h"
#include "engine/maps/platform/S_BubbleView.h"
#include "engine/match/S_GameController.h"

namespace fuselo {

namespace {

// Cells are relative to the bottom-left anchor, with up as negative y. A block of three by three
// spans x 0 to 2 and y 0 to -2, so this is its middle.
constexpr Cell SPOUT{1, -1};

constexpr S_BathroomCenter::Lane SINGLE_LANES[] = {
    {Direction::UP, {1, -3}},
    {Direction::LEFT, {-1, -1}},
    {Direction::DOWN, {1, 1}},
    {Direction::RIGHT, {3, -1}},
};

constexpr S_BathroomCenter::Lane DOUBLE_LANES[] = {
    {Direction::UP, {0, -3}},    {Direction::UP, {2, -3}},    {Direction::LEFT, {-1, 0}},
    {Direction::LEFT, {-1, -2}}, {Direction::DOWN, {0, 1}},   {Direction::DOWN, {2, 1}},
    {Direction::RIGHT, {3, 0}},  {Direction::RIGHT, {3, -2}},
};

}  // namespace

std::span<const S_BathroomCenter::Lane> S_BathroomCenter::lanesOf(std::string_view kind) {
    if (kind == "double") {
        return DOUBLE_LANES;
    }
    return SINGLE_LANES;
}

void S_BathroomCenter::addDisplay() {
    showArmature("center_bathroom", {0, -45}, "play");
    S_BubbleView::preloadArt();
    repeatEvery(BUBBLE_CREATE, {this, &S_BathroomCenter::blowBubble});
}

void S_BathroomCenter::blowBubble() {
    // Steps before it reads, so the first bubble takes entry 1 of the table and entry 0 comes last
    // in the round.
    laneIndex_ = (laneIndex_ + 1) % lanes_.size();
    const Lane& lane = lanes_[laneIndex_];
    game->make<S_BubblePlatform>(game, gridCell() + SPOUT, gridCell() + lane.start, lane.direction);
}

}  // namespace fuselo
