#pragma once

#include "engine/extensions/ColorArgb.h"
#include "engine/extensions/ParticleSystem.h"

namespace fuselo {

struct XmlElement;

/// A particle whose colour, size and turn change evenly over its life. Deltas are per second.
struct PDParticle : Particle {
    ColorArgb colorArgb;
    ColorArgb colorArgbDelta;
    double rotationDelta = 0;
    double scaleDelta = 0;

    /// The gravity type: the accelerations work about the start point.
    double startX = 0;
    double startY = 0;
    double velocityX = 0;
    double velocityY = 0;
    double radialAcceleration = 0;
    double tangentialAcceleration = 0;

    /// The radial type: where it stands as seen from the emitter.
    double emitRadius = 0;
    double emitRadiusDelta = 0;
    double emitRotation = 0;
    double emitRotationDelta = 0;

    bool dropMode = false;
    bool isShinning = false;
    int shinningCount = 0;
};

/// An emitter set up by an XML document, with a variance on nearly every setting. Angles are
/// radians here and degrees in the document; sizes are widths in points. A real setting that the
/// document lacks is not a number.
///
/// In drop mode a particle stops spreading after 0.4 seconds and falls; half of those twinkle.
class PDParticleSystem : public ParticleSystem {
public:
    static constexpr int EMITTER_TYPE_GRAVITY = 0;
    static constexpr int EMITTER_TYPE_RADIAL = 1;

    /// A blend code that is not one of OpenGL's ten plain factors is an `ArgumentError`.
    PDParticleSystem(const XmlElement& config, Ref<Bitmap> texture);

    /// Setting either also sets the emission rate to the one that just fills the pool.
    int maxNumParticles() const { return maxCapacity(); }
    void setMaxNumParticles(int count);
    double lifespan() const { return lifespan_; }
    void setLifespan(double seconds);

    /// Set and clear the drop flag of every particle.
    void allDrop() { markDropped(true); }
    void allDropReverse() { markDropped(false); }

    bool dropMode = false;
    int emitterType;
    double lifespanVariance = 0;
    double emitterXVariance;
    double emitterYVariance;
    double gravityX;
    double gravityY;
    double startSize = 0;
    double startSizeVariance = 0;
    double endSize = 0;
    double endSizeVariance = 0;
    double emitAngle = 0;
    double emitAngleVariance = 0;
    double startRotation = 0;
    double startRotationVariance = 0;
    double endRotation = 0;
    double endRotationVariance = 0;
    double speed = 0;
    double speedVariance = 0;
    double radialAcceleration = 0;
    double radialAccelerationVariance = 0;
    double tangentialAcceleration = 0;
    double tangentialAccelerationVariance = 0;
    double maxRadius = 0;
    double maxRadiusVariance = 0;
    double minRadius = 0;
    double rotatePerSecond = 0;
    double rotatePerSecondVariance = 0;
    ColorArgb startColor;
    ColorArgb startColorVariance;
    ColorArgb endColor;
    ColorArgb endColorVariance;

private:
    std::unique_ptr<Particle> createParticle() const override;
    void initParticle(Particle& record) override;
    void advanceParticle(Particle& record, double seconds) override;
    void retireParticle(Particle& particle) override;

    void initMotion(PDParticle& particle) const;
    void initLook(PDParticle& particle) const;
    void orbit(PDParticle& particle, double seconds) const;
    void fly(PDParticle& particle, double seconds) const;
    void markDropped(bool dropped);

    double lifespan_ = 1;
};

}  // namespace fuselo
