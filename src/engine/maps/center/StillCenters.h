/*
 * Gives landmarks without any repeated action their looks. S_Center::init() places the unseen
 * boxes and then calls addDisplay(), where a piece names its armature and offset; S_Center also
 * removes the art. The offsets count from the top-left corner of the anchor cell, and a negative y
 * lifts the art over the rows above it.
 */
#pragma once

#include "engine/maps/center/S_Center.h"

// The centre pieces that only stand there.

namespace fuselo {

class S_BaseBallCenter : public S_Center {
public:
    using S_Center::S_Center;

private:
    void addDisplay() override { showArmature("center_baseball", {-5, -85}); }
};

class S_FarmCenter : public S_Center {
public:
    using S_Center::S_Center;

private:
    void addDisplay() override { showArmature("center_farm", {0, -84}); }
};

class S_PolarRegionCenter : public S_Center {
public:
    using S_Center::S_Center;

private:
    void addDisplay() override { showArmature("center_polarRegion", {0, -66}); }
};

class S_ToyCenter : public S_Center {
public:
    using S_Center::S_Center;

private:
    void addDisplay() override { showArmature("center_toy", {0, -75}); }
};

class S_AquariumCenter : public S_Center {
public:
    using S_Center::S_Center;

private:
    // Names its animation, where the armatures above start with their first.
    void addDisplay() override { showArmature("center_aquarium", {0, -45}, "play"); }
};

class S_PicnicCenter : public S_Center {
public:
    using S_Center::S_Center;

private:
    void addDisplay() override;
};

/// A block of any size that shows nothing.
class S_ZooCenter : public S_Center {
public:
    using S_Center::S_Center;
};

}  // namespace fuselo
