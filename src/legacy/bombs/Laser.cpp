/*
 * Runs one laser shot from trigger to release. `init` hangs the beam in the shooter's container
 * and adds a command chain to the shooter, whose first command calls `shoot` and leaves a second
 * one to count the lingering frames. `shoot` walks the cells, deals the hits and counts the free
 * cells, from which `drawBeam` builds the picture. When the count is up, `end` removes the beam
 * and tells the gun that the press is finished.
 */
#include "legacy/bombs/Laser.h"

#include "foundation/devkit/Attach.h"
#include "foundation/robot/CommandChain.h"
#include "legacy/commands/AbstractCommand.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/items/weapons/Guns.h"
#include "legacy/maps/Map.h"
#include "widgets/SoundManger.h"

namespace fuselo::legacy {

namespace {

constexpr int LINGER_FRAMES = 10;

/// One pixel less than a piece is long, so that no seam shows.
constexpr double PIECE_SPACING = 29;

/// Frames of "laserCartoon".
struct BeamFrames {
    int start;
    int middle;
    int end;
};

constexpr BeamFrames framesOf(Direction direction) {
    switch (direction) {
        case Direction::RIGHT:
            return {1, 2, 3};
        case Direction::LEFT:
            return {10, 11, 12};
        case Direction::UP:
            return {9, 8, 7};
        default:
            return {6, 5, 4};
    }
}

/// Boxes, bombs and tram cars stop the beam; tiles, however solid, do not.
bool stopsBeam(const Map& map, Cell cell) {
    return map.getBox(cell) || !map.getBomb(cell).empty() || map.getTramcar(cell);
}

Ref<Clip> addPiece(Container& parent, int frame, Point position) {
    Ref<Clip> piece = Attach::getReel("laserCartoon");
    piece->gotoAndStop(frame);
    piece->setPosition(position);
    parent.addChild(piece);
    return piece;
}

class LaserEndCommand : public AbstractCommand {
public:
    explicit LaserEndCommand(Laser* laser) : laser_(laser) {}
    std::string_view name() const override { return "LaserEndCommand"; }

    void execute() override {
        // Compares the count before raising it: ten runs pass with 0 to 9, and the eleventh ends
        // the beam.
        if (runs_++ >= LINGER_FRAMES) {
            laser_->end();
        }
    }

private:
    Laser* laser_;
    int runs_ = 0;
};

class ShootLaserCommand : public AbstractCommand {
public:
    explicit ShootLaserCommand(Laser* laser) : laser_(laser) {}
    std::string_view name() const override { return "ShootLaserCommand"; }

    void execute() override {
        // The successor is added first, while this command can still reach its chain.
        chain()->addCommand(laser_->game->make<LaserEndCommand>(laser_));
        dispose();
        laser_->shoot();
    }

private:
    Laser* laser_;
};

class LaserPlayCommandChain : public CommandChain {
public:
    explicit LaserPlayCommandChain(Laser* laser) {
        addCommand(laser->game->make<ShootLaserCommand>(laser));
    }
    std::string_view name() const override { return "LaserPlayCommandChain"; }
};

}  // namespace

Laser::Laser(Game* game, LaserGunProp* gun)
    : AbstractBomb(game, gun->robot), lasergun(gun), robot(gun->robot), direct(gun->laserDirect) {}

void Laser::init() {
    Container& figure = *robot->view->container();
    container_->setPosition(lasergun->laserPos());
    // Index 0 puts an upward beam behind the rest of the figure; the others go in front.
    figure.addChildAt(container_, getDir(direct) == Direction::UP ? 0 : figure.numChildren());
    playChain_ = game->make<LaserPlayCommandChain>(this);
    robot->inEngineArr->addCommand(playChain_);
    game->soundManager().createSound("useLaserShoot");
}

double Laser::xPos() const {
    // The container lies inside the shooter's, so its own coordinates are relative and the
    // shooter's position is added.
    return container_->x() + robot->view->xPos();
}

double Laser::yPos() const {
    return container_->y() + robot->view->yPos();
}

void Laser::shoot() {
    const Cell first = robot->view->cell();
    int freeCells = 0;
    bool blocked = false;
    // Starts on the shooter's own cell. With the shooter in column 3, column 4 free and a box in
    // 5, `freeCells` ends at 2 and `blocked` is true.
    for (Cell cell = first; !blocked && !Map::isOutOfScene(cell); cell = cell + direct) {
        // Decided before the hits, so a box that `hitItem` removes still stops this beam.
        blocked = stopsBeam(*map, cell) && map->getRobot(cell).empty();
        if (!blocked) {
            ++freeCells;
            hitRobotUnderPoint(cell, false);
        }
        // Runs for the blocking cell too, whereas robots are hit on free cells only.
        hitItem(cell);
    }
    drawBeam(freeCells, blocked);
}

double Laser::lengthToFarEdgeOf(Cell cell) const {
    const Point toMiddle = cornerOf(cell) + Point{HALF_CELL, HALF_CELL} - position();
    // Projects the way to the cell's middle onto the beam, adds half a cell to reach the far edge
    // and takes off the start piece. With 35 to the middle, a half cell of 15 and `startWid` 6,
    // that is 44.
    return toMiddle.x * direct.x + toMiddle.y * direct.y + HALF_CELL - startWid;
}

void Laser::drawBeam(int freeCells, bool blocked) {
    const BeamFrames frames = framesOf(getDir(direct));
    const Point step = toPoint(direct);
    const bool across = direct.x != 0;
    const Ref<Clip> start = addPiece(*container_, frames.start, {});
    // With nothing free beyond the shooter's cell there is no room for a middle, so the end piece
    // directly follows the start.
    if (blocked && freeCells <= 1) {
        addPiece(*container_, frames.end, step * startWid);
        return;
    }

    const auto middle = create<Container>();
    container_->addChild(middle);
    const double startLength = across ? start->width() : start->height();
    for (int i = 0; i < freeCells; ++i) {
        // With a start piece 10 long, the pieces lie at 10, 39, 68 and so on.
        addPiece(*middle, frames.middle, step * (startLength + i * PIECE_SPACING));
    }
    // A beam that leaves the scene needs neither a fitted length nor an end piece.
    if (!blocked) {
        return;
    }
    const double length = lengthToFarEdgeOf(robot->view->cell() + direct * (freeCells - 1));
    // The row of pieces only roughly matches the free cells, so the whole container is sized to
    // end at the far edge of the last one.
    if (across) {
        middle->setWidth(length);
    } else {
        middle->setHeight(length);
    }
    // Adds back the `startWid` that the length leaves out: 44 + 6 puts the end piece at 50, on the
    // cell's edge.
    addPiece(*container_, frames.end, step * (length + startWid));
}

void Laser::end() {
    dispose();
    lasergun->finishPress();
}

void Laser::dispose() {
    // Chains of this kind share one name, so the one found is compared with our own before it is
    // removed. `playChain_` is set in `init`, which must have run before.
    if (CommandChain* holder = playChain_->chain();
        holder && holder->getCommandByName(playChain_->name()) == playChain_) {
        holder->removeCommand(playChain_);
    }
    AbstractBomb::dispose();
}

}  // namespace fuselo::legacy
