#pragma once

#include "engine/maps/center/S_Center.h"

namespace fuselo {

/// Fires a salvo of fireworks every ten seconds, where the view can show particles.
class S_CastleCenter : public S_Center {
public:
    static constexpr int Timetotal = 400;

    using S_Center::S_Center;

private:
    void addDisplay() override;
    void startSalvo();
    void launch();
};

}  // namespace fuselo
