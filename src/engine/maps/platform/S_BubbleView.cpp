/*
 * Draws a bubble and the robot inside it. One container holds the shadow, the current clip and,
 * after a catch, the robot's own figure, while xPos_ and yPos_ keep the place that the platform
 * works with. The stages of the bubble's life are sections of one reel, swapped by show(). It goes
 * from born() to floating, then perhaps through addRobot() and robotFloat(), and ends with
 * crush(), whose animation disposes the view when it is done.
 */
#include "engine/maps/platform/S_BubbleView.h"

#include <utility>

#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/match/MatchScreens.h"
#include "engine/match/S_GameController.h"
#include "foundation/GameConfig.h"
#include "foundation/devkit/Attach.h"
#include "foundation/tool/ReelProxy.h"
#include "foundation/tool/S_GameArtAssetManager.h"
#include "foundation/tool/SpriteProxy.h"

namespace fuselo {

namespace {

constexpr double PICTURE_X = -4;
constexpr double CATCH_SECONDS = 0.5;
constexpr double FADE_IN_SECONDS = 1;
constexpr double HELD_SCALE = 0.8;
constexpr double FULL_BURST_SCALE = 1.7;
constexpr double SPIN_RADIANS_PER_FRAME = 0.06;

/// The shadow grows by so much for each pixel that the bubble sinks.
constexpr double SHADOW_GROWTH = 0.01;

Ref<ReelTexture> bubbleArt() {
    return S_GameArtAssetManager::transMcToTextures(Attach::getReel("Art_bubble"),
                                                    GameConfig::ASSET_SCALE);
}

// Uses the unscaled bounds, so that scaling afterwards grows the picture from its middle.
void pivotOnMiddle(DisplayObject& picture) {
    const Rect bounds = picture.localBounds();
    picture.setPivotX(bounds.width / 2);
    picture.setPivotY(bounds.height / 2);
}

}  // namespace

S_BubbleView::S_BubbleView(S_GameController* game)
    : S_AbstractMoveObject(game), shadow_(makeImage("bubbleShadow")) {
    // Offsets from the position to the point that decides the cell, as xN() and yN() show.
    itemW = 15;
    itemH = 4;
    pivotOnMiddle(*shadow_);
    shadow_->setPosition(25, 15);
}

void S_BubbleView::preloadArt() {
    bubbleArt();
}

void S_BubbleView::setXPos(double x) {
    xPos_ = x;
    // Only the picture is shifted; xPos_ keeps the value that was set.
    container_->setX(x + PICTURE_X);
}

void S_BubbleView::setYPos(double y) {
    yPos_ = y;
    container_->setY(y);
}

int S_BubbleView::xN() const {
    return gridIndex(xPos_ + itemW);
}

int S_BubbleView::yN() const {
    return gridIndex(yPos_ + itemH);
}

// Replaces the clip by a new one, so loop, scale, pivot, position and listeners have to be set
// again after each call.
void S_BubbleView::show(const Section& section) {
    const auto art = bubbleArt();
    ReelTexture frames{.scale = art->scale};
    // Sections count from 1 and include their last frame: 1 to 9 reads the indexes 0 to 8.
    for (int index = section.first - 1; index < section.last; ++index) {
        frames.displays.push_back(art->displays.at(index));
        frames.zeroPoints.push_back(art->zeroPoints.at(index));
    }
    removeClip(clip_);
    clip_ = create<ReelProxy>(frames, section.fps);
    container_->addChild(clip_);
    matchJuggler().add(clip_);
}

void S_BubbleView::born() {
    game->view->addSprite(container_);
    // Nine frames at 30 a second take 0.3 seconds, so the bubble is already floating during most
    // of its glide.
    show({.first = 1, .last = 9, .fps = 30});
    clip_->setLoop(false);
    clip_->addEventListener(Event::COMPLETE, {this, &S_BubbleView::startFloating});
}

void S_BubbleView::startFloating() {
    show({.first = 11, .last = 22, .fps = 20});
}

void S_BubbleView::displayShadowAndAddToFloor() {
    // Index 0 puts the shadow behind the clip.
    container_->addChildAt(shadow_, 0);
    game->view->floorContainer()->addChild(container_);
    bubbleFloat(0);
}

void S_BubbleView::bubbleFloat(double offset) {
    clip_->setY(offset - 8);
    // An offset of -5 gives a scale of 0.3 and +5 gives 0.4, so the shadow shrinks as the bubble
    // rises.
    shadow_->setScale((offset - 5) * SHADOW_GROWTH + 0.4);
}

void S_BubbleView::addRobot(S_AbstractRobot* robot, const Handler& done) {
    // Moves the container directly and leaves xPos_ and yPos_ alone, so the bubble's cell stays
    // the same.
    container_->setPosition(container_->position() + Point{5, 6});
    show({.first = 24, .last = 56, .fps = 30});
    clip_->stopAtFrame(1);
    pivotOnMiddle(*clip_);
    clip_->setPosition(15, 15);
    clip_->setScale(0.2);
    Tween(clip_, CATCH_SECONDS)
        .by(Accessor::y(), -60)
        .to(Accessor::scaleX(), 1)
        .to(Accessor::scaleY(), 1)
        .start();

    robot->view->robotTurn(Direction::DOWN);
    robot->view->normalStop();
    figure_ = robot->view->outermostDisplay();
    liftFigure();

    // Sets the final state; the tween below starts from the larger shadow and returns to it. It
    // lasts as long as the other two, so `done` comes when the lift is over.
    shadow_->setPosition(18, 9);
    shadow_->setScale(0.7);
    Tween(shadow_, CATCH_SECONDS)
        .from(Accessor::x(), 19)
        .from(Accessor::y(), 12)
        .from(Accessor::scaleX(), 1)
        .from(Accessor::scaleY(), 1)
        .onComplete(done)
        .start();
}

void S_BubbleView::liftFigure() {
    // Saved before the tween changes them, for releaseFigure() to restore. Scaling the stored
    // values also keeps a mirrored figure mirrored.
    figureScale_ = {figure_->scaleX(), figure_->scaleY()};
    container_->addChild(figure_);
    figure_->setPosition(15, -10);
    Tween(figure_, CATCH_SECONDS)
        .by(Accessor::y(), -33)
        .to(Accessor::scaleX(), figureScale_.x * HELD_SCALE)
        .to(Accessor::scaleY(), figureScale_.y * HELD_SCALE)
        .start();
}

void S_BubbleView::robotFloat(double step) {
    figure_->setY(figure_->y() + step);
    figure_->setRotation(figure_->rotation() + SPIN_RADIANS_PER_FRAME);
    clip_->setY(clip_->y() + step);
    const double growth = step * SHADOW_GROWTH;
    shadow_->setPosition(shadow_->position() - Point{growth, growth});
    shadow_->setScale(shadow_->scaleX() + growth);
}

void S_BubbleView::releaseFigure() {
    // Clears the member at once, so a later crush() treats the bubble as empty.
    const auto figure = std::exchange(figure_, nullptr);
    figure->setRotation(0);
    figure->setScaleX(figureScale_.x);
    figure->setScaleY(figureScale_.y);
    // The robot has taken its figure back itself if it has gone meanwhile.
    if (figure->parent() == container_.get()) {
        game->view->floorContainer()->addChild(figure);
        figure->setAlpha(0);
        Tween(figure, FADE_IN_SECONDS).to(Accessor::alpha(), 1).start();
    }
}

void S_BubbleView::crush() {
    shadow_->removeFromParent();
    // Chosen before releaseFigure() clears figure_: a bubble with a robot bursts at 1.7 times the
    // size.
    const double scale = figure_ ? FULL_BURST_SCALE : 1;
    if (figure_) {
        releaseFigure();
    }
    // Measured on the old clip, which show() is about to remove, so that the burst appears where
    // the bubble was.
    const Point place = clip_->getBounds(container_).center();
    show({.first = 58, .last = 76, .fps = 30});
    pivotOnMiddle(*clip_);
    clip_->setPosition(place);
    clip_->setScale(scale);
    // Must play only once, since its end takes the view off the screen.
    clip_->setLoop(false);
    clip_->addEventListener(Event::COMPLETE, {this, &S_BubbleView::dispose});
}

void S_BubbleView::dispose() {
    removeClip(clip_);
    container_->removeFromParent();
}

}  // namespace fuselo
