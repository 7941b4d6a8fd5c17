/*
 * Checks two things that players see on screen: the flashing score and the animated faces. The
 * score tests set a value on the player and look for a running tween on its column. The face test
 * feeds small test art to S_ExpressionCreater and compares textures to tell shared frames from
 * newly made ones.
 */
#include "engine/gameEngine/robot/S_ExpressionCreater.h"
#include "engine/match/S_GameInterface.h"
#include "engine/robots/Bout.h"
#include "foundation/tool/ReelProxy.h"
#include "support/TestArt.h"

namespace fuselo {

namespace {

bool scoreFlashes(const Bout& bout) {
    return bout.game().gameEngine->hasTweenEngine(bout.view().gameInterface()->changeCol(0));
}

TEST(Player, TheScoreFlashesNearTheTargetAndIgnoresWhatIsBeyondIt) {
    Bout bout({.mode = "kill"});
    S_AbstractPlayer& player = bout.player(0);
    // The target is 8, so 11 is shown as 8. The drop to 2 comes last to prove that a flash already
    // running is stopped.
    for (const auto& [kills, shown, flashes] :
         {std::tuple{7, 7, false}, {8, 8, true}, {11, 8, true}, {2, 2, false}}) {
        player.setKillNum(kills);
        EXPECT_EQ(player.scoreData(), shown);
        EXPECT_EQ(scoreFlashes(bout), flashes) << kills;
    }
}

TEST(Player, InSoccerTheScoreFlashesWhenFewLivesAreLeft) {
    Bout bout({.mode = "soccer"});
    // The limit itself already flashes; one point above it does not.
    bout.player(0).setModePoint(bout.game().textColNum + 1);
    EXPECT_FALSE(scoreFlashes(bout));
    bout.player(0).setModePoint(bout.game().textColNum);
    EXPECT_TRUE(scoreFlashes(bout));
}

TEST(Faces, LoopOneFrameShortOfTheirShortestPartAndShareTheirFramesUntilCleared) {
    HeadlessHost host;
    // Frame 6 is the second face of the second robot. Its nested clip has one child, and is left
    // out.
    addTestArt(R"(<symbol name="Art_side_exp" frames="6" bounds="0 0 40 20">
                    <clip to="5"><layer draw="dot"/></clip>
                    <clip from="6">
                      <clip frames="12"><layer draw="dot"/></clip>
                      <clip frames="20"><layer draw="dot"/></clip>
                      <clip><clip frames="3"><layer draw="dot"/></clip></clip>
                    </clip>
                  </symbol>)");
    GameConfig::ASSET_SCALE = 2;
    const auto face = [](int robot, int expression) {
        return S_ExpressionCreater::getExpressionClip(robot, expression, Direction::LEFT);
    };
    const Ref<ReelProxy> animated = face(2, 2);
    // The shortest part with frames of its own has 12, and 12 - 1 = 11; the part with 20 starts
    // over early.
    EXPECT_EQ(animated->totalFrames(), 11);
    EXPECT_EQ(animated->texture()->width(), 100);
    EXPECT_EQ(face(2, 1)->totalFrames(), 1);
    EXPECT_EQ(face(2, 2)->texture(), animated->texture());

    // The old face is still held in animated, so its texture can be compared with the one made
    // after clearing.
    S_ExpressionCreater::clear();
    EXPECT_NE(face(2, 2)->texture(), animated->texture());
}

}  // namespace

}  // namespace fuselo
