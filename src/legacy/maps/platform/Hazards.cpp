/*
 * Drives the floor hazards that hurt whatever is on their cells. Each counts frames while at rest,
 * then steps its stopped clips by hand, strikes during a set part of the animation and returns to
 * rest. The danger flag is up for the whole active part, not just while it strikes. Lava and
 * flowers share one way of burning a cell, while the crocodile has its own bite. Lava and
 * crocodile also raise their cell's path cost as their counts grow.
 */
#include "legacy/maps/platform/Hazards.h"

#include "foundation/RootConstants.h"
#include "foundation/devkit/Attach.h"
#include "legacy/bombs/Hits.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/GameEngine.h"
#include "legacy/items/AbstractItem.h"
#include "legacy/maps/Map.h"
#include "platform/core/Strings.h"
#include "widgets/SoundManger.h"

namespace fuselo::legacy {

namespace {

constexpr int FRAMES_PER_SECOND = RootConstants::GAME_FRAMERATE;

/// The frames of a hazard's clip on which it hurts. It is heard on the second of them.
struct Strike {
    bool covers(int frame) const { return frame >= first && frame <= last; }
    bool isHeardOn(int frame) const { return frame == first + 1; }

    int first;
    int last;
};

constexpr Strike ERUPTION{34, 77};
constexpr Strike FLOWER_BITE{12, 21};
constexpr int CROCODILE_CLOSED_FRAMES = 240;
constexpr int CROCODILE_OPEN_FRAMES = 60;
constexpr int PIRANHA_DELAY_FRAMES = 20 * FRAMES_PER_SECOND;

struct Flower {
    std::string_view name;

    /// From the plant's top-left cell.
    Cell bites;
};

// With the plant's corner at {5, 5}, the bitten cells are {4, 6}, {6, 4}, {8, 6} and {6, 8}.
constexpr std::array<Flower, 4> FLOWERS{
    {{"leftMc", {-1, 1}}, {"upMc", {1, -1}}, {"rightMc", {3, 1}}, {"downMc", {1, 3}}}};

void hitRobots(Map& map, Cell cell) {
    for (AbstractRobot* robot : map.getRobot(cell)) {
        strikeRobot(robot, nullptr);
    }
}

/// One frame of fire or teeth: it takes only the first of the cell's things, but every robot.
void burn(Map& map, Cell cell) {
    // Each step is tried only if those before it found nothing, so a box that breaks shields a
    // bomb or an item on its cell for that frame.
    if (!breakBox(map, cell, nullptr) && !setOffBombs(map, cell)) {
        if (AbstractItem* item = map.getProp(cell)) {
            item->deleProp();
        } else {
            flipSwitch(map, cell);
        }
    }
    hitRobots(map, cell);
}

// Changes the cost only on whole seconds: three seconds' worth of frames sets it to 3. After the
// count restarts, the old cost stands until the first second is up.
void costBySeconds(Map& map, Cell cell, int frames) {
    if (frames % FRAMES_PER_SECOND == 0) {
        map.setNodeCost(cell, static_cast<double>(frames) / FRAMES_PER_SECOND);
    }
}

}  // namespace

void LavaOrgan::init() {
    // A reference of its own in the grid cell, apart from the tile slot that the base class fills.
    map->getGrid(cell_).lavaOrgan = this;
    AbstractPlatForm::init();
    startEngine();
}

void LavaOrgan::setEruptDelay(double seconds) {
    // Fractions of a frame are cut off. Until this is called the field's default applies.
    delayFrames_ = static_cast<int>(seconds * FRAMES_PER_SECOND);
}

void LavaOrgan::setMc() {
    showClip(Attach::getReel("Art_LavaOrgan"));
    mc->stop();
}

void LavaOrgan::runEngine() {
    // The count goes on during the eruption, which keeps the delay test below passed until the
    // reset.
    costBySeconds(*map, cell_, ++count_);
    if (count_ < delayFrames_) {
        return;
    }
    isDanger = true;
    mc->nextFrame();
    const int frame = mc->currentFrame();
    if (ERUPTION.isHeardOn(frame)) {
        game->soundManager().createSound("lavaOpen");
    }
    // The reset is in the else branch, so the clip has to run on past frame 77 for the cycle to
    // start again.
    if (ERUPTION.covers(frame)) {
        burn(*map, cell_);
    } else if (frame == mc->totalFrames()) {
        mc->gotoAndStop(1);
        count_ = 0;
        isDanger = false;
    }
}

void Crocodile::init() {
    AbstractPlatForm::init();
    startEngine();
}

void Crocodile::setMc() {
    showClip(Attach::getReel("Art_Crocodile"));
    mc->stop();
}

int Crocodile::leavingsTime() const {
    return state_ == State::Closed ? CROCODILE_CLOSED_FRAMES - count_ : 0;
}

// Goes round Closed, Opening, Open and Closing. The closed and open states end by count, the other
// two when the mouth's clip reaches its label or its last frame.
void Crocodile::runEngine() {
    switch (state_) {
        case State::Closed:
            wait();
            break;
        case State::Opening:
            mouth_->nextFrame();
            if (mouth_->currentFrameLabel() == "openComplete") {
                enter(State::Open);
                game->soundManager().createSound("lavaOpen");
            }
            break;
        case State::Open:
            bite();
            // The bite comes before the count, so the mouth bites on exactly 60 frames.
            if (++count_ == CROCODILE_OPEN_FRAMES) {
                enter(State::Closing);
            }
            break;
        case State::Closing:
            mouth_->nextFrame();
            if (mouth_->currentFrame() == mouth_->totalFrames()) {
                enter(State::Closed);
            }
            break;
    }
}

void Crocodile::wait() {
    costBySeconds(*map, cell_, ++count_);
    if (count_ < CROCODILE_CLOSED_FRAMES) {
        mc->gotoAndStop(1);
        return;
    }
    mc->gotoAndStop(2);
    // The mouth belongs to the clip's second frame, so it is fetched after the jump there.
    mouth_ = mc->clip("mouthOpen_mc");
    mouth_->gotoAndStop(1);
    enter(State::Opening);
}

// Unlike a burn, one find does not spare the rest: bombs, item and robots are each dealt with in
// the same frame.
void Crocodile::bite() {
    setOffBombs(*map, cell_);
    if (AbstractItem* item = map->getProp(cell_)) {
        item->deleProp();
    }
    hitRobots(*map, cell_);
}

void Crocodile::enter(State state) {
    state_ = state;
    // Closed and Open share this counter, so each must begin from 0.
    count_ = 0;
    isDanger = state != State::Closed;
}

void Crocodile::dispose() {
    mouth_ = nullptr;
    AbstractPlatForm::dispose();
}

void Piranha::init() {
    mc = Attach::getReel("Art_Piranha");
    mc->setPosition(cornerOf(corner_));
    container_->addChild(mc);
    for (std::size_t i = 0; i < FLOWERS.size(); ++i) {
        flowers_[i] = mc->clip(concat("flowerMc.", FLOWERS[i].name));
        // Marks the bitten cells, not the plant's own square, as belonging to this plant.
        map->getGrid(corner_ + FLOWERS[i].bites).piranha = this;
    }
    showFlowers(1);

    // Below the lowest cell that it bites, so that it is drawn over all it reaches.
    mainContainer = game->getLayer(corner_.y + 4, RowLayer::Floor);
    mainContainer->addChild(container_);
    game->gameEngine->addEngineHandler({this, &Piranha::runEngine});
}

void Piranha::runEngine() {
    if (++count_ < PIRANHA_DELAY_FRAMES) {
        return;
    }
    isDanger = true;
    // The flowers are moved together, so the first one's frame stands for the others.
    const int frame = flowers_.front()->currentFrame() + 1;
    showFlowers(frame);
    if (FLOWER_BITE.isHeardOn(frame)) {
        game->soundManager().createSound("piranhaOpen");
    }
    if (FLOWER_BITE.covers(frame)) {
        for (const Flower& flower : FLOWERS) {
            burn(*map, corner_ + flower.bites);
        }
    } else if (frame == flowers_.front()->totalFrames()) {
        showFlowers(1);
        count_ = 0;
        isDanger = false;
    }
}

void Piranha::showFlowers(int frame) {
    for (const Ref<Clip>& flower : flowers_) {
        flower->gotoAndStop(frame);
    }
}

// Takes off the handler that init() added. The plant is no tile, so it has no stopEngine() to do
// this for it.
void Piranha::dispose() {
    if (game->gameEngine) {
        game->gameEngine->removeEngine({this, &Piranha::runEngine});
    }
    AbstractObject::dispose();
}

}  // namespace fuselo::legacy
