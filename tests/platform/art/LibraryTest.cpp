/*
 * Checks how symbols written as XML become clips: their timelines, the templates and loops that
 * generate them, and the errors raised for damaged input. Each test sets up a HeadlessHost, hands
 * its markup to addTestArt and only then asks theLibrary() for a symbol. The timeline tests move
 * clips both by jumps and by host frames, without adding them to the stage. The last test loads
 * one broken library or drawing after another, each under a fresh host.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "platform/art/ArtIndex.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"
#include "support/TestArt.h"

namespace fuselo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// An ease belongs to the key being approached. The mover glides from 0 on frame 1 to 40 on frame
// 5, which gives 20 on frame 3, but it holds 40 on frame 6 because the key at 7 says so.
constexpr const char* TIMELINES = R"(
  <symbol name="blink" frames="3"><layer draw="dot"/></symbol>
  <symbol name="scene" frames="10">
    <layer name="early" draw="bar" to="2"/>
    <layer name="mover" symbol="blink"><key at="5" x="40"/><key at="7" x="0" ease="hold"/></layer>
    <text name="score">0</text>
    <layer name="follower" symbol="blink" sync="2"/>
    <label at="4" name="middle"/>
    <goto at="8" to="middle"/>
    <stop at="9"/>
  </symbol>)";

TEST(Clip, KeepsSpanningChildrenAndWhatCodeAddedOrSet) {
    HeadlessHost host;
    addTestArt(TIMELINES);
    const auto scene = theLibrary().createSymbol("scene");
    const auto mover = scene->clip("mover");
    const auto added = create<Container>();
    scene->addChild(added);
    scene->field("score")->setText("12");
    scene->field("score")->setX(7);

    scene->gotoAndStop(3);
    EXPECT_EQ(scene->getChildAt(0), mover);
    EXPECT_EQ(mover->x(), 20);
    // Counted from its sync value, the three-frame follower shows 2, 3 and 1 on the scene's frames
    // 1 to 3.
    EXPECT_EQ(scene->clip("follower")->currentFrame(), 1);
    scene->gotoAndStop(6);
    EXPECT_EQ(mover->x(), 40);
    // A frame below the first is taken as frame 1. Going back brings "early" in again at index 0,
    // while the text, the x and the child that came from code stay.
    scene->gotoAndStop(-3);
    EXPECT_EQ(scene->getChildAt(0)->name(), "early");
    EXPECT_EQ(scene->field("score")->text(), "12");
    EXPECT_EQ(scene->field("score")->x(), 7);
    EXPECT_EQ(scene->children().back(), added);

    host.runFrames(2);
    EXPECT_EQ(scene->currentFrame(), 1);
    EXPECT_EQ(mover->currentFrame(), 3) << "stopping a clip does not stop its children";
}

TEST(Clip, ObeysJumpsStopsAndScripts) {
    HeadlessHost host;
    addTestArt(TIMELINES);
    auto scene = theLibrary().createSymbol("scene");
    // Seven steps lead from frame 1 to frame 8, whose goto sends the clip on to the label at frame
    // 4.
    host.runFrames(7);
    EXPECT_EQ(scene->currentFrameLabel(), "middle");
    // The stop on frame 9 wins over the request to play.
    scene->gotoAndPlay(9);
    EXPECT_FALSE(scene->isPlaying());
    EXPECT_THROW(scene->gotoAndStop("nowhere"), LookupError);

    const Weak<Clip> handle(scene);
    // One step from frame 10 wraps to frame 1, where the script drops the last strong reference to
    // the clip that is running it. The clip has to outlast that call and be gone when the frame is
    // over.
    scene->setFrameScript(1, {wholeRun(), [&] { scene.reset(); }});
    scene->gotoAndPlay(10);
    host.runFrames(1);
    EXPECT_FALSE(handle);
}

/// Each child as its name, width and place, in the order they are drawn.
std::string describeChildren(const Clip& clip) {
    std::ostringstream text;
    for (const auto& child : clip.children()) {
        text << child->name() << " " << child->width() << " at " << child->x() << "," << child->y()
             << (child->visible() ? "; " : " hidden; ");
    }
    return text.str();
}

TEST(Clip, PlayingShowsOnEachFrameWhatAGoToThatFrameShows) {
    HeadlessHost host;
    addTestArt(R"(
      <symbol name="resting" frames="12">
        <layer name="sitter" draw="dot">
          <key at="1" x="5"/><key at="4" x="5"/><key at="6" x="30" ease="hold"/>
          <key at="8" draw="bar"/><key at="10" show="false"/><key at="11" show="true" y="3"/>
        </layer>
        <layer name="late" draw="bar" from="3" to="5"/>
        <layer name="still" draw="dot" x="-4"/>
        <layer name="gone" draw="bar" to="9"/>
      </symbol>)");
    const auto playing = theLibrary().createSymbol("resting");
    // Thirty steps pass the wrap from frame 12 to frame 1 twice, so children that had left, such
    // as "gone", must come back as they would on a direct jump.
    for (int step = 0; step < 30; ++step) {
        const auto fresh = theLibrary().createSymbol("resting");
        fresh->gotoAndStop(playing->currentFrame());
        const int frame = playing->currentFrame();
        ASSERT_EQ(describeChildren(*playing), describeChildren(*fresh))
            << "on frame " << frame << " after " << step << " steps";
        // These two compare with the markup itself, because two clips built by the same code could
        // agree on a wrong list of children.
        EXPECT_EQ(playing->getChildByName("late") != nullptr, frame >= 3 && frame <= 5) << frame;
        EXPECT_EQ(playing->getChildByName("gone") != nullptr, frame <= 9) << frame;
        host.runFrames(1);
    }

    // What code sets on a child stands while the child's key rests, and until the art moves it.
    playing->gotoAndStop(1);
    playing->getChildAt(0)->setX(99);
    // The keys at 1 and 4 both say x 5 and the one at 6 holds until it is reached, so the pose
    // does not change through frame 5 and 99 survives. Frame 6 brings a new x of 30.
    for (const auto& [frame, x] : {std::pair{3, 99}, {5, 99}, {6, 30}}) {
        playing->gotoAndStop(frame);
        EXPECT_EQ(playing->getChildAt(0)->x(), x) << "on frame " << frame;
    }
}

TEST(Library, UnfoldsFamiliesAndMeasuresDrawingsWithTheirStroke) {
    HeadlessHost host;
    // The loop makes member_1 with "dot" and member_2 with "veil". For n = 1 the template's x is
    // (1 + 1) * 10 = 20, so a dot 20 wide reaches from 10 to 30. The bar is for 3 and 4 alone and
    // would show up in the bounds if the condition let it through.
    addTestArt(R"(
      <template name="holder" x="0"><clip name="held" x="{x}"><content/></clip></template>
      <for var="n picture" in="1 dot, 2 veil">
        <symbol name="member_{n}">
          <use template="holder" x="{(n + 1) * 10}"><layer draw="{picture}"/></use>
          <if value="{n}" is="3 4"><layer draw="bar"/></if>
        </symbol>
      </for>
      <symbol name="stated" bounds="0 0 90 5"><layer draw="dot"/></symbol>)");

    EXPECT_EQ(theLibrary().createSymbol("member_1")->localBounds(), (Rect{10, -10, 20, 20}));
    const Rect translucent = theLibrary().createSymbol("member_2")->localBounds();
    EXPECT_NEAR(translucent.x, 22, 0.1);
    EXPECT_NEAR(translucent.width, 16, 0.1);
    // Stated bounds replace the measured ones: the dot alone would be 20 wide.
    EXPECT_EQ(theLibrary().createSymbol("stated")->width(), 90);
    EXPECT_EQ(theLibrary().tryCreateSymbol("member_3"), nullptr);
    EXPECT_THROW(theLibrary().createSymbol("member_3"), LookupError);
}

TEST(Library, ADamagedFileIsAnErrorThatNamesFileAndLine) {
    struct Case {
        std::string library;
        std::string drawings;
        std::string place;
        std::string problem;
    };
    // Both of these are valid, so each case below damages either the drawings or the library and
    // the error can come from nowhere else.
    const std::string plain = R"(<symbol name="s"><layer draw="a"/></symbol>)";
    const std::string drawing = R"(<g id="a"/>)";
    const auto holding = [](const std::string& layer) {
        return "<symbol name='s' frames='4'>\n" + layer + "</symbol>";
    };
    const std::vector<Case> cases{
        {plain, "\n<g id='a'></h>", "test.svg:2", "mismatch"},
        {plain, "<g id='a'/>\n\n<g id='a'/>", "test.svg:3", "stands twice"},
        {plain, "<g id='a'>\n<use href='#b'/></g>", "test.svg:2", "'b'"},
        {plain, "<g id='a'>\n<path fill='url(#c)'/></g>", "test.svg:2", "'c'"},
        {holding("<layer>"), drawing, "test.xml:2", "mismatch"},
        {holding("<layer draw='z'/>"), drawing, "test.xml:2", "no drawing"},
        {holding("<layer draw='a' x='wide'/>"), drawing, "test.xml:2", "not a number"},
        {holding("<layer draw='a' rotation='4'/>"), drawing, "test.xml:2", "no attribute"},
        {holding("<layer draw='a' x='{1 / m}'/>"), drawing, "test.xml:2", "'m'"},
        {holding("<layer><key at='3'/><key at='2'/></layer>"), drawing, "test.xml:2", "before"},
        {holding("<label at='5' name='x'/>"), drawing, "test.xml:2", "no frame 5"},
        {holding("<layer symbol='s'/>"), drawing, "test.xml:1", "contains itself"},
    };
    for (const Case& bad : cases) {
        const HeadlessHost host;
        // Loading and creating are wrapped together, so it does not matter which of the two steps
        // throws.
        const auto load = [&] {
            addTestArt(bad.library, "<svg><defs>" + bad.drawings + "</defs></svg>");
            theLibrary().createSymbol("s");
        };
        EXPECT_THAT(load,
                    ThrowsMessage<DataError>(AllOf(HasSubstr(bad.place), HasSubstr(bad.problem))));
    }
}

}  // namespace
}  // namespace fuselo
