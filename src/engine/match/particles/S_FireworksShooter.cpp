/*
 * Flies one firework trail at a time: `active` colours and places the emitter, starts it and
 * tweens it upwards, and `burst` ends the trail and hands its last position and colour to the
 * manager. `isActive_` holds from launch until `endTrail`, which the normal finish and a change of
 * container both go through.
 */
#include "engine/match/particles/S_FireworksShooter.h"

#include "engine/match/MatchScreens.h"
#include "engine/match/particles/S_ParticleManager.h"
#include "platform/core/Chance.h"
#include "platform/display/Container.h"

namespace fuselo {

namespace {

constexpr double RISE_POINTS_PER_SECOND = 50;
constexpr double SATURATION = 0.6;

void dressAsTrail(PDParticleSystem& emitter, const ColorArgb& color) {
    emitter.gravityY = 200;
    emitter.speed = 10;
    emitter.setLifespan(0.5);
    emitter.lifespanVariance = 0.2;
    emitter.startColor = color;
    emitter.endColor = color;
    emitter.endColorVariance = {0, 0, 0, 1};
    emitter.startSize = 10;
    emitter.startSizeVariance = 3;
    emitter.endSize = 2;
    emitter.endSizeVariance = 1;
}

}  // namespace

S_FireworksShooter::S_FireworksShooter(S_ParticleManager* manager, Container* container,
                                       Ref<PDParticleSystem> emitter)
    : manager_(manager), container_(container), emitter_(std::move(emitter)) {}

void S_FireworksShooter::active(int x, int y, int dy) {
    if (isActive_ || !container_) {
        return;
    }
    // Set before the tween starts, so a second call during the rise returns above and cannot move
    // the emitter.
    isActive_ = true;
    color_ = ColorArgb::fromRgb(hsvToRgb(randomReal() * 360, SATURATION, 1));
    dressAsTrail(*emitter_, color_);
    emitter_->emitterX = x;
    emitter_->emitterY = y;
    container_->addChild(emitter_);
    matchJuggler().add(emitter_);
    emitter_->start();
    // `dy` must be negative, since the duration is its negation over the speed: -120 gives 120 /
    // 50 = 2.4 seconds.
    rise_ = Tween(emitter_, -dy / RISE_POINTS_PER_SECOND)
                .by(emitterSetting("emitterY", &PDParticleSystem::emitterY), dy)
                .onComplete({this, &S_FireworksShooter::burst})
                .start();
}

void S_FireworksShooter::setContainer(Container* container) {
    // Killing the rise first means a dropped trail never reaches `burst`. With a null container,
    // `active` then does nothing.
    endTrail();
    container_ = container;
}

void S_FireworksShooter::endTrail() {
    isActive_ = false;
    rise_.kill();
    matchJuggler().remove(emitter_);
    emitter_->dispose();
}

void S_FireworksShooter::burst() {
    endTrail();
    manager_->createFireWork(static_cast<int>(emitter_->emitterX),
                             static_cast<int>(emitter_->emitterY), color_);
}

}  // namespace fuselo
