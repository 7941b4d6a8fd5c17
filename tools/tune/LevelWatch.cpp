/*
 * Plays one level frame by frame and turns what the computer robots do into counts and remarks.
 * After each frame the blast watch gathers the bombs that have newly blown, then a watcher for
 * each robot reads that list and compares the robot's cell and life with those of the frame
 * before. The watchers share one set of figures by reference. The outcome of the level as a whole
 * is filled in once the game is over.
 */
#include "LevelWatch.h"

#include <algorithm>
#include <set>

#include "engine/bombs/S_Bomb.h"
#include "engine/gameEngine/GridGeometry.h"
#include "foundation/ai/CellLines.h"
#include "foundation/data/GameMode.h"
#include "platform/core/Strings.h"

namespace fuselo::tune {

namespace {

constexpr int FRAMES_PER_SECOND = 40;
constexpr int CORNER_CELLS = 3;
constexpr int LEAVING_FRAMES = 20 * FRAMES_PER_SECOND;
constexpr int STALL_FRAMES = 15 * FRAMES_PER_SECOND;
constexpr int PICTURE_FRAMES = 3 * FRAMES_PER_SECOND;

/// The bombs that have blown since the last look.
class BlastWatch {
public:
    void look(const S_Map& map) {
        fresh.clear();
        for (int x = 0; x < GameConfig::MAP_WIDTH; ++x) {
            for (int y = 0; y < GameConfig::MAP_HEIGHT; ++y) {
                if (map.getFire({x, y})) {
                    // The insert reports true only for a bomb not met before, so a cell still
                    // burning at the next look does not yield the same bomb again.
                    std::ranges::copy_if(
                        S_Bomb::allOn(map, {x, y}), std::back_inserter(fresh),
                        [this](S_Bomb* bomb) { return seen_.insert(bomb).second; });
                }
            }
        }
    }

    std::vector<S_Bomb*> fresh;

private:
    std::set<const S_Bomb*> seen_;
};

/// Follows one computer robot through a level and enters what it sees in the figures.
class RobotWatch {
public:
    RobotWatch(S_AbstractPlayer& player, Figures& figures)
        : robot_(*player.robot), figures_(figures), corner_(player.robotPos), cell_(corner_) {}

    void look(int frame, const BlastWatch& blasts) {
        frame_ = frame;
        const bool wasAlive = std::exchange(isAlive_, !robot_.isDead() && !robot_.isDisposed());
        // The frame of death is still looked at, to take the last cell and to zero the stall
        // count. After that the cell stays as it was.
        if (isAlive_ || wasAlive) {
            const Cell before = std::exchange(cell_, robot_.view->cell());
            stillFrames_ = isAlive_ && cell_ == before && hasWayOut() ? stillFrames_ + 1 : 0;
        }
        // Decided once per robot: when it is more than 3 steps from its corner, or at frame 800 at
        // the latest. If the level ends before either, the robot is missing from starters too.
        if (!isJudged_ &&
            (stepsBetween(cell_, corner_) > CORNER_CELLS || frame >= LEAVING_FRAMES)) {
            judgeStart();
        }
        // The exchange comes last, so the flag is set only once 600 still frames in a row are
        // reached. A later stall of the same robot is not counted.
        if (stillFrames_ >= STALL_FRAMES && !std::exchange(hasStalled_, true)) {
            ++figures_.stalled;
            remark("stalled");
        }
        if (wasAlive && !isAlive_ && isInOwnBlast(blasts) && !std::exchange(hasBlundered_, true)) {
            ++figures_.killedByOwnBomb;
            remark("blew itself up");
        }
    }

private:
    void judgeStart() {
        isJudged_ = true;
        ++figures_.starters;
        if (stepsBetween(cell_, corner_) > CORNER_CELLS) {
            ++figures_.leftCorner;
        } else {
            remark(isAlive_ ? "stayed home" : "died at home");
        }
    }

    // Keeps a walled-in robot from counting as stalled. The ring is tested first, so the map is
    // asked only about cells inside it.
    bool hasWayOut() const {
        return std::ranges::any_of(FOUR_DIRECTIONS, [this](Direction direction) {
            const Cell next = cell_ + getStep(direction);
            return isInsideRing(next) && !robot_.map()->isBlock(next);
        });
    }

    bool isInOwnBlast(const BlastWatch& blasts) const {
        return std::ranges::any_of(blasts.fresh, [this](const S_Bomb* bomb) {
            // A blast finds robots by their registered cell, which may lag a frame behind.
            const Cell hit{robot_.currentX(), robot_.currentY()};
            // With a bomb of power 2 on 5,3, its owner is hit on 7,3 but not on 8,3.
            return bomb->bombAdder == &robot_ && areInLine(bomb->cell(), hit) &&
                   stepsBetween(bomb->cell(), hit) <= bomb->bombPow();
        });
    }

    void remark(std::string_view what) {
        figures_.remarks.push_back(concat(what, " at ", std::to_string(cell_.x), ",",
                                          std::to_string(cell_.y), " after ",
                                          std::to_string(frame_ / FRAMES_PER_SECOND), " s"));
    }

    S_AbstractRobot& robot_;
    Figures& figures_;
    Cell corner_;
    Cell cell_;
    int frame_ = 0;
    int stillFrames_ = 0;
    bool isAlive_ = true;
    bool isJudged_ = false;
    bool hasStalled_ = false;
    bool hasBlundered_ = false;
};

}  // namespace

// Remarks are not added up. A new count must be listed here, or its sum stays at zero.
Figures& Figures::operator+=(const Figures& other) {
    for (const auto count :
         {&Figures::levels, &Figures::seconds, &Figures::timeOuts, &Figures::lostInTime,
          &Figures::won, &Figures::robots, &Figures::starters, &Figures::leftCorner,
          &Figures::stalled, &Figures::killedByOwnBomb}) {
        this->*count += other.*count;
    }
    return *this;
}

Figures watchLevel(MatchFixture& match, const std::string& picturePrefix) {
    S_GameController& game = match.game();
    Figures figures;
    std::vector<RobotWatch> robots;
    for (S_AbstractPlayer* player : game.aiPlayers) {
        robots.emplace_back(*player, figures);
    }
    BlastWatch blasts;
    for (int frame = 1; !game.isGameOver; ++frame) {
        match.frames(1);
        // Has to come before the robots look, since a death is matched only with the bombs that
        // are fresh in that same frame.
        blasts.look(match.map());
        for (RobotWatch& robot : robots) {
            robot.look(frame, blasts);
        }
        if (!picturePrefix.empty() && frame % PICTURE_FRAMES == 0) {
            const std::string second = std::to_string(frame / FRAMES_PER_SECOND);
            match.saveScreenshot(concat(picturePrefix, second, ".png"));
        }
    }

    const bool timedOut = game.pastTime >= game.gameTime;
    // An arcade level won by the clock enters neither won nor lostInTime, only timeOuts. In other
    // modes such a win counts in both won and timeOuts.
    const bool survivedOnly = timedOut && game.gameMode == GameMode::ARCADE_MODE;
    figures.levels = 1;
    figures.robots = static_cast<int>(robots.size());
    figures.seconds = game.pastTime;
    figures.timeOuts = timedOut;
    const bool won = match.awaitResult() == GameResult::LEVEL_WIN;
    figures.won = won && !survivedOnly;
    figures.lostInTime = !won && !timedOut;
    return figures;
}

}  // namespace fuselo::tune
