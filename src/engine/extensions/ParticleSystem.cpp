/*
 * Keeps a pool of particle records and turns the living ones into quads for drawing. The first
 * `numParticles_` entries of the pool are alive and the rest are spares. `advanceTime` ages the
 * living, then emits new ones, then rebuilds the quads, so a newborn shows in the same frame.
 * Subclasses change the behaviour through the create, init, advance and retire hooks.
 */
#include "engine/extensions/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Chance.h"
#include "platform/core/Error.h"

namespace fuselo {

namespace {

constexpr double FALL_POINTS_PER_SECOND = 250;

/// Sparks keep to whole points, so that small ones do not blur.
double halfSize(double size) {
    // A size of 7.8 is cut to 7 and halved to 3.
    return std::floor(std::trunc(size) / 2);
}

}  // namespace

ParticleSystem::ParticleSystem(Ref<Bitmap> texture, double emissionRate, int initialCapacity,
                               int maxCapacity, BlendFactor source, BlendFactor destination)
    : emissionRate(emissionRate), initialCapacity_(initialCapacity) {
    if (!texture) {
        throw ArgumentError("texture must not be null");
    }
    this->texture = std::move(texture);
    blendFactorSource = source;
    blendFactorDestination = destination;
    setMaxCapacity(maxCapacity);
}

void ParticleSystem::init() {
    // Kept out of the constructor, where a virtual call to `createParticle` would not reach a
    // subclass's override.
    raiseCapacity(initialCapacity_);
}

void ParticleSystem::setMaxCapacity(int capacity) {
    maxCapacity_ = std::clamp(capacity, 0, CAPACITY_LIMIT);
}

void ParticleSystem::raiseCapacity(int by) {
    const int wanted = std::min(maxCapacity_, capacity() + by);
    while (capacity() < wanted) {
        pool_.push_back(createParticle());
    }
    quads.reserve(pool_.size());
}

void ParticleSystem::start(double seconds) {
    // With a rate of 0 the call is ignored.
    if (emissionRate != 0) {
        emissionSeconds_ = seconds;
    }
}

void ParticleSystem::stop(bool clear) {
    emissionSeconds_ = 0;
    if (!clear) {
        return;
    }
    while (numParticles_ > 0) {
        retireParticle(*pool_[--numParticles_]);
    }
    quads.clear();
}

void ParticleSystem::dispose() {
    stop(true);
    removeFromParent();
}

void ParticleSystem::advanceTime(double seconds) {
    ageParticles(seconds);
    if (isEmitting()) {
        emitParticles(seconds);
    }
    updateQuads();
}

void ParticleSystem::ageParticles(double seconds) {
    for (int index = 0; index < numParticles_;) {
        Particle& particle = *pool_[index];
        if (particle.currentTime < particle.totalTime) {
            advanceParticle(particle, seconds);
            ++index;
            continue;
        }
        retireParticle(particle);
        // The last living particle takes the freed place and the index stays put, so it is looked
        // at next. With 5 alive and number 1 finished, number 4 moves to 1 and 4 remain.
        std::swap(pool_[index], pool_[--numParticles_]);
        if (numParticles_ == 0 && emissionSeconds_ == 0) {
            dispatchEvent(Event::COMPLETE);
        }
    }
}

void ParticleSystem::emitParticles(double seconds) {
    // The debt carries over between frames. At 20 births a second, 0.12 seconds from a debt of 0
    // give births at 0.12, 0.07 and 0.02 and leave -0.03.
    for (owedSeconds_ += seconds; owedSeconds_ > 0; owedSeconds_ -= 1 / emissionRate) {
        if (numParticles_ >= maxCapacity_) {
            // The loop still takes off the interval, so births missed while the pool is full are
            // forfeited, not saved up.
            continue;
        }
        if (numParticles_ == capacity()) {
            // Doubles the pool, or makes the first record in an empty one.
            raiseCapacity(std::max(1, capacity()));
        }
        Particle& born = *pool_[numParticles_++];
        initParticle(born);
        // Ages the newborn by the time since it was due, which spaces out particles born in one
        // frame.
        advanceParticle(born, owedSeconds_);
    }
    if (emissionSeconds_ != FOR_EVER) {
        emissionSeconds_ = std::max(0.0, emissionSeconds_ - seconds);
    }
}

void ParticleSystem::updateQuads() {
    const double width = textureWidth();
    const double height = texture->height() / texture->scale();
    quads.clear();
    for (int index = 0; index < numParticles_; ++index) {
        const Particle& particle = *pool_[index];
        const double right = halfSize(width * particle.scale);
        const double bottom = halfSize(height * particle.scale);
        const double cos = std::cos(particle.rotation);
        const double sin = std::sin(particle.rotation);
        const Matrix place{cos, sin, -sin, cos, particle.x, particle.y};
        quads.push_back({{place.apply(Point{-right, -bottom}), place.apply(Point{right, -bottom}),
                          place.apply(Point{-right, bottom}), place.apply(Point{right, bottom})},
                         particle.color,
                         std::clamp(particle.alpha, 0.0, 1.0)});
    }
}

std::unique_ptr<Particle> ParticleSystem::createParticle() const {
    return std::make_unique<Particle>();
}

void ParticleSystem::initParticle(Particle& particle) {
    particle.x = emitterX;
    particle.y = emitterY;
    particle.currentTime = 0;
    particle.totalTime = 1;
    particle.color = static_cast<Rgb>(randomIndex(0xFFFFFF));
}

void ParticleSystem::advanceParticle(Particle& particle, double seconds) {
    particle.y += FALL_POINTS_PER_SECOND * seconds;
    // Taken from the age before this step. A quarter through its life the particle has alpha 0.75
    // and scale 0.25, so it grows as it fades.
    particle.alpha = 1 - particle.currentTime / particle.totalTime;
    particle.scale = 1 - particle.alpha;
    particle.currentTime += seconds;
}

}  // namespace fuselo
