/*
 * Drives particles whose motion, size, turn and colour come from an XML document. The constructor
 * reads the settings and derives the emission rate from pool size and lifespan. At birth
 * `initParticle` draws a particle's random values and turns its start and end looks into changes
 * per second; `advanceParticle` then applies these and moves it by `orbit` or `fly`. The records
 * are pooled and reused, so state left from an earlier life matters, above all the drop flag,
 * which `retireParticle` clears.
 */
#include "engine/extensions/PDParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Chance.h"
#include "platform/core/Strings.h"
#include "platform/formats/Xml.h"

namespace fuselo {

namespace {

constexpr double MIN_LIFESPAN_SECONDS = 0.01;
constexpr double MIN_SIZE = 0.1;
constexpr double MIN_DISTANCE = 0.01;
constexpr double DROP_AGE_SECONDS = 0.4;

/// A twinkling spark is small and coloured, then large and white, for so many steps each.
constexpr int TWINKLE_STEPS = 5;
constexpr double TWINKLE_SMALL = 0.4;
constexpr double TWINKLE_LARGE = 0.7;

// Ties an element to the field that it fills; `unit` converts the document's measure into the one
// used here.
struct Setting {
    std::string_view element;
    double PDParticleSystem::*field;
    double unit = 1;
};

using PD = PDParticleSystem;
constexpr double DEGREE = PI / 180;

// The constructor reads these in one loop, so another plain real setting needs only its field and
// a row here.
constexpr Setting SETTINGS[] = {
    {"particleLifespanVariance", &PD::lifespanVariance},
    {"startParticleSize", &PD::startSize},
    {"startParticleSizeVariance", &PD::startSizeVariance},
    {"finishParticleSize", &PD::endSize},
    {"FinishParticleSizeVariance", &PD::endSizeVariance},
    {"angle", &PD::emitAngle, DEGREE},
    {"angleVariance", &PD::emitAngleVariance, DEGREE},
    {"rotationStart", &PD::startRotation, DEGREE},
    {"rotationStartVariance", &PD::startRotationVariance, DEGREE},
    {"rotationEnd", &PD::endRotation, DEGREE},
    {"rotationEndVariance", &PD::endRotationVariance, DEGREE},
    {"speed", &PD::speed},
    {"speedVariance", &PD::speedVariance},
    {"radialAcceleration", &PD::radialAcceleration},
    {"radialAccelVariance", &PD::radialAccelerationVariance},
    {"tangentialAcceleration", &PD::tangentialAcceleration},
    {"tangentialAccelVariance", &PD::tangentialAccelerationVariance},
    {"maxRadius", &PD::maxRadius},
    {"maxRadiusVariance", &PD::maxRadiusVariance},
    {"minRadius", &PD::minRadius},
    {"rotatePerSecond", &PD::rotatePerSecond, DEGREE},
    {"rotatePerSecondVariance", &PD::rotatePerSecondVariance, DEGREE},
};

// A missing or malformed number becomes NaN, which passes through the unit factor and later sums
// unless a comparison catches it.
double readReal(const XmlElement& config, std::string_view name, std::string_view key = "value") {
    return parseNumber(config.child(name).attribute(key))
        .value_or(std::numeric_limits<double>::quiet_NaN());
}

int readInteger(const XmlElement& config, std::string_view name) {
    return config.child(name).integer("value");
}

ColorArgb readColor(const XmlElement& config, std::string_view name) {
    return {readReal(config, name, "red"), readReal(config, name, "green"),
            readReal(config, name, "blue"), readReal(config, name, "alpha")};
}

BlendFactor readBlendFactor(const XmlElement& config, std::string_view name) {
    constexpr std::pair<int, BlendFactor> FACTORS[] = {
        {0, BlendFactor::Zero},
        {1, BlendFactor::One},
        {768, BlendFactor::SourceColor},
        {769, BlendFactor::OneMinusSourceColor},
        {770, BlendFactor::SourceAlpha},
        {771, BlendFactor::OneMinusSourceAlpha},
        {772, BlendFactor::DestinationAlpha},
        {773, BlendFactor::OneMinusDestinationAlpha},
        {774, BlendFactor::DestinationColor},
        {775, BlendFactor::OneMinusDestinationColor},
    };
    const int wanted = readInteger(config, name);
    for (const auto& [code, factor] : FACTORS) {
        if (code == wanted) {
            return factor;
        }
    }
    // Thrown while the base class's arguments are being worked out, so construction fails before
    // there is a system.
    throw ArgumentError("unsupported blending function: " + std::to_string(wanted));
}

// Spreads evenly about the value: for 10 with variance 4, a draw of 0.25 gives 10 + 4 * -0.5 = 8.
double vary(double value, double variance) {
    return value + variance * (randomReal() * 2 - 1);
}

ColorArgb vary(const ColorArgb& color, const ColorArgb& variance) {
    // A channel without variance draws no random number, so the settings affect how many draws a
    // particle uses up.
    const auto channel = [](double value, double by) { return by == 0 ? value : vary(value, by); };
    return {channel(color.red, variance.red), channel(color.green, variance.green),
            channel(color.blue, variance.blue), channel(color.alpha, variance.alpha)};
}

void drop(PDParticle& particle) {
    particle.dropMode = true;
    // A particle at a smaller y than its start point takes its present place as the new start and
    // loses its vertical speed. With the offset then zero, gravity alone sets it moving again.
    // Others keep `startY` and a quarter of their vertical speed and radial pull.
    if (particle.startY > particle.y) {
        particle.startY = particle.y;
        particle.velocityY = 0;
    } else {
        particle.velocityY /= 4;
        particle.radialAcceleration /= 4;
    }
    particle.startX = particle.x;
    particle.velocityX = 0;
    particle.isShinning = randomReal() < 0.5;
}

void twinkle(PDParticle& particle) {
    // The count climbs to 5, jumps to -5 and climbs again. The spark turns small at the jump and
    // large when the count passes 0, five steps later. Colour stays as it is in between.
    if (++particle.shinningCount == TWINKLE_STEPS) {
        particle.shinningCount = -TWINKLE_STEPS;
        particle.color = particle.colorArgb.toRgb();
        particle.scale = TWINKLE_SMALL;
    } else if (particle.shinningCount == 0) {
        particle.color = 0xFFFFFF;
        particle.scale = TWINKLE_LARGE;
    }
}

}  // namespace

PDParticleSystem::PDParticleSystem(const XmlElement& config, Ref<Bitmap> texture)
    : ParticleSystem(std::move(texture), 0, readInteger(config, "maxParticles"),
                     readInteger(config, "maxParticles"),
                     readBlendFactor(config, "blendFuncSource"),
                     readBlendFactor(config, "blendFuncDestination")),
      emitterType(readInteger(config, "emitterType")),
      emitterXVariance(readReal(config, "sourcePositionVariance", "x")),
      emitterYVariance(readReal(config, "sourcePositionVariance", "y")),
      gravityX(readReal(config, "gravity", "x")),
      gravityY(readReal(config, "gravity", "y")),
      startColor(readColor(config, "startColor")),
      startColorVariance(readColor(config, "startColorVariance")),
      endColor(readColor(config, "finishColor")),
      endColorVariance(readColor(config, "finishColorVariance")) {
    for (const Setting& setting : SETTINGS) {
        this->*setting.field = readReal(config, setting.element) * setting.unit;
    }
    // Comes last to replace the rate of 0 given to the base class: 300 particles that live 2
    // seconds need 150 births a second.
    setLifespan(readReal(config, "particleLifeSpan"));
}

void PDParticleSystem::setMaxNumParticles(int count) {
    setMaxCapacity(count);
    // Reads the limit back instead of using `count`, because `setMaxCapacity` may have clamped it.
    emissionRate = maxNumParticles() / lifespan_;
}

void PDParticleSystem::setLifespan(double seconds) {
    // The order of the arguments matters: `std::max` returns its first when the comparison fails,
    // so a NaN lifespan becomes the minimum.
    lifespan_ = std::max(MIN_LIFESPAN_SECONDS, seconds);
    emissionRate = maxNumParticles() / lifespan_;
}

void PDParticleSystem::markDropped(bool dropped) {
    // Covers the spare records too. `initParticle` leaves the flag alone, so a particle born from
    // a marked record carries it until it retires. A marked particle is also passed over by the
    // test that calls `drop`.
    for (const auto& particle : pool_) {
        static_cast<PDParticle&>(*particle).dropMode = dropped;
    }
}

// The casts to `PDParticle` in this class rest on this override, which makes the pool's records.
std::unique_ptr<Particle> PDParticleSystem::createParticle() const {
    return std::make_unique<PDParticle>();
}

void PDParticleSystem::retireParticle(Particle& particle) {
    // Without this, the record's next particle would count as dropped from birth.
    static_cast<PDParticle&>(particle).dropMode = false;
}

void PDParticleSystem::initParticle(Particle& record) {
    auto& particle = static_cast<PDParticle&>(record);
    const double life = vary(lifespan_, lifespanVariance);
    particle.currentTime = 0;
    // Written as a negation so that a NaN life is caught along with zero and negative ones.
    if (!(life > 0)) {
        // It is never seen, and goes at the next step.
        particle.totalTime = 0;
        // The first advance copies this to the visible alpha. Its step is 0, so deltas left in a
        // reused record add nothing.
        particle.colorArgb.alpha = 0;
        return;
    }
    // Must be set before the two calls below, which divide by it.
    particle.totalTime = life;
    initMotion(particle);
    initLook(particle);
}

void PDParticleSystem::initMotion(PDParticle& particle) const {
    particle.x = vary(emitterX, emitterXVariance);
    particle.y = vary(emitterY, emitterYVariance);
    // The start point is the emitter itself, not the varied birthplace, so the accelerations of
    // `fly` work about the emitter's position at birth even if it moves later.
    particle.startX = emitterX;
    particle.startY = emitterY;

    const double angle = vary(emitAngle, emitAngleVariance);
    const double velocity = vary(speed, speedVariance);
    particle.velocityX = velocity * std::cos(angle);
    particle.velocityY = velocity * std::sin(angle);

    // The radial values are drawn whatever the emitter type, since the type is consulted only when
    // a particle advances.
    particle.emitRadius = vary(maxRadius, maxRadiusVariance);
    // Uses the radius without its variance: for 100 points over 2 seconds it shrinks by 50 a
    // second, and a particle that began at 110 ends at 10.
    particle.emitRadiusDelta = maxRadius / particle.totalTime;
    particle.emitRotation = vary(emitAngle, emitAngleVariance);
    particle.emitRotationDelta = vary(rotatePerSecond, rotatePerSecondVariance);
    particle.radialAcceleration = vary(radialAcceleration, radialAccelerationVariance);
    particle.tangentialAcceleration = vary(tangentialAcceleration, tangentialAccelerationVariance);
}

void PDParticleSystem::initLook(PDParticle& particle) const {
    const double life = particle.totalTime;
    // As with the lifespan, the minimum stands first so that a NaN size falls back to it.
    const double firstSize = std::max(MIN_SIZE, vary(startSize, startSizeVariance));
    const double lastSize = std::max(MIN_SIZE, vary(endSize, endSizeVariance));
    // Scale is relative to the texture. On one 32 points wide, growing from 16 to 48 over 2
    // seconds starts at 0.5 and gains 0.5 a second, ending at 1.5.
    particle.scale = firstSize / textureWidth();
    particle.scaleDelta = (lastSize - firstSize) / life / textureWidth();

    particle.colorArgb = vary(startColor, startColorVariance);
    // Measured from the start colour already varied, so the particle arrives at its own end
    // colour.
    particle.colorArgbDelta = (vary(endColor, endColorVariance) - particle.colorArgb) * (1 / life);

    particle.rotation = vary(startRotation, startRotationVariance);
    particle.rotationDelta = (vary(endRotation, endRotationVariance) - particle.rotation) / life;
}

void PDParticleSystem::advanceParticle(Particle& record, double seconds) {
    auto& particle = static_cast<PDParticle&>(record);
    const double remaining = particle.totalTime - particle.currentTime;
    // Never runs past the end of life: at 0.98 of 1 second, a frame of 0.05 moves the particle by
    // only 0.02.
    const double step = std::min(seconds, remaining);
    // The last step assigns the total instead of adding up to it, as rounding could leave the sum
    // just short and `ageParticles` would keep the particle.
    particle.currentTime = step == remaining ? particle.totalTime : particle.currentTime + step;

    // Done before the move, so this step already uses the changed speeds. The particle's own flag
    // keeps it to once a life.
    if (dropMode && !particle.dropMode && particle.currentTime > DROP_AGE_SECONDS) {
        drop(particle);
    }
    if (emitterType == EMITTER_TYPE_RADIAL) {
        orbit(particle, step);
    } else {
        fly(particle, step);
    }

    particle.scale += particle.scaleDelta * step;
    particle.rotation += particle.rotationDelta * step;
    particle.colorArgb = particle.colorArgb + particle.colorArgbDelta * step;
    // Runs after the scale delta, so that the size which a twinkle sets is the one shown in that
    // step.
    if (particle.dropMode && particle.isShinning) {
        twinkle(particle);
    } else {
        particle.color = particle.colorArgb.toRgb();
    }
    particle.alpha = particle.colorArgb.alpha;
}

void PDParticleSystem::orbit(PDParticle& particle, double seconds) const {
    particle.emitRotation += particle.emitRotationDelta * seconds;
    particle.emitRadius -= particle.emitRadiusDelta * seconds;
    // The position follows the emitter's present place, unlike in `fly`. At rotation 0 and radius
    // 50 the particle stands 50 points to the left.
    particle.x = emitterX - std::cos(particle.emitRotation) * particle.emitRadius;
    particle.y = emitterY - std::sin(particle.emitRotation) * particle.emitRadius;
    if (particle.emitRadius < minRadius) {
        // Ends its life early; `ageParticles` retires it on its next pass.
        particle.currentTime = particle.totalTime;
    }
}

void PDParticleSystem::fly(PDParticle& particle, double seconds) const {
    const Point offset{particle.x - particle.startX, particle.y - particle.startY};
    // The floor avoids dividing by zero at the start point, where the direction is zero and only
    // gravity acts.
    const Point outwards = offset * (1 / std::max(MIN_DISTANCE, offset.length()));
    // The tangential part is the outward direction given a quarter turn: (1, 0) becomes (0, 1).
    const Point acceleration = Point{gravityX, gravityY} + outwards * particle.radialAcceleration +
                               Point{-outwards.y, outwards.x} * particle.tangentialAcceleration;
    particle.velocityX += acceleration.x * seconds;
    particle.velocityY += acceleration.y * seconds;
    // Uses the velocity just updated, so acceleration already tells in the same step.
    particle.x += particle.velocityX * seconds;
    particle.y += particle.velocityY * seconds;
}

}  // namespace fuselo
