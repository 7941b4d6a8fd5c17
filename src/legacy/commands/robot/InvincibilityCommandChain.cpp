/*
 * Runs the invincibility spell as two commands that follow each other in one chain.
 * CountMcPlayCommand waits for the pick-up's start clip, then adds CountInvincibilityCommand and
 * leaves. That one makes the robot immune when it is constructed, glows and strikes on its runs,
 * and finally restores the state and clears the filters. The immunity therefore does not begin
 * until the start clip has played.
 */
#include "legacy/commands/robot/InvincibilityCommandChain.h"

#include <algorithm>
#include <array>

#include "foundation/RootConstants.h"
#include "foundation/data/GameMode.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/bombs/Hits.h"
#include "legacy/commands/AbstractCommand.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/items/tools/InvincibilityProp.h"
#include "platform/display/Clip.h"

namespace fuselo::legacy {

namespace {

constexpr int SPELL_SECONDS = 10;
constexpr int PAC_MAN_SPELL_SECONDS = 5;

constexpr std::array<Rgb, 13> RAINBOW{0xFF0000, 0xFF7F00, 0xFFFF00, 0x7FFF00, 0x00FF00,
                                      0x00FF7F, 0x00FFFF, 0x007FFF, 0x0000FF, 0x7F00FF,
                                      0xFF00FF, 0xFF007F, 0xFF0000};

/// The colours slide inwards by one band on a frame, and turn by one place on the next.
InnerGlowFilter rainbowAt(int frame) {
    constexpr double BAND = 20.0 / 255;
    constexpr double ALPHA = 0.8;
    // Even frames slide and odd frames turn: frame 0 has slide 1 and 0 turns, frame 1 has 0 and 1,
    // frame 2 has 1 and 1, frame 3 has 0 and 2.
    const int slide = 1 - frame % 2;
    const int turns = (frame + 1) / 2;
    InnerGlowFilter glow{.stops = {}, .blur = 18, .strength = 1, .distance = -20, .angle = 60};
    for (int i = 0; i < std::ssize(RAINBOW); ++i) {
        // The clamp keeps the first stop from going below zero, so on a slide the first two stops
        // both sit at 0. The modulo wraps the colours: on frame 2 the last stop, i = 12, takes
        // RAINBOW[0] at 11 bands.
        glow.stops.push_back(
            {std::max(0, i - slide) * BAND, RAINBOW[(i + turns) % RAINBOW.size()], ALPHA});
    }
    return glow;
}

class CountInvincibilityCommand : public RobotCommand {
public:
    explicit CountInvincibilityCommand(AbstractRobot* robot) : RobotCommand(robot) {
        const bool isShort = robot->game->gameMode == GameMode::PAC_MAN_MODE;
        duration_ =
            (isShort ? PAC_MAN_SPELL_SECONDS : SPELL_SECONDS) * RootConstants::GAME_FRAMERATE;
        robot->model->state = RobotState::INVINCIBLE;
    }

    std::string_view name() const override { return "CountInvincibilityCommand"; }

    void execute() override {
        // A dead robot must not reach the end of the spell, where its state would become NORMAL.
        if (isRobotDead()) {
            return;
        }
        // The glow lasts for duration_ + 1 runs, because the count starts at 0 and the limit is
        // included; the run after that ends the spell.
        if (elapsed_ <= duration_) {
            setFilters({rainbowAt(elapsed_++)});
            strikeOthersOn(robot_->view->cell(), robot_);
            return;
        }
        robot_->model->state = RobotState::NORMAL;
        robot_->view->mcFilter = nullptr;
        setFilters({});
        dispose();
    }

private:
    void setFilters(const std::vector<Filter>& filters) {
        robot_->view->mc->setFilters(filters);
        // The robot may have no weapon clip, so only the body's clip is taken for granted.
        if (const Ref<Clip>& weapon = robot_->view->weaponMc) {
            weapon->setFilters(filters);
        }
    }

    int duration_ = 0;
    int elapsed_ = 0;
};

class CountMcPlayCommand : public RobotCommand {
public:
    explicit CountMcPlayCommand(InvincibilityProp* prop) : RobotCommand(prop->robot), prop_(prop) {}
    std::string_view name() const override { return "CountMcPlayCommand"; }

    void execute() override {
        Clip& clip = *prop_->mcPlay;
        if (isRobotDead() || clip.currentFrame() < clip.totalFrames() - 1) {
            return;
        }
        clip.stop();
        clip.removeFromParent();
        // The successor has to be added before dispose(), which clears the chain pointer that
        // chain() returns.
        chain()->addCommand(prop_->game->make<CountInvincibilityCommand>(robot_));
        dispose();
        robot_->view->mcFilter = prop_;
    }

private:
    InvincibilityProp* prop_;
};

}  // namespace

InvincibilityCommandChain::InvincibilityCommandChain(InvincibilityProp* prop) {
    addCommand(prop->game->make<CountMcPlayCommand>(prop));
}

}  // namespace fuselo::legacy
