#pragma once

#include "engine/match/MatchView.h"
#include "platform/display/Picture.h"

namespace fuselo {

/// The match view of the software renderer. It puts itself into the screens' game container, which
/// holds it until the game is disposed: `create<N_Game>()` starts a game. Its night is a dark
/// picture with a hole, over everything that stood when the level began.
class N_Game : public MatchView {
public:
    S_ParticleManager* particle() const override { return nullptr; }

private:
    Container* prepareLayers() override;
    void beginNight() override;
    void moveLight(const S_RobotView& robot) override;
    void endNight() override { darkness_ = nullptr; }
    void developerKey(const KeyboardEvent& event) override;

    Ref<Picture> darkness_;
};

}  // namespace fuselo
