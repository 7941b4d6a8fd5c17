/*
 * Runs the match's particle effects through one instance per run. A firework starts in
 * `startFireWorkParticle`, which picks a free shooter; that shooter later calls `createFireWork`
 * with the place and colour of its burst. Emitters made here reach the screen through `show`,
 * which needs a root view, and leave it through `release`. Bomb flames are built once in the
 * constructor, while shooters and the burst emitter are built on first use and again after
 * `clear`.
 */
#include "engine/match/particles/S_ParticleManager.h"

#include <algorithm>
#include <utility>

#include "engine/match/MatchScreens.h"
#include "foundation/devkit/Attach.h"
#include "platform/core/Chance.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/display/Container.h"

namespace fuselo {

namespace {

constexpr int SHOOTER_COUNT = 2;
constexpr int BOMB_FIRE_COUNT = 4;
constexpr double RISE_POINTS = 120;
constexpr double RISE_SPREAD_POINTS = 50;
constexpr double BURST_SECONDS = 0.3;
constexpr double BOMB_FIRE_SECONDS = 0.5;

struct Holder {
    Ref<S_ParticleManager> manager;
};

void dressAsBurst(PDParticleSystem& emitter) {
    emitter.emitAngle = 0;
    emitter.emitAngleVariance = PI;
    emitter.setLifespan(0.4);
    emitter.lifespanVariance = 0.3;
    emitter.speed = 150;
    emitter.speedVariance = 100;
    emitter.startSize = 7;
    emitter.startSizeVariance = 10;
    emitter.endSize = 10;
    emitter.endSizeVariance = 2;
    emitter.gravityY = 150;
}

// Accepts null, so callers can pass whatever `std::exchange` took out of a member without checking
// it first.
void release(const Ref<ParticleSystem>& emitter) {
    if (emitter) {
        matchJuggler().remove(emitter);
        emitter->dispose();
    }
}

}  // namespace

// The member pointer is captured by the setter, so one function serves each numeric field that the
// tweens here drive.
Accessor emitterSetting(std::string name, double PDParticleSystem::*field) {
    return Accessor::of<PDParticleSystem>(
        std::move(name), field,
        [field](PDParticleSystem& emitter, double value) { emitter.*field = value; });
}

S_ParticleManager& S_ParticleManager::Instance() {
    auto& manager = perRun<Holder>().manager;
    // Created on first use, and again on the next call after `dispose` has emptied the holder.
    if (!manager) {
        manager = create<S_ParticleManager>();
    }
    return *manager;
}

S_ParticleManager::S_ParticleManager() {
    const XmlElement config = XmlElement::load(assetPath("data/BombFireConfig.xml"));
    const auto texture = Attach::getBitmapData("BombFireParticle");
    for (int count = 0; count < BOMB_FIRE_COUNT; ++count) {
        bombFires_.push_back(create<PDParticleSystem>(config, texture));
    }
}

void S_ParticleManager::setRoot(Container* view) {
    root_ = view;
    // Handing over the view also ends a rising trail, so both shooters are free at the start of
    // the level.
    for (const auto& shooter : shooters_) {
        shooter->setContainer(view);
    }
    // The burst emitter belongs to the old view. Dropping it makes the next `createFireWork` build
    // one and add it to the new root.
    releaseBurst();
}

Ref<PDParticleSystem> S_ParticleManager::createFireworkEmitter() {
    // The texture stands for both resources: `clear` resets the pair, and a null texture makes the
    // next call load both again.
    if (!fireworkTexture_) {
        fireworkConfig_ = XmlElement::load(assetPath("data/FireWorkConfig.xml"));
        fireworkTexture_ = Attach::getBitmapData("FireWorkParticle");
    }
    return create<PDParticleSystem>(fireworkConfig_, fireworkTexture_);
}

void S_ParticleManager::show(const Ref<ParticleSystem>& emitter) {
    if (root_) {
        root_->addChild(emitter);
        matchJuggler().add(emitter);
        emitter->start();
    }
}

void S_ParticleManager::startFireWorkParticle(int x1, int y, int x2) {
    // Fills up to two shooters on the first launch and again after `clear`. Later calls skip the
    // loop.
    while (std::ssize(shooters_) < SHOOTER_COUNT) {
        shooters_.push_back(create<S_FireworksShooter>(this, root_.get(), createFireworkEmitter()));
    }
    // A random value of 0.25 between 100 and 200 gives x = 125.
    const int x = static_cast<int>(x1 + randomReal() * (x2 - x1));
    // A random value of 0.5 gives a rise of 120, and 0 gives 120 - 25 = 95. The sign is turned
    // below because y grows downwards.
    const int rise = static_cast<int>(RISE_POINTS + (randomReal() - 0.5) * RISE_SPREAD_POINTS);
    for (const auto& shooter : shooters_) {
        if (!shooter->isActive()) {
            shooter->active(x, y, -rise);
            return;
        }
    }
}

void S_ParticleManager::createFireWork(int x, int y, const ColorArgb& color) {
    // Settings shared by all bursts are made once here; position and colour are set afresh below
    // for each burst.
    if (!burst_) {
        burst_ = createFireworkEmitter();
        burst_->emitterType = PDParticleSystem::EMITTER_TYPE_GRAVITY;
        burst_->dropMode = true;
        burst_->endColorVariance = {0.2, 0.2, 0.2, 1};
        dressAsBurst(*burst_);
    }
    burst_->emitterX = x;
    burst_->emitterY = y;
    burst_->startColor = color;
    burst_->endColor = color;
    show(burst_);

    // The later sparks of a burst start slower and end smaller.
    burstTween_ = matchJuggler().tween(
        Tween(burst_, BURST_SECONDS)
            .to(emitterSetting("endSize", &PDParticleSystem::endSize), 2)
            .to(emitterSetting("endSizeVariance", &PDParticleSystem::endSizeVariance), 1)
            .to(emitterSetting("speed", &PDParticleSystem::speed), 50)
            .ease(Ease::In)
            .onComplete({this, &S_ParticleManager::endBurst}));
}

// Keeps the emitter for the next burst but puts its start values back, because the tween has moved
// three of them: `endSize` from 10 to 2, `endSizeVariance` from 2 to 1 and `speed` from 150 to 50.
// Without the reset, the next burst would begin with the small, slow values.
void S_ParticleManager::endBurst() {
    burstTween_.kill();
    if (burst_) {
        burst_->stop();
        dressAsBurst(*burst_);
    }
}

void S_ParticleManager::releaseBurst() {
    // The tween goes first, so that it does not go on driving an emitter that has been released.
    burstTween_.kill();
    release(std::exchange(burst_, nullptr));
}

void S_ParticleManager::bombParticle(Point from, Point to, int index) {
    // Valid indexes are 0 to 3. After `clear` the list is empty and not refilled, so each index is
    // turned away here.
    if (index < 0 || index >= std::ssize(bombFires_)) {
        return;
    }
    const Ref<PDParticleSystem> fire = bombFires_[index];
    fire->emitterX = from.x;
    fire->emitterY = from.y;
    // With no variance the flame comes from a single point, which the tween then sweeps to `to`.
    fire->emitterXVariance = 0;
    fire->emitterYVariance = 0;
    show(fire);
    // The callback holds its own reference to the flame, so the emitter outlives the tween even if
    // `clear` empties the list meanwhile.
    Tween(fire, BOMB_FIRE_SECONDS)
        .to(emitterSetting("emitterX", &PDParticleSystem::emitterX), to.x)
        .to(emitterSetting("emitterY", &PDParticleSystem::emitterY), to.y)
        .onComplete({this, [fire] { release(fire); }})
        .start();
}

void S_ParticleManager::startNextParticleSystem() {
    release(std::exchange(shownSystem_, nullptr));
    if (particleSystems.empty()) {
        return;
    }
    shownSystem_ = particleSystems.front();
    // Moves the shown system to the back, so repeated calls go round: A, B, C becomes B, C, A, and
    // B is next.
    std::rotate(particleSystems.begin(), particleSystems.begin() + 1, particleSystems.end());
    show(shownSystem_);
}

void S_ParticleManager::setPosition(double x, double y) {
    if (shownSystem_) {
        shownSystem_->emitterX = x;
        shownSystem_->emitterY = y;
    }
}

void S_ParticleManager::clear() {
    releaseBurst();
    release(std::exchange(shownSystem_, nullptr));
    // The list is moved out before the loop, so the member is already empty while its flames are
    // released.
    for (const auto& fire : std::exchange(bombFires_, {})) {
        release(fire);
    }
    for (const auto& shooter : std::exchange(shooters_, {})) {
        shooter->dispose();
    }
    fireworkConfig_ = {};
    fireworkTexture_ = nullptr;
}

void S_ParticleManager::dispose() {
    clear();
    // Only the registered instance empties the holder. Its reference may be the last one, so it
    // goes to `freeAfterTurn` instead of being dropped while this method still runs on the object.
    if (auto& manager = perRun<Holder>().manager; manager.get() == this) {
        freeAfterTurn(std::exchange(manager, nullptr));
    }
}

}  // namespace fuselo
