#pragma once

#include "engine/extensions/PDParticleSystem.h"

namespace fuselo {

class S_ParticleManager;

/// One coloured trail that rises and, at its top, has the manager make a burst.
class S_FireworksShooter : public Object {
public:
    S_FireworksShooter(S_ParticleManager* manager, Container* container,
                       Ref<PDParticleSystem> emitter);

    /// Sends the trail from (x, y) to (x, y + dy), unless it is rising already.
    void active(int x, int y, int dy);
    bool isActive() const { return isActive_; }

    /// Also drops a trail that is still under way, so that the shooter is free again.
    void setContainer(Container* container);
    void dispose() { setContainer(nullptr); }

private:
    void endTrail();
    void burst();

    S_ParticleManager* manager_;
    Weak<Container> container_;
    Ref<PDParticleSystem> emitter_;
    ColorArgb color_;
    TweenHandle rise_;
    bool isActive_ = false;
};

}  // namespace fuselo
