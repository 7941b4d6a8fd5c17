#pragma once

#include "engine/match/MatchView.h"

namespace fuselo {

class SpotLightFilter;

/// The match view of the GPU renderer, the root of a `GpuView`. It has the fireworks, and its night
/// is a shader over the two layers.
class S_Game : public MatchView {
public:
    void init() override;
    S_ParticleManager* particle() const override;

private:
    Container* prepareLayers() override;
    void beginNight() override;
    void moveLight(const S_RobotView& robot) override;
    void endNight() override;
    void developerKey(const KeyboardEvent& event) override;

    void followWindow();
    void setViewport();

    Ref<SpriteProxy> filtered_;
    Ref<SpotLightFilter> light_;
};

/// Starts a game on the GPU renderer.
struct S_VeloraStart {
    /// Replaces the running `GpuView` with a new one, which makes its `S_Game` in a later turn.
    static void start();
};

}  // namespace fuselo
