#pragma once

#include <vector>

#include "engine/gameEngine/S_AbstractMoveObject.h"

namespace fuselo {

class Armature;
class ReelProxy;

/// A crab's picture and position. Its cell is that of the point 10 pixels into its box.
class S_CrabView : public S_AbstractMoveObject {
public:
    explicit S_CrabView(S_GameController* game);

    double xPos() const override { return xPos_; }
    double yPos() const override { return yPos_; }
    void setXPos(double x) override;
    void setYPos(double y) override;
    int xN() const override;
    int yN() const override;

    /// Start and stop the legs.
    void move();
    void stop();

    void dispose() override;

private:
    Ref<Armature> crab_;
    std::vector<Ref<ReelProxy>> eyes_;
};

}  // namespace fuselo
