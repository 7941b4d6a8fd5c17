/*
 * Plays small armatures from test art and checks where their bones end up and which events are
 * heard. The fixture builds a figure whose hand holds a second armature, the tool, so that most
 * steps given to the figure or to the world clock must pass through the bone to reach it. The
 * tool's tip moves evenly with time, which lets its x tell how long the tool has really been
 * advanced.
 */
#include <gmock/gmock.h>

#include "platform/host/HeadlessHost.h"
#include "platform/skeleton/ArmatureFactory.h"
#include "platform/skeleton/WorldClock.h"
#include "support/TestArt.h"

namespace fuselo {
namespace {

using testing::ElementsAre;

// At rate 10 a frame lasts 0.1 seconds. The tip goes from 0 at frame 1 to 100 at frame 11, so it
// gains 10 a frame, and 0.3 seconds put it at 30.
constexpr const char* SKELETONS = R"(
  <armature name="tool" rate="10">
    <bone name="tip" draw="dot"/>
    <animation name="normal" loop="true"/>
    <animation name="swing" frames="10" then="normal">
      <track bone="tip"><key at="11" x="100"/></track>
      <event at="8" name="hit"/>
      <event at="1" name="lift"/>
    </animation>
  </armature>
  <armature name="figure" rate="10">
    <bone name="arm" x="5"><bone name="hand" x="10" armature="tool"/></bone>
    <bone name="body" draw="bar"/>
    <animation name="normal" loop="true"/>
    <animation name="move" frames="4" loop="true">
      <track bone="arm" rotate="90"><wave alpha=".2" period="4"/></track>
      <track bone="hand" z="1"/>
    </animation>
    <animation name="reach" frames="4" loop="true">
      <track bone="arm"><key at="5" rotate="90"/></track>
    </animation>
  </armature>)";

class Skeleton : public testing::Test {
protected:
    Skeleton() {
        addTestArt(SKELETONS);
        factory.loadPack("test");
        figure = factory.buildArmature("figure");
        tool = figure->childArmature("hand");
    }

    void listen() {
        // Notes the label where an event has one and the type otherwise. Tests call this after
        // play, so the list holds what the steps bring.
        for (const auto type :
             {AnimationEvent::FRAME_EVENT, AnimationEvent::MOVEMENT_CHANGE, Event::COMPLETE}) {
            tool->addEventListener(
                type, {wholeRun(), [this](AnimationEvent& event) {
                           heard.push_back(event.label.empty() ? event.type : event.label);
                       }});
        }
    }

    double tipX() const { return tool->getBone("tip")->socket()->x(); }

    // Declared first, so the host is made before the other members and outlives them.
    HeadlessHost host;
    ArmatureFactory factory;
    Ref<Armature> figure;
    Ref<Armature> tool;
    std::vector<std::string> heard;
};

TEST_F(Skeleton, ALongStepSkipsNoEvent) {
    tool->play("swing");
    listen();
    // One step of 60 seconds passes the whole swing of one second. Its events must come by frame,
    // lift before hit, although the art lists them the other way round.
    figure->advanceTime(60);

    EXPECT_THAT(heard, ElementsAre("lift", "hit", "complete", "movementChange"));
    EXPECT_EQ(tool->currentAnimation(), "normal");
    EXPECT_EQ(ArmatureFactory().buildArmature("tool"), nullptr) << "its pack is not loaded";
}

TEST_F(Skeleton, ANestedArmatureOnTheClockAdvancesOnceAndIsNotRestartedByItsParent) {
    worldClock().add(tool);
    worldClock().add(figure);
    tool->setTimeScale(2);
    tool->play("swing");
    worldClock().advanceTime(0.1);
    figure->play("move");
    worldClock().advanceTime(0.1);

    // Two steps of 0.1 seconds at time scale 2 are four frames, hence 40. Advancing through both
    // the clock and the parent would give 80, and a restart by the parent's play 20.
    EXPECT_NEAR(tipX(), 40, 1e-6);
    // The arm's turn of 90 degrees takes the hand's offset from (10, 0) to (0, 10).
    EXPECT_NEAR(tool->display()->localToGlobal({}).y, 10, 1e-6);
    // The track's z of 1 puts the hand after the body, which otherwise follows it in the art.
    EXPECT_EQ(figure->display()->children().back(), figure->getBone("hand")->socket());
}

TEST_F(Skeleton, ABoneThatHoldsItsPoseStillFollowsItsTurningParent) {
    const auto& arm = figure->getBone("arm")->socket();
    const auto& hand = figure->getBone("hand")->socket();
    figure->play("reach");
    figure->advanceTime(0.1);
    // The hand's place relative to the arm, taken once. The reach animation has no track for the
    // hand, so this must stay the same while the arm turns.
    const Matrix handOnArm = hand->matrix().then(arm->matrix().inverted());
    // Seven steps in all go past the end of the four frame loop, so the jump back to its start is
    // checked too.
    for (int step = 0; step < 6; ++step) {
        const Matrix armBefore = arm->matrix();
        figure->advanceTime(0.1);
        const Matrix expected = handOnArm.then(arm->matrix());

        // If the arm stood still, a hand that stayed behind would pass unnoticed.
        ASSERT_NE(arm->matrix(), armBefore) << "step " << step;
        EXPECT_NEAR(hand->matrix().tx, expected.tx, 1e-9) << "step " << step;
        EXPECT_NEAR(hand->matrix().ty, expected.ty, 1e-9) << "step " << step;
        EXPECT_NEAR(hand->matrix().b, expected.b, 1e-9) << "step " << step;
    }
}

TEST_F(Skeleton, ADisplayFromCodeKeepsItsLookAndTheArtsOwnComesBack) {
    Bone* hand = figure->getBone("hand");
    // Kept before it is replaced, because putting this same display back is what makes the bone
    // find its child armature again.
    const auto own = hand->display();
    const auto shield = create<Container>();
    hand->setDisplay(shield);
    shield->setScaleX(-1);
    shield->setAlpha(0.5);
    figure->play("move");
    figure->advanceTime(0.3);

    EXPECT_EQ(hand->display(), shield);
    EXPECT_EQ(shield->scaleX(), -1);
    EXPECT_EQ(shield->alpha(), 0.5);
    hand->setDisplay(own);
    EXPECT_EQ(hand->childArmature(), tool);
}

TEST_F(Skeleton, OnlyAnArmatureThatABoneShowsAdvancesWithIt) {
    Bone* hand = figure->getBone("hand");
    tool->play("swing");
    hand->setDisplay(create<Container>());
    figure->advanceTime(0.3);
    // The swing was started, but the hand shows a plain container, so the figure's time does not
    // reach the tool.
    EXPECT_EQ(tipX(), 0);

    hand->setChildArmature(tool);
    figure->advanceTime(0.3);
    EXPECT_NEAR(tipX(), 30, 1e-6);
    const auto second = factory.buildArmature("tool");
    second->play("swing");
    figure->getBone("body")->setChildArmature(second);
    hand->setChildArmature(nullptr);
    figure->advanceTime(0.3);
    // Still 30, since no bone shows the tool any more, while the second one has moved as far under
    // the body.
    EXPECT_NEAR(tipX(), 30, 1e-6);
    EXPECT_NEAR(second->getBone("tip")->socket()->x(), 30, 1e-6);
}

TEST_F(Skeleton, AHandlerMayDisposeTheSender) {
    tool->play("swing");
    listen();
    worldClock().add(figure);
    // Added after the listener that notes labels, so lift is written down before this one takes
    // everything apart.
    tool->addEventListener(AnimationEvent::FRAME_EVENT,
                           {wholeRun(), [this] {
                                worldClock().clear();
                                // The member is emptied before dispose runs, so nothing reaches
                                // the disposed armature through it.
                                std::exchange(tool, nullptr)->dispose();
                                figure.reset();
                            }});
    worldClock().advanceTime(5);

    // The step of five seconds would also pass hit and the end of the swing, but nothing more may
    // be heard from a disposed sender.
    EXPECT_THAT(heard, ElementsAre("lift"));
}

}  // namespace
}  // namespace fuselo
