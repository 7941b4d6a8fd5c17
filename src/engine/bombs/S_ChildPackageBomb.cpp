/*
 * Sends a bomb spinning and hopping in one direction until it hits something, then blasts the four
 * neighbouring cells. fly runs as the bomb handler, and burst replaces it with ended, which waits
 * before it disposes of everything. container_ holds the real position; the hops and the spin move
 * only body_ inside it and so do not affect the cell. marked_ lists the cells whose fire flag has
 * to be taken back, first along the path and later around the burst.
 */
#include "engine/bombs/S_ChildPackageBomb.h"

#include "engine/bombs/BlastPicture.h"
#include "engine/gameEngine/Effects.h"
#include "engine/maps/S_Map.h"
#include "engine/match/S_GameController.h"

namespace fuselo {

namespace {

constexpr int FLY_SPEED = 7;
constexpr double START_SPIN = PI / 4;
constexpr double SPIN_DECAY = 1.01;
constexpr int CELLS_MARKED_AHEAD = 4;
constexpr int MARK_FRAMES = 30;

constexpr Point BODY_POSITION{15, 30};
constexpr double BODY_LEAD = 5;
constexpr Point BODY_PIVOT{16, 35};
constexpr Point PART_POSITION{15, 15};
constexpr Point SMOKE_OFFSET{15, 40};

struct Bounce {
    double height;
    double upSeconds;
    double downSeconds;
};

constexpr Bounce BOUNCES[] = {{40, 0.3, 0.2}, {20, 0.1, 0.1}, {20, 0.1, 0.1}};

}  // namespace

S_ChildPackageBomb::S_ChildPackageBomb(S_GameController* game, IBombAdder* owner, Cell cell,
                                       Direction direction)
    : S_AbstractBomb(game, owner),
      direction_(direction),
      hitMove_(*this),
      rotationStep_(direction == Direction::UP || direction == Direction::RIGHT ? START_SPIN
                                                                                : -START_SPIN) {
    xN_ = cell.x;
    yN_ = cell.y;
    container_->setPosition(cornerOf(cell));
}

void S_ChildPackageBomb::init() {
    buildBody();
    showLit(*game, container_);
    showSmoke(*game, position() + SMOKE_OFFSET, direction_);
    hop();
    game->gameEngine->addBombHandler({this, &S_ChildPackageBomb::fly});
}

double S_ChildPackageBomb::xPos() const {
    return container_->x();
}

double S_ChildPackageBomb::yPos() const {
    return container_->y();
}

void S_ChildPackageBomb::setXPos(double x) {
    container_->setX(x);
}

void S_ChildPackageBomb::setYPos(double y) {
    container_->setY(y);
}

void S_ChildPackageBomb::buildBody() {
    body_ = create<SpriteProxy>();
    fuse_ = startInnerClip("leader_animation_part");
    for (const auto& part : {makeImage("package_bomb_part"), Ref<DisplayObject>(fuse_)}) {
        part->setPosition(PART_POSITION);
        body_->addChild(part);
    }
    // The body sits five pixels forward, except to the right: LEFT puts it at {10, 30}, RIGHT at
    // {15, 30}.
    const double lead = direction_ == Direction::RIGHT ? 0 : BODY_LEAD;
    body_->setPosition(BODY_POSITION + toPoint(getStep(direction_)) * lead);
    body_->setPivotX(BODY_PIVOT.x);
    body_->setPivotY(BODY_PIVOT.y);
    container_->addChild(body_);
}

void S_ChildPackageBomb::hop() {
    Tween hops(body_, 0);
    for (const auto& [height, upSeconds, downSeconds] : BOUNCES) {
        hops.then(Tween(body_, upSeconds).by(Accessor::y(), -height).ease(Ease::CubicOut));
        hops.then(Tween(body_, downSeconds).by(Accessor::y(), height).ease(Ease::Linear));
    }
    actionTween_ = hops.start();
}

void S_ChildPackageBomb::fly() {
    body_->setRotation(body_->rotation() + rotationStep_);
    // The spin loses about one percent a frame, so after 70 frames it is down to nearly half.
    rotationStep_ /= SPIN_DECAY;

    const Cell before = cell();
    const Cell step = getStep(direction_);
    hitMove_.move(direction_, FLY_SPEED * (step.x + step.y));
    if (hitMove_.hasHit || hitMove_.hasHitRobot) {
        burst();
    } else if (cell() != before) {
        // Marks are renewed only on entering another cell, so none are set while the bomb is still
        // in its first one.
        markDanger();
    }
}

void S_ChildPackageBomb::markDanger() {
    clearMarks();
    for (int ahead = 0; ahead <= CELLS_MARKED_AHEAD; ++ahead) {
        const Cell threatened = cell() + getStep(direction_) * ahead;
        // Flying right from {3, 1} with a box on {6, 1} marks {3, 1} to {5, 1}. With nothing in
        // the way it is five cells, the bomb's own included.
        if (S_Map::isOutOfScene(threatened) || map->getBox(threatened)) {
            break;
        }
        map->setFire(threatened, true);
        marked_.push_back(threatened);
    }
}

void S_ChildPackageBomb::clearMarks() {
    for (const Cell marked : std::exchange(marked_, {})) {
        map->setFire(marked, false);
    }
}

void S_ChildPackageBomb::burst() {
    clearMarks();
    removeBody();
    playSound("bomb");

    const auto picture = create<BlastPicture>();
    container_->addChild(picture);
    for (const Direction arm : FOUR_DIRECTIONS) {
        const Cell neighbour = cell() + getStep(arm);
        // Asked before hitItem, so that fire also shows on a box which that hit then breaks.
        if (burns(neighbour)) {
            picture->addArm(arm, 1, true);
            map->setFire(neighbour, true);
            marked_.push_back(neighbour);
        }
        hitItem(neighbour);
        hitRobotUnderPoint(neighbour);
    }
    picture->addCentre();
    marked_.push_back(cell());
    game->gameEngine->addBlastHandler({this, &S_ChildPackageBomb::ended});
}

void S_ChildPackageBomb::removeBody() {
    game->gameEngine->removeBombHandler({this, &S_ChildPackageBomb::fly});
    actionTween_.kill();
    removeClip(fuse_);
    body_->removeFromParent();
}

void S_ChildPackageBomb::ended() {
    // The value before the increment is compared, so 31 calls pass and the 32nd disposes. The
    // container has to stay that long because it carries the blast picture.
    if (continueTime_++ > MARK_FRAMES) {
        dispose();
    }
}

void S_ChildPackageBomb::dispose() {
    game->gameEngine->removeBlastHandler({this, &S_ChildPackageBomb::ended});
    clearMarks();
    // After a burst this runs for the second time; for a bomb still in flight it is what stops the
    // handler and the hops.
    removeBody();
    container_->removeFromParent();
}

}  // namespace fuselo
