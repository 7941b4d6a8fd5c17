/*
 * Checks the robot's speed steps, the handover of its invincibility prop and the division of the
 * map into four overlapping areas. Nothing here needs a host.
 */
#include <gmock/gmock.h>

#include "foundation/robot/PickUp.h"
#include "foundation/robot/RegionDivide.h"
#include "foundation/robot/RobotModel.h"

namespace fuselo {

namespace {

using testing::ElementsAre;

TEST(RobotModel, SpeedNearsItsTopLagsOnAReversalAndStartsAnewOnATurn) {
    RobotModel model;
    model.resistance = 0.6;
    // Each step keeps 0.6 of the speed and adds 1.5: 1.5 * 0.6 + 1.5 = 2.4. This approaches 1.5 /
    // 0.4 = 3.75 without passing it.
    for (const double expected : {1.5, 2.4, 2.94, 3.264}) {
        model.moveRight();
        EXPECT_NEAR(model.speed.x, expected, 1e-9);
    }

    model.speed.x = 3.75;
    model.moveLeft();
    // From top speed, 3.75 * 0.6 - 1.5 = 0.75, so the robot still drifts right for a step.
    EXPECT_NEAR(model.speed.x, 0.75, 1e-9);

    model.moveUp();
    model.moveStop();
    EXPECT_EQ(model.speed.x, 0);
    // The turn cleared x and began y at -1.5; stopping only scales it by 0.6.
    EXPECT_NEAR(model.speed.y, -0.9, 1e-9);
}

TEST(RobotModel, ANewInvincibilityDisposesTheOldButForgettingDoesNot) {
    struct Prop : IPickUp {
        void dispose() override { ++disposals; }
        int disposals = 0;
    };
    Prop first;
    Prop second;
    RobotModel model;
    model.setInvicibilityProp(&first);
    model.setInvicibilityProp(&second);
    model.setInvicibilityProp(nullptr);
    EXPECT_EQ(first.disposals, 1);
    EXPECT_EQ(second.disposals, 0);
}

TEST(RegionDivide, TheQuartersOverlapInTheMiddleBands) {
    EXPECT_THAT(RegionDivide::areaJudge({6, 9}),
                ElementsAre("Area_A", "Area_B", "Area_C", "Area_D"));
    EXPECT_THAT(RegionDivide::areaJudge({5, 5}), ElementsAre("Area_A", "Area_B"));
    EXPECT_THAT(RegionDivide::areaJudge({11, 4}), ElementsAre("Area_C"));
    EXPECT_THAT(RegionDivide::areaJudge({16, 14}), ElementsAre("Area_D"));
    // The map ends at column 16, so a cell beyond it belongs to no area.
    EXPECT_THAT(RegionDivide::areaJudge({17, 14}), ElementsAre());
}

}  // namespace

}  // namespace fuselo
