/*
 * Covers the small helpers the game code leans on: directions, lists, random numbers, deferred
 * calls, clip handling, art lookup and vector and angle arithmetic. The pure functions are called
 * directly, while the tests that need frames, art or a clock create a HeadlessHost first and move
 * time on by hand. Many expectations pin down edge cases, such as duplicates, zero vectors and
 * null clips.
 */
#include <gmock/gmock.h>

#include "foundation/data/Direction.h"
#include "foundation/devkit/Attach.h"
#include "foundation/devkit/TF_Class.h"
#include "foundation/devkit/Tools.h"
#include "foundation/utils/ArrayUtil.h"
#include "foundation/utils/MathTool.h"
#include "foundation/utils/NextFrame.h"
#include "foundation/utils/Tool.h"
#include "platform/core/Error.h"
#include "platform/host/HeadlessHost.h"
#include "support/TestArt.h"

namespace fuselo {
namespace {

using testing::ElementsAre;

TEST(Direction, OnlyTheFourHaveStepsAndOpposites) {
    EXPECT_EQ(getOpposite(Direction::UP), Direction::DOWN);
    EXPECT_EQ(getOpposite(Direction::VERTICAL), Direction::NONE);
    EXPECT_EQ(nameOf(getDir({-1, 0})), "_Left");
    // Only a step of exactly one cell has a direction, so a step of two gives NONE.
    EXPECT_EQ(getDir({0, 2}), Direction::NONE);
}

TEST(Lists, KeepTheirOrder) {
    std::vector list{1, 2, 1};
    Tool::safeAdd(list, 2);
    // Removes the first 1 only, leaving 2, 1. Adding the 2 changed nothing, as it was already
    // there, and removing the absent 9 is harmless.
    Tool::safeRemove(list, 1);
    Tool::safeRemove(list, 9);
    EXPECT_THAT(list, ElementsAre(2, 1));
    EXPECT_THAT(ArrayUtil::getUnion<int>({1, 1, 2}, {3, 2}), ElementsAre(1, 2, 3));
    // The intersection keeps the duplicates of the first list, whereas the union above drops them.
    EXPECT_THAT(ArrayUtil::getIntersection<int>({1, 2, 1}, {1}), ElementsAre(1, 1));
}

TEST(MathTool, IncludesBothBoundsAndRefusesCrossedOnes) {
    HeadlessHost host;
    std::set<int> drawn;
    // If the three values are equally likely, the chance that a hundred draws miss one is about 7
    // in 10^18. The set is sorted, so the order of the draws does not matter.
    for (int draw = 0; draw < 100; ++draw) {
        drawn.insert(MathTool::randomInt(2, 4));
    }
    EXPECT_THAT(drawn, ElementsAre(2, 3, 4));
    EXPECT_THROW(MathTool::randomInt(4, 3), ArgumentError);
    EXPECT_THROW(MathTool::limitRange(0, 2, 1), ArgumentError);
}

TEST(NextFrame, ARequestDuringThePassWaitsAndARemovalCancels) {
    HeadlessHost host;
    std::string calls;
    const Handler cancelled{wholeRun(), [&] { calls += "x"; }};
    // Declared before it is assigned, so that its own callback can capture it by reference and ask
    // for itself again.
    Handler again;
    again = {wholeRun(), [&] {
                 calls += "a";
                 NextFrame::removeFromNextFrame(cancelled);
                 NextFrame::callNextFrame(again);
             }};
    // The handler is requested twice but runs once per pass. It comes before the cancelled one, so
    // it can still remove that one within the same pass.
    for (const Handler& handler : {again, again, cancelled}) {
        NextFrame::callNextFrame(handler);
    }
    host.runFrames(1);
    EXPECT_EQ(calls, "a");
    host.runFrames(1);
    EXPECT_EQ(calls, "aa");
}

TEST(Tool, FreezesOnlyTheFaceAndClearsAsDeepAsAsked) {
    HeadlessHost host;
    addTestArt(R"(<symbol name="blink" frames="9"><layer draw="dot"/></symbol>
        <symbol name="dressed"><clip name="figure"><clip name="head"><layer name="hat" symbol="blink"/>
          <clip name="exp"><clip name="face" frames="9"><layer name="eye" symbol="blink"/></clip></clip>
        </clip></clip></symbol>)");
    const auto character = Attach::getReel("dressed");
    const auto head = character->clip("figure.head");
    host.runFrames(2);
    Tool::stopExpressClipInMc(character);
    host.runFrames(2);
    // The clips count from 1 and had reached frame 3, so stopping also sends the eye back to its
    // first frame. The hat lies outside exp and runs on to 5.
    EXPECT_EQ(head->clip("exp.face.eye")->currentFrame(), 1);
    EXPECT_EQ(head->clip("hat")->currentFrame(), 5);
    Tool::playExpressClipInMc(character);
    host.runFrames(1);
    EXPECT_EQ(head->clip("exp.face.eye")->currentFrame(), 2);

    const auto figure = character->clip("figure");
    Tool::clearMC(character);
    EXPECT_EQ(character->numChildren(), 0);
    // Without the second argument only the direct children go, so the head keeps its hat and exp.
    // The deep call through figure then empties the head as well.
    EXPECT_EQ(head->numChildren(), 2);
    Tool::clearMC(figure, true);
    EXPECT_EQ(head->numChildren(), 0);
    Tool::clearMC(nullptr);
}

TEST(Attach, TellsAnUnknownNameFromAnotherKindOfThing) {
    HeadlessHost host;
    EXPECT_THROW(Attach::getReel("nothing"), LookupError);
    EXPECT_THROW(Attach::getSprite("menuPress"), TypeError);
    EXPECT_THROW(Attach::getSound("numberClip"), TypeError);

    writeFileSafely(host.dataFolder() + "/art/speck.png", Bitmap(3, 2).encodePng());
    addTestArt("");
    const auto cached = Attach::getBitmapData("speck", true);
    EXPECT_EQ(Attach::getBitmapData("speck", true), cached);
    EXPECT_NE(Attach::getBitmapData("speck"), cached);
    Attach::clearBitmapDataCache();
    // The variable still holds the old bitmap, so a newly loaded one cannot share its address and
    // the comparison is reliable.
    EXPECT_NE(Attach::getBitmapData("speck", true), cached);
}

TEST(MathsKit, VectorsTurnScaleAndSurviveZero) {
    EXPECT_EQ((mVector{1.0 / 3, 2}.toString()), "[0.333, 2]");
    // The offset from the centre (1, 1) is (2, 0). A quarter turn makes it (0, 2), which gives (1,
    // 3).
    EXPECT_EQ((mVector{3, 1}.rotateAngleForTarget(90, {1, 1}).toString()), "[1, 3]");
    // Division by zero acts as division by 0.0001, so 1 becomes 10000 and no infinity arises.
    EXPECT_EQ((mVector{1, -2}.div(0).toString()), "[10000, -20000]");
    EXPECT_EQ(mVector().normalize().toString(), "[0, 0]");
    EXPECT_TRUE(std::isnan(mVector().angleBetween({1, 0})));
    EXPECT_NEAR((mVector{2, 3}.angleBetween({2, 3})), 0, 1e-5);

    mVector vector;
    vector.setLength(5);
    // A zero vector has no direction of its own and is lengthened along the x axis.
    EXPECT_EQ(vector.toString(), "[5, 0]");
    vector.setAngle(-90);
    vector.setLength(2);
    EXPECT_EQ(vector.toString(), "[0, -2]");
}

TEST(MathsKit, FoldsAngles) {
    struct Case {
        double angle, fixed, half, quarter;
    };
    // The second column brings the angle into one turn from 0, so -100 becomes 260. The third
    // stays within half a turn and keeps both 180 and -180 as they are. The last stays within a
    // quarter turn.
    for (const auto& [angle, fixed, half, quarter] : {Case{100, 100, 100, 80},
                                                      {-100, 260, -100, 80},
                                                      {190, 190, -170, 10},
                                                      {-190, 170, 170, -10},
                                                      {180, 180, 180, 0},
                                                      {-180, 180, -180, 0},
                                                      {725, 5, 5, 5}}) {
        EXPECT_EQ(TF_Class::fixAngle(angle), fixed);
        EXPECT_EQ(TF_Class::FormatAngle(angle), half);
        EXPECT_EQ(TF_Class::FormatAngle90(angle), quarter);
    }
}

TEST(MathsKit, CutsABitmapOncePerKeyAndStampsTheTime) {
    HeadlessHost host;
    addTestArt(R"(<symbol name="plank"><layer draw="bar"/></symbol>)");
    const auto cut = Tools::cutBmp(Attach::getReel("plank"), 20, 20, 20, 0, 6, 20, 0xFF00FF00, "k");
    EXPECT_EQ(cut->pixel(3, 3), 0xFF0000FFU);
    EXPECT_EQ(cut->pixel(8, 3), 0xFF00FF00U);
    // The source is empty and the numbers differ, yet the first cut comes back: the key alone
    // decides. Two different cuts must therefore never share a key.
    EXPECT_EQ(Tools::cutBmp(create<Container>(), 1, 1, 0, 0, 1, 1, 0, "k"), cut);

    host.runSeconds(3.0075);
    // The 7.5 milliseconds are cut to 007, not rounded to 008.
    EXPECT_THAT(Tools::getNowTimeAndMileSecond_1(), testing::MatchesRegex("..:..:03:007"));
}

}  // namespace
}  // namespace fuselo
