/*
 * Drives particle systems by hand through advanceTime, without a match, and checks the growth of
 * the pool, the reading of a config document and the course of a single spark. The motion tests
 * take an emitter from makeSteady, set the values they are about and hand it to followOne, which
 * bears one spark and ages it. Expected values then follow from speed and age alone.
 */
#include <gtest/gtest.h>

#include "engine/extensions/PDParticleSystem.h"
#include "platform/core/Files.h"
#include "platform/formats/Xml.h"
#include "platform/host/HeadlessHost.h"

namespace fuselo {
namespace {

class Particles : public testing::Test {
protected:
    /// An emitter without variances, whose sparks live for one second.
    Ref<PDParticleSystem> makeSteady() const {
        auto emitter = create<PDParticleSystem>(config, texture);
        emitter->setLifespan(1);
        // Only these variances are cleared. Size, rotation and colour keep those of the document,
        // so a test that looks at them must clear them itself.
        emitter->lifespanVariance = emitter->speedVariance = emitter->emitAngleVariance = 0;
        emitter->emitterXVariance = emitter->emitterYVariance = emitter->gravityY = 0;
        return emitter;
    }

    /// Gives birth to exactly one spark, and runs on in steps of a hundredth of a second.
    static const PDParticle& followOne(PDParticleSystem& emitter, int steps) {
        // The emission time of 0.001 is over within the first step of 0.01, so no second spark
        // follows. The returned reference is to the live spark, and a caller that advances the
        // emitter further sees it change.
        emitter.emissionRate = 1;
        emitter.start(0.001);
        for (int step = 0; step < steps; ++step) {
            emitter.advanceTime(0.01);
        }
        return static_cast<const PDParticle&>(emitter.particleAt(0));
    }

    // Members are built in this order, so the host is there before the texture and the document
    // are made, and outlives them.
    HeadlessHost host;
    Ref<Bitmap> texture = create<Bitmap>(32, 32);
    XmlElement config = XmlElement::load(assetPath("data/FireWorkConfig.xml"));
};

// With 64 births a second, 0.125 seconds bear 8 sparks and the pool grows from 4 to 8. Another
// 0.375 seconds would bear 24 more, but the limit holds the total at 20. Both steps are exact in
// binary, so no rounding disturbs the counts.
TEST_F(Particles, ThePoolGrowsToItsLimitAndTheLastDeathCompletesOnce) {
    const auto emitter = create<ParticleSystem>(texture, 64, 4, 20);
    int completions = 0;
    emitter->addEventListener(Event::COMPLETE, {emitter.get(), [&] { ++completions; }});
    emitter->start(0.5);
    emitter->advanceTime(0.125);
    EXPECT_EQ(emitter->numParticles(), 8);
    EXPECT_EQ(emitter->capacity(), 8);
    emitter->advanceTime(0.375);
    EXPECT_EQ(emitter->quads.size(), 20U);
    EXPECT_FALSE(emitter->isEmitting());

    for (int step = 0; step < 20; ++step) {
        emitter->advanceTime(0.125);
    }
    EXPECT_TRUE(emitter->quads.empty());
    EXPECT_EQ(completions, 1);
}

TEST_F(Particles, ADocumentIsReadInRadiansAndABadOneIsRefused) {
    const auto emitter = create<PDParticleSystem>(config, texture);
    EXPECT_DOUBLE_EQ(emitter->emitAngle, PI / 2);
    // A lifespan of zero must not give an endless rate. The result equals the maximum divided by
    // 0.01.
    emitter->setLifespan(0);
    EXPECT_DOUBLE_EQ(emitter->emissionRate, emitter->maxNumParticles() * 100);

    // A document without any settings leaves nothing to emit, so start has no effect and does not
    // throw.
    const auto empty = create<PDParticleSystem>(XmlElement::parse("<a/>", "empty"), texture);
    empty->start();
    EXPECT_FALSE(empty->isEmitting());

    const auto odd = XmlElement::parse(R"(<a><blendFuncSource value="776"/></a>)", "odd");
    EXPECT_THROW(create<PDParticleSystem>(odd, texture), ArgumentError);
    EXPECT_THROW(create<PDParticleSystem>(config, nullptr), ArgumentError);
}

TEST_F(Particles, ASparkChangesEvenlyAndKeepsToWholePoints) {
    const auto emitter = makeSteady();
    emitter->emitAngle = 0;
    emitter->speed = 100;
    emitter->startSize = 20;
    emitter->endSize = 6;
    emitter->startColor = {1, 0, 0, 1};
    emitter->endColor = {0, 0, 1, 0};
    emitter->startSizeVariance = emitter->endSizeVariance = 0;
    emitter->startRotationVariance = emitter->endRotationVariance = 0;
    emitter->startColorVariance = {};
    followOne(*emitter, 25);

    const Quad& quad = emitter->quads.at(0);
    // At age 0.25 the spark has travelled 25 points at speed 100. Its size is 20 - 14 * 0.25 =
    // 16.5, and the half of that, 8.25, is cut to 8 whole points.
    EXPECT_NEAR(quad.corners[0].x, 25 - 8, 1e-6);
    EXPECT_NEAR(quad.corners[3].y, 8, 1e-6);
    // Red has fallen to 0.75, which is 191 or BF, and blue has risen to 0.25, which is 64 or 40.
    EXPECT_EQ(quad.color, 0xBF0040U);
    EXPECT_NEAR(quad.alpha, 0.75, 1e-6);
}

// At 30 degrees and speed 80 the vertical speed is 40, upwards for -1 and downwards for 1. The
// change comes between ages 0.39 and 0.41: sideways motion ends for both, the risen spark stops,
// and the sunk one keeps a quarter, 10.
TEST_F(Particles, InDropModeARisenSparkStopsDeadAndASunkOneSlowsDown) {
    for (const double way : {-1.0, 1.0}) {
        const auto emitter = makeSteady();
        emitter->dropMode = true;
        emitter->emitAngle = way * PI / 6;
        emitter->speed = 80;
        const PDParticle& spark = followOne(*emitter, 39);
        EXPECT_GT(spark.velocityX, 0);
        emitter->advanceTime(0.02);
        EXPECT_EQ(spark.velocityX, 0);
        EXPECT_NEAR(spark.velocityY, way > 0 ? 10 : 0, 1e-6);
    }
}

TEST_F(Particles, ARadialSparkDiesInsideTheSmallestRadius) {
    const auto emitter = makeSteady();
    emitter->emitterType = PDParticleSystem::EMITTER_TYPE_RADIAL;
    emitter->maxRadius = 100;
    emitter->minRadius = 50;
    const PDParticle& spark = followOne(*emitter, 40);
    // The radius shrinks by maxRadius per lifespan, not evenly towards minRadius: at age 0.4 it is
    // 100 - 40 = 60. At 0.51 it is 49, below the minimum of 50, so the spark is gone with half its
    // life unused.
    EXPECT_NEAR((Point{spark.x, spark.y}).length(), 60, 1e-6);
    emitter->advanceTime(0.11);
    emitter->advanceTime(0.01);
    EXPECT_EQ(emitter->numParticles(), 0);
}

}  // namespace
}  // namespace fuselo
