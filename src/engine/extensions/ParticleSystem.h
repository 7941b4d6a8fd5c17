#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gpu/QuadBatch.h"
#include "platform/tween/Juggler.h"

namespace fuselo {

/// One spark. Its record is used again after its death.
struct Particle {
    virtual ~Particle() = default;

    double x = 0;
    double y = 0;

    /// Of the texture's size.
    double scale = 1;
    double rotation = 0;
    Rgb color = 0xFFFFFF;
    double alpha = 1;

    /// Seconds lived, and to live.
    double currentTime = 0;
    double totalTime = 1;
};

/// Gives birth to particles at a fixed rate, ages them, and shows them all as one batch of quads.
/// It moves only while a juggler advances it, and sends COMPLETE when the last particle dies after
/// the emission has ended. Its own particles fall and fade; a subclass gives them another life.
class ParticleSystem : public QuadBatch, public Animatable, public TwoStep {
public:
    static constexpr int CAPACITY_LIMIT = 8192;
    static constexpr double FOR_EVER = std::numeric_limits<double>::max();

    /// A null texture is an `ArgumentError`.
    ParticleSystem(Ref<Bitmap> texture, double emissionRate, int initialCapacity = 128,
                   int maxCapacity = CAPACITY_LIMIT, BlendFactor source = BlendFactor::One,
                   BlendFactor destination = BlendFactor::OneMinusSourceAlpha);

    void init() override;

    /// Does nothing while the emission rate is 0.
    void start(double seconds = FOR_EVER);

    /// The live particles die out by themselves, unless they are cleared.
    void stop(bool clear = false);
    bool isEmitting() const { return emissionSeconds_ > 0 && emissionRate > 0; }

    void advanceTime(double seconds) override;

    /// Stops it, clears it and takes it off its parent.
    void dispose();

    int capacity() const { return static_cast<int>(pool_.size()); }
    int numParticles() const { return numParticles_; }
    const Particle& particleAt(int index) const { return *pool_.at(index); }

    /// Lowering it does not shrink the pool.
    int maxCapacity() const { return maxCapacity_; }
    void setMaxCapacity(int capacity);

    /// Births a second.
    double emissionRate;

    /// Where particles are born, in the emitter's own space.
    double emitterX = 0;
    double emitterY = 0;

protected:
    virtual std::unique_ptr<Particle> createParticle() const;
    virtual void initParticle(Particle& particle);
    virtual void advanceParticle(Particle& particle, double seconds);
    virtual void retireParticle(Particle& /*particle*/) {}

    Rect contentBounds(const Matrix& matrix) const override { return {matrix.tx, matrix.ty, 0, 0}; }

    double textureWidth() const { return texture->width() / texture->scale(); }

    /// The live particles come first, in no particular order.
    std::vector<std::unique_ptr<Particle>> pool_;

private:
    void raiseCapacity(int by);
    void ageParticles(double seconds);
    void emitParticles(double seconds);
    void updateQuads();

    int initialCapacity_;
    int maxCapacity_ = CAPACITY_LIMIT;
    int numParticles_ = 0;
    double emissionSeconds_ = 0;

    /// The time for which births are still owed; negative after an early one.
    double owedSeconds_ = 0;
};

}  // namespace fuselo
