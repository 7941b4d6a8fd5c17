#pragma once

#include "engine/gameEngine/S_AbstractObject.h"

namespace fuselo {

class Armature;

/// An arena's landmark: a block of unseen fixed boxes under one picture. It is anchored on the
/// block's bottom-left cell, whose corner is the origin of its art.
class S_Center : public S_AbstractObject, public TwoStep {
public:
    static constexpr int USUAL_SIDE = 3;

    S_Center(S_GameController* game, Cell anchor, int width = USUAL_SIDE, int height = USUAL_SIDE);

    void init() override;
    void dispose() override;

protected:
    /// Builds the art, and starts whatever the piece does.
    virtual void addDisplay() {}

    void showArmature(std::string_view name, Point offset, std::string_view animation = {});

    /// Runs the action after every so many frames of the running match.
    void repeatEvery(int frames, const Handler& action);

    Ref<Armature> armature_;

private:
    void addMap();
    void countFrame();

    int width_;
    int height_;
    Handler action_;
    int periodFrames_ = 0;
    int frames_ = 0;
};

}  // namespace fuselo
