/*
 * Runs a machine that makes objects and a belt that moves them, one engine call at a time.
 * `setBeltTrack` turns a list of cells into stretches, each with its entry direction, its move per
 * frame and whether it turns. From then on `runEngine` first sees to the machine's timer, then
 * walks the stretches in track order, carrying boxes, bombs and pick-ups on all but the last,
 * where they are swallowed. Robots are pushed on every stretch, through their own mover, unless
 * their keys lead them off.
 */
#include "legacy/maps/ConveyorBelt.h"

#include <algorithm>
#include <utility>

#include "foundation/GameModel.h"
#include "foundation/data/GameMode.h"
#include "foundation/devkit/Attach.h"
#include "legacy/bombs/Bomb.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/GameEngine.h"
#include "legacy/gameengine/RobotController.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/items/AbstractItem.h"
#include "legacy/items/ItemClass.h"
#include "legacy/maps/Box.h"
#include "legacy/maps/Catalogue.h"
#include "legacy/maps/Map.h"
#include "legacy/maps/MapMaster.h"
#include "platform/core/Chance.h"

namespace fuselo::legacy {

namespace {

constexpr double PIXELS_PER_FRAME = 1;
// Each row holds the pick-up chance, the bomb chance and the bomb power. The two chances add up to
// 1, which leaves no share for the third product.
constexpr DropRule::Table ITEM_PROBS_NORMAL{{{0.55, 0.45, 1}, {0.45, 0.55, 2}, {0.4, 0.6, 3}}};

/// From the corner of the last cell.
constexpr Point VANISHING_POINT{10, 15};

/// Steps a clip with the match's frames, and takes it away on its last.
class Vanishing : public Object {
public:
    Vanishing(GameEngine* engine, Ref<Clip> clip) : engine_(engine), clip_(std::move(clip)) {
        clip_->stop();
        engine_->addBrickExplosionHandler({this, &Vanishing::step});
    }

private:
    void step() {
        clip_->nextFrame();
        if (clip_->currentFrame() == clip_->totalFrames()) {
            // The handler goes before the clip is let go, since another step would use the empty
            // `clip_`.
            engine_->removeBrickExplosionHandler({this, &Vanishing::step});
            std::exchange(clip_, nullptr)->removeFromParent();
        }
    }

    GameEngine* const engine_;
    Ref<Clip> clip_;
};

Point moveAlong(Cell way) {
    const Point vector{static_cast<double>(way.x), static_cast<double>(way.y)};
    // Scales the sum of two steps to one pixel per frame: (0, 2) becomes (0, 1), and (1, 1) at a
    // turn about (0.71, 0.71). A zero sum has no length to divide by and is returned as it is.
    return way == Cell{} ? vector : vector * (PIXELS_PER_FRAME / vector.length());
}

/// The step that the robot's keys ask for; (0, 0) for none.
Cell requestedStep(RobotController& controller) {
    for (const Direction direction : FOUR_DIRECTIONS) {
        if (controller.funcDelay == controller.moverOf(direction)) {
            return getStep(direction);
        }
    }
    return {};
}

}  // namespace

Point ConveyorBelt::Stretch::modifyOffest(Point offset, Point position) const {
    const auto limited = [](double step, int sign, double wayLeft) {
        // Multiplying by the sign lets one formula serve both directions. With sign -1, a step of
        // -0.71 and -0.3 left to go, the smaller of 0.71 and 0.3 wins and the result is -0.3. An
        // object already past the corner gets 0, so it is not pulled back.
        return sign * std::min(sign * step, std::max(sign * wayLeft, 0.0));
    };
    const Point wayLeft = cornerOf(cell) - position;
    if (turns && flow.x == 0) {
        offset.y = limited(offset.y, flow.y, wayLeft.y);
    } else if (turns) {
        offset.x = limited(offset.x, flow.x, wayLeft.x);
    }
    return offset;
}

void ConveyorBelt::init() {
    mc = makeCellArt("Art_CandyMachine");
    mc->setPosition(cornerOf(cell_));
    container_->addChild(mc);
    mainContainer = game->getLayer(cell_.y, RowLayer::Floor);
    mainContainer->addChild(container_);
    game->gameEngine->addEngineHandler({this, &ConveyorBelt::runEngine});
}

void ConveyorBelt::setBeltTrack(int number, const std::vector<Cell>& track) {
    beltId = number;
    totalFrame_ = 0;
    track_.clear();
    for (std::size_t i = 0; i < track.size(); ++i) {
        // For the track (1, 3), (1, 4), (2, 4) the middle cell is entered by (0, 1) and left by
        // (1, 0), so it turns and moves diagonally. The last cell has no successor and reuses its
        // own flow, so it never turns.
        const Cell flow = i == 0 ? getStep(Direction::DOWN) : track[i] - track[i - 1];
        const Cell nextFlow = i + 1 < track.size() ? track[i + 1] - track[i] : flow;
        track_.push_back({track[i], flow, moveAlong(flow + nextFlow), flow != nextFlow});
        map->getGrid(track[i]).conveyorBelt = this;
    }

    const bool onlyPickUps =
        GameModel::gameMode == GameMode::KILL_MODE || GameModel::gameMode == GameMode::GREEN_ZONE;
    // The default rule has a pick-up chance of 1 and a bomb chance of 0.
    drops_ = onlyPickUps ? DropRule{} : DropRule::forDifficulty(ITEM_PROBS_NORMAL);

    if (!track.empty()) {
        beltMc_ = makeCellArt("Art_ConveyorBelt_1");
        beltMc_->setPosition(layerPointOf(track.front()));
        game->getLayer(0, RowLayer::Floor)->addChild(beltMc_);
    }
}

void ConveyorBelt::runEngine() {
    if (track_.empty()) {
        return;
    }
    // An object held back by a blocked exit comes out as soon as the exit clears, and the count
    // starts again. The flag can hold only one, so turns missed during a long block do not add up.
    if (isCreationWaiting_ && isExitClear()) {
        createRandomItem();
        isCreationWaiting_ = false;
        totalFrame_ = 0;
    }
    if (++totalFrame_ == BUILD_DELAY) {
        totalFrame_ = 0;
        isCreationWaiting_ = !isExitClear();
        if (!isCreationWaiting_) {
            createRandomItem();
        }
    }

    // What crosses into the next cell is moved again there, in the same frame.
    for (const Stretch& stretch : track_) {
        if (&stretch == &track_.back()) {
            swallow(stretch);
        } else {
            carry(stretch);
        }
        // `getRobot` returns a copy of the list, so a robot that changes cell during the loop does
        // not upset it.
        for (AbstractRobot* robot : map->getRobot(stretch.cell)) {
            carryRobot(stretch, *robot);
        }
    }
}

bool ConveyorBelt::isExitClear() const {
    // Only robots and bombs hold the machine back; a box or a pick-up on the exit does not.
    return map->getRobot(exitPoint()).empty() && map->getBomb(exitPoint()).empty();
}

void ConveyorBelt::createRandomItem() {
    if (Map::isOutOfScene(exitPoint())) {
        return;
    }
    switch (drops_.draw()) {
        case DropRule::Product::PickUp:
            if (!game->mapPropArr.empty()) {
                makeItem(game, *pickAtRandom(game->mapPropArr), exitPoint());
            }
            break;
        case DropRule::Product::Bomb: {
            // The frames a bomb needs for the whole track at one pixel each: ten cells of 30
            // pixels would take 300. The fuse is a random share of that.
            const double rideFrames = track_.size() * GameConfig::GRID_SIZE / PIXELS_PER_FRAME;
            Bomb* bomb = game->make<Bomb>(game, this, exitPoint());
            bomb->setBlastTime(static_cast<int>(randomReal() * rideFrames));
            bomb->setBombPower(drops_.bombPower);
            break;
        }
        case DropRule::Product::Other:
            game->mapMaster->buildRanUnFixBox(exitPoint());
            break;
    }
}

void ConveyorBelt::carry(const Stretch& stretch) {
    const auto shift = [&stretch](AbstractObject& object, Point offset) {
        offset = stretch.modifyOffest(offset, object.position());
        object.setPosition(object.position() + offset);
        return offset;
    };
    if (Box* box = map->getBox(stretch.cell)) {
        // The position changes first, because `updateBoxPos` compares the cell the box has reached
        // with the one it is registered on.
        shift(*box, stretch.move);
        box->updateBoxPos();
        box->resetDisplay();
    }

    // The bombs of one cell share their correction.
    Point bombMove = stretch.move;
    for (Bomb* bomb : std::vector(map->getBomb(stretch.cell))) {
        bombMove = shift(*bomb, bombMove);
        bomb->updateBombPos();
        bomb->resetDisplay();
    }
    if (AbstractItem* item = map->getProp(stretch.cell)) {
        shift(*item, stretch.move);
        item->updateItemPos();
        item->resetDisplay();
    }
}

void ConveyorBelt::swallow(const Stretch& stretch) {
    if (Box* box = map->getBox(stretch.cell)) {
        // The map forgets the box before the dispose, so the cell does not keep a pointer to a
        // disposed object. The pick-up below follows the same order.
        map->deleBox(stretch.cell);
        box->dispose();
        addDisappearAni(stretch);
    }
    for (Bomb* bomb : std::vector(map->getBomb(stretch.cell))) {
        bomb->disappear();
        addDisappearAni(stretch);
    }
    if (AbstractItem* item = map->getProp(stretch.cell)) {
        map->deleProp(stretch.cell);
        item->dispose();
        addDisappearAni(stretch);
    }
}

void ConveyorBelt::carryRobot(const Stretch& stretch, AbstractRobot& robot) {
    // A robot can always walk off the belt: across it, or in any direction at a turn.
    const Cell step = requestedStep(*robot.controller);
    // The dot product is 0 for a step at right angles to the flow. On a belt flowing (0, 1), a
    // step of (1, 0) gives 0 and frees the robot, while (0, -1) gives -1 and it is still carried.
    // Standing still also gives 0, hence the separate test for a step.
    const bool isAcross = step.x * stretch.flow.x + step.y * stretch.flow.y == 0;
    if (step != Cell{} && (stretch.turns || isAcross)) {
        return;
    }
    const Point offset = stretch.modifyOffest(stretch.move, robot.view->position());
    HitMove& mover = robot.controller->hitMove;
    if (offset.x != 0) {
        mover.move(offset.x > 0 ? Direction::RIGHT : Direction::LEFT, offset.x);
    }
    if (offset.y != 0) {
        mover.move(offset.y > 0 ? Direction::DOWN : Direction::UP, offset.y);
    }
}

void ConveyorBelt::addDisappearAni(const Stretch& stretch) {
    const Ref<Clip> clip = Attach::getReel("Art_Prop_Disappear");
    // The angle is in radians: 0 for a flow to the right, half of pi for one down the screen.
    clip->setRotation(std::atan2(stretch.flow.y, stretch.flow.x));
    clip->setPosition(layerPointOf(stretch.cell) + VANISHING_POINT);
    game->getLayer(stretch.cell.y, RowLayer::Floor)->addChild(clip);
    game->make<Vanishing>(game->gameEngine, clip);
}

void ConveyorBelt::dispose() {
    // With no track left, `runEngine` returns at its first check.
    track_.clear();
    beltMc_ = nullptr;
    AbstractObject::dispose();
}

}  // namespace fuselo::legacy
