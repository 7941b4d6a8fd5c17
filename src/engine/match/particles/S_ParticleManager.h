#pragma once

#include <vector>

#include "engine/match/particles/S_FireworksShooter.h"
#include "platform/formats/Xml.h"

namespace fuselo {

/// Lets a tween drive one number of an emitter.
Accessor emitterSetting(std::string name, double PDParticleSystem::*field);

/// The run's particle effects, on the GPU renderer: two rising trails and one emitter that all
/// bursts share, so that a burst cuts an overlapping one short. They are drawn on the match view
/// itself, above the night.
class S_ParticleManager : public Object {
public:
    static S_ParticleManager& Instance();

    S_ParticleManager();

    /// The view of a new level. Whatever was still flying is forgotten.
    void setRoot(Container* view);

    /// Launches a firework from between the two x; dropped while both trails are rising.
    void startFireWorkParticle(int x1, int y, int x2);
    void createFireWork(int x, int y, const ColorArgb& color);

    /// Sweeps one of the four flames from one point to another. They last until the first `clear`.
    void bombParticle(Point from, Point to, int index);

    /// For trying emitters out: shows the next of `particleSystems`, and moves the one that shows.
    void startNextParticleSystem();
    void setPosition(double x, double y);

    /// Releases every emitter and the firework's resources.
    void clear();

    /// Also forgets the instance.
    void dispose();

    std::vector<Ref<ParticleSystem>> particleSystems;

private:
    Ref<PDParticleSystem> createFireworkEmitter();
    void show(const Ref<ParticleSystem>& emitter);
    void endBurst();
    void releaseBurst();

    Weak<Container> root_;
    XmlElement fireworkConfig_;
    Ref<Bitmap> fireworkTexture_;
    std::vector<Ref<S_FireworksShooter>> shooters_;
    Ref<PDParticleSystem> burst_;
    TweenHandle burstTween_;
    std::vector<Ref<PDParticleSystem>> bombFires_;
    Ref<ParticleSystem> shownSystem_;
};

}  // namespace fuselo
