/*
 * Plays one lightning strike against a frame counter that `execute` advances once a call. The
 * warning appears at 1, the bolt is rasterised from 2 to 39, shown at 40, and strikes whoever is
 * in the cell from then until 80, when the command disposes of itself. The warning overlaps the
 * bolt: it ends at 48, and only then are the cell's box, bombs and pick-up dealt with. Preparing
 * and showing share one clip, and all strikes share one rasterising budget.
 */
#include "engine/commands/weapon/S_LighteningGridCommand.h"

#include "engine/bombs/CellDamage.h"
#include "engine/commands/S_HVDirection.h"
#include "engine/commands/S_TryToKillCommand.h"
#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/maps/S_Map.h"
#include "engine/match/MatchScreens.h"
#include "engine/match/S_GameController.h"
#include "foundation/tool/Rasteriser.h"
#include "platform/host/Host.h"

namespace fuselo {

namespace {

constexpr int WARNING_START_FRAME = 1;
constexpr int WARNING_END_FRAME = 48;
constexpr int BOLT_START_FRAME = 40;
constexpr int BOLT_END_FRAME = 80;

constexpr double BOLT_THICKNESS = 0.7;
constexpr int SHAKE_FRAMES = 30;
constexpr double SHAKE_PIXELS = 10;

/// At most this many of the bolts' frames are rasterised in one frame of the game, by all strikes
/// together. Six bolts of eight frames take the first 24 frames of the warning.
constexpr int BOLT_FRAMES_PER_TURN = 2;

/// How many bolt frames the present frame of the game has rasterised.
struct PreparingTurn {
    // No frame has been counted yet, so the first strike to ask starts a new turn.
    std::int64_t frame = -1;
    int prepared = 0;
};

/// Stretches and turns the bolt, which shows the frame it starts on, from one cell to the other.
void aim(ReelProxy& bolt, Cell from, Cell target) {
    const Rect size = bolt.localBounds();
    const Point way = cornerOf(target - from);
    // The pivot is the bolt's middle, which is put halfway between the two cell centres, so
    // scaling and turning keep both ends in place.
    bolt.setPivotX(size.width / 2);
    bolt.setPivotY(size.height / 2);
    bolt.setPosition(cornerOf(from) + Point{HALF_CELL, HALF_CELL} + way * 0.5);
    bolt.setScaleX(BOLT_THICKNESS);
    // The unscaled bolt is `size.height` long; this makes it as long as the way between the cells.
    bolt.setScaleY(way.length() / size.height);
    // The bolt is drawn upright. A target one cell right and one down gives -atan(1), a turn of
    // -45 degrees; one up and left gives the same, as a line has no front. In the same row there
    // is no y to divide by, hence the fixed quarter turn.
    bolt.setRotation(way.y == 0 ? PI / 2 : -std::atan(way.x / way.y));
}

}  // namespace

S_LighteningGridCommand::S_LighteningGridCommand(S_AbstractRobot* owner, Cell from, Cell target)
    : robot_(owner), from_(from), target_(target) {
    // Registered with the engine and not in the robot's chain, so the strike does not end with the
    // robot's own commands.
    robot_->game->gameEngine->addEngineHandler({this, &S_LighteningGridCommand::execute});
}

void S_LighteningGridCommand::execute() {
    switch (++currentTime_) {
        case WARNING_START_FRAME:
            showWarning();
            break;
        case BOLT_START_FRAME:
            showBolt();
            break;
        case WARNING_END_FRAME:
            endWarning();
            break;
        default:
            break;
    }
    if (currentTime_ > WARNING_START_FRAME && currentTime_ < BOLT_START_FRAME) {
        prepareBolt();
    }
    if (currentTime_ >= BOLT_START_FRAME) {
        // Looked up anew each frame, so a robot that walks in while the bolt lasts is struck too.
        for (S_AbstractRobot* victim : robot_->map()->getRobot(target_)) {
            strikeRobot(victim, robot_, KillCredit::ThroughArmour);
        }
    }
    if (currentTime_ >= BOLT_END_FRAME) {
        dispose();
    }
}

void S_LighteningGridCommand::showWarning() {
    lighteningPot_ = startClip("lightening_point", 1);
    lighteningPot_->setPosition(cornerOf(target_) + Point{HALF_CELL, GameConfig::GRID_SIZE});
    robot_->game->view->addDisplay(lighteningPot_);
    robot_->map()->setFire(target_, true);
}

void S_LighteningGridCommand::endWarning() {
    S_Map& map = *robot_->map();
    map.setFire(target_, false);
    removeClip(lighteningPot_);
    hitBox(map, target_, Direction::UP, robot_);
    setOffBombs(map, target_);
    smashProp(map, target_);
}

const Ref<ReelProxy>& S_LighteningGridCommand::bolt() {
    // The clip joins the juggler only in `showBolt`, so until then it stays on the frame by which
    // `aim` measured it.
    if (!lighteningLine_) {
        lighteningLine_ = makeClip("lightening_line", 1);
        aim(*lighteningLine_, from_, target_);
    }
    return lighteningLine_;
}

void S_LighteningGridCommand::prepareBolt() {
    const ReelProxy& line = *bolt();
    PreparingTurn& turn = perRun<PreparingTurn>();
    // The first strike to run in a new frame of the game resets the shared count. Whichever
    // strikes run first use it up, so a bolt of eight frames that gets both places each time is
    // ready in four turns, and the others wait.
    if (const std::int64_t frame = theHost().frameCount(); turn.frame != frame) {
        turn = {frame, 0};
    }
    for (; preparedFrames_ < line.totalFrames() && turn.prepared < BOLT_FRAMES_PER_TURN;
         ++preparedFrames_, ++turn.prepared) {
        // Rasterised for the clip's present matrix, so the bolt must already be aimed, as `bolt`
        // sees to.
        prepareForMatch(*line.textureAt(preparedFrames_), line.matrix());
    }
}

void S_LighteningGridCommand::showBolt() {
    IGame& view = *robot_->game->view;
    view.screenShock(SHAKE_FRAMES, S_HVDirection::VERTICAL, SHAKE_PIXELS);

    const Ref<ReelProxy>& line = bolt();
    matchJuggler().add(line);
    view.addDisplay(line);
}

void S_LighteningGridCommand::release() {
    robot_->game->gameEngine->removeEngine({this, &S_LighteningGridCommand::execute});
    removeClip(lighteningPot_);
    removeClip(lighteningLine_);
}

}  // namespace fuselo
