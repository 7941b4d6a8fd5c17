/*
 * Builds a blast out of separate clips that do not loop. The arms and the centre go through
 * addPiece, which puts a clip on the match juggler and records it in pieces_, and the centre's
 * clip clears all of them away when it completes.
 */
#include "engine/bombs/BlastPicture.h"

#include <algorithm>

#include "engine/gameEngine/Effects.h"
#include "engine/match/MatchScreens.h"
#include "foundation/tool/S_GameArtAssetManager.h"

namespace fuselo {

namespace {

constexpr double PROP_SCALE = 1.2;

/// Middle pieces are stretched beyond their cell, so that no seam shows.
constexpr double MIDDLE_HEIGHT = 37;
constexpr double MIDDLE_WIDTH = 37.5;

/// A frame of the blast's art, and its offset from the corner of the cell that it burns on.
struct Piece {
    int frame;
    Point offset;
};

struct Arm {
    Direction direction;
    Piece middle;
    Piece end;
};

constexpr Arm ARMS[] = {
    {Direction::UP, {2, {-3, 19}}, {3, {-3, 17}}},
    {Direction::RIGHT, {4, {0, 14}}, {5, {-2, 14}}},
    {Direction::LEFT, {6, {2, 15}}, {7, {0, 15}}},
    {Direction::DOWN, {8, {-3, 12}}, {9, {-3, 12}}},
};

constexpr Piece CENTRE{1, {0, 16.5}};
constexpr double CENTRE_SCALE = 1.05;

}  // namespace

Ref<ReelProxy> BlastPicture::addPiece(int frame, Point position, double scale) {
    auto clip = S_GameArtAssetManager::getBlastClip(frame);
    clip->setLoop(false);
    clip->setPosition(position);
    clip->setScale(scale);
    matchJuggler().add(clip);
    addChild(clip);
    pieces_.push_back(clip);
    return clip;
}

// The direction must be one of the four in ARMS. With LEFT, distance 2 and no end, this shows
// frame 6 at the corner of cell {-2, 0}, shifted by {2, 15}.
void BlastPicture::addArm(Direction direction, int distance, bool isEnd) {
    const Arm& arm = *std::ranges::find(ARMS, direction, &Arm::direction);
    const Piece& piece = isEnd ? arm.end : arm.middle;
    const Cell step = getStep(direction);
    const auto clip = addPiece(piece.frame, cornerOf(step * distance) + piece.offset, PROP_SCALE);
    if (isEnd) {
        return;
    }
    if (step.x == 0) {
        clip->setHeight(MIDDLE_HEIGHT);
    } else {
        clip->setWidth(MIDDLE_WIDTH);
    }
}

void BlastPicture::addCentre() {
    addPiece(CENTRE.frame, CENTRE.offset, CENTRE_SCALE)
        ->addEventListener(Event::COMPLETE, {this, &BlastPicture::remove});
}

void BlastPicture::remove() {
    // The list is emptied before the loop, so a second call, such as from a bomb disposed of after
    // the centre has played, finds no clips to remove.
    for (const auto& piece : std::exchange(pieces_, {})) {
        removeClip(piece);
    }
    removeFromParent();
}

}  // namespace fuselo
