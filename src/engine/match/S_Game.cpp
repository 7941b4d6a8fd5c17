/*
 * Shows the match through the GPU renderer. Once on the stage, the view fits the viewport to the
 * window and does so again when its parent is resized. The two layers sit in filtered_, apart from
 * the view itself, so the night's light filter darkens them and leaves alone what is added to the
 * view directly. The light exists between beginNight() and endNight(), and moveLight() needs it.
 */
#include "engine/match/S_Game.h"

#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/match/S_GameController.h"
#include "engine/match/filters/SpotLightFilter.h"
#include "engine/match/gameMode/S_IGameMode.h"
#include "engine/match/particles/S_ParticleManager.h"
#include "foundation/GameConfig.h"
#include "foundation/MainPlacement.h"
#include "foundation/RootConstants.h"
#include "platform/gpu/GpuView.h"
#include "platform/input/InputEvents.h"

namespace fuselo {

namespace {

constexpr Rect WHOLE_VIEW{0, 0, RootConstants::STAGE_WIGHT, RootConstants::STAGE_HEIGHT};

/// The night covers the floor, which begins a little left of and above the view. The shader counts
/// heights double, so an area this much taller than wide makes the lit spot round.
constexpr Point NIGHT_MARGIN{30, 40};
constexpr double NIGHT_WIDTH = 576;
constexpr double NIGHT_HEIGHT = NIGHT_WIDTH * std::numbers::sqrt2;

/// From the top of a robot's box to the middle of its figure.
constexpr double FIGURE_MIDDLE_Y = 8;

}  // namespace

void S_Game::init() {
    // followWindow() needs a parent, so it waits for the view to reach the stage.
    addEventListener(Event::ADDED_TO_STAGE, {this, &S_Game::followWindow});
    MatchView::init();
}

void S_Game::followWindow() {
    parent()->addEventListener(Event::RESIZE, {this, &S_Game::setViewport});
    setViewport();
}

void S_Game::setViewport() {
    if (auto* gpu = dynamic_cast<GpuView*>(parent())) {
        gpu->setViewport({static_cast<double>(MainPlacement::mainMCOffset), 0,
                          WHOLE_VIEW.width * MainPlacement::scale,
                          WHOLE_VIEW.height * MainPlacement::scale});
    }
}

S_ParticleManager* S_Game::particle() const {
    return &S_ParticleManager::Instance();
}

Container* S_Game::prepareLayers() {
    filtered_ = create<SpriteProxy>();
    addChild(filtered_);
    particle()->setRoot(this);
    return filtered_.get();
}

void S_Game::beginNight() {
    light_ = create<SpotLightFilter>();
    light_->size = 0.9;
    light_->radius = 0.55;
    light_->amount = 0.9;
    light_->area = {GameConfig::GAME_STAGE_X - NIGHT_MARGIN.x, FIGURE_MIDDLE_Y - NIGHT_MARGIN.y,
                    NIGHT_WIDTH, NIGHT_HEIGHT};
    filtered_->setFragmentFilter(light_);
}

void S_Game::moveLight(const S_RobotView& robot) {
    const Point inFloor{robot.xPos() + S_RobotView::VIEW_X_OFFSET, robot.yPos()};
    // A robot at y 300 is at 303 in the view and, scaled by 32 / 30, at 323.2 below the view's
    // top.
    const Point onScreen = matrix().apply(floorContainer()->matrix().apply(inFloor));
    light_->centerX = onScreen.x - GameConfig::GAME_STAGE_X + NIGHT_MARGIN.x;
    // The filter takes the centre from the corner of its area. For y 200 this gives 240, which
    // from the top edge at -32 is 208, the middle of the figure.
    light_->centerY = onScreen.y + NIGHT_MARGIN.y;
}

void S_Game::endNight() {
    filtered_->setFragmentFilter(nullptr);
    light_ = nullptr;
}

void S_Game::developerKey(const KeyboardEvent& event) {
    if (!RootConstants::_cheat_) {
        return;
    }
    const bool chord = event.modifiers.ctrl && event.modifiers.alt;
    if (event.keyCode == '1' || (chord && event.keyCode == '0')) {
        gameController()->modeController->win();
    } else if (event.keyCode == '2' || (chord && event.keyCode == Key::NUMPAD_0)) {
        gameController()->modeController->lose();
    }
}

void S_VeloraStart::start() {
    // Creating an S_Game starts a game, so a factory is passed and GpuView chooses when.
    GpuView::start(WHOLE_VIEW, [] { return create<S_Game>(); });
}

}  // namespace fuselo
