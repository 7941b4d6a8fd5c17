/*
 * Checks which frame a button's clip shows as the pointer enters, presses, releases and leaves.
 * The steps go in through theInput() and the answer is read from the clip: 1 at rest, 2 under the
 * pointer, 3 pressed or selected, 4 disabled. Button and ToggletButton get the same steps, so that
 * their differences stand side by side.
 */
#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "platform/input/Input.h"
#include "widgets/Button.h"

namespace fuselo {
namespace {

class ButtonTest : public testing::Test {
protected:
    ButtonTest() { theStage().addChild(clip); }

    static Ref<Clip> buttonClip() {
        const auto face = create<Shape>();
        // The face gives the pointer something to hit: (10, 10) and (30, 12) lie on it, (100, 100)
        // does not.
        face->fillRect({0, 0, 50, 20}, 0xFFFFFF);
        auto clip = create<Clip>();
        clip->setTotalFrames(4);
        clip->addChild(face);
        return clip;
    }

    /// The frame after each pointer step on a new button: '>' onto it, '~' about on it, '<' off
    /// it, 'v' press, '^' release.
    template <class Kind>
    static std::vector<int> looksOf(std::string_view steps) {
        const Ref<Clip> clip = buttonClip();
        theStage().addChild(clip);
        // Starts off the button, so that a first '>' is a real entry wherever the last run left
        // the pointer.
        theInput().pointerMove({100, 100});
        Kind button(clip);
        std::vector<int> frames;
        for (const char step : steps) {
            if (step == 'v' || step == '^') {
                step == 'v' ? theInput().pointerDown() : theInput().pointerUp();
            } else {
                theInput().pointerMove(step == '>'   ? Point{10, 10}
                                       : step == '~' ? Point{30, 12}
                                                     : Point{100, 100});
            }
            frames.push_back(clip->currentFrame());
        }
        // Cleared away so that the next run's clip, placed at the same spot, has no leftover
        // beneath it.
        button.destroy();
        clip->removeFromParent();
        return frames;
    }

    /// The frames after entering, pressing, releasing and leaving.
    std::vector<int> looksOfAClick() {
        std::vector<int> frames;
        theInput().pointerMove({10, 10});
        frames.push_back(clip->currentFrame());
        theInput().pointerDown();
        frames.push_back(clip->currentFrame());
        theInput().pointerUp();
        frames.push_back(clip->currentFrame());
        theInput().pointerMove({100, 100});
        frames.push_back(clip->currentFrame());
        return frames;
    }

    // Declared before the clip, so the host is built first and outlives it.
    HeadlessHost host;
    Ref<Clip> clip = buttonClip();
};

TEST_F(ButtonTest, FollowsTheMouseOnlyWhileEnabledAndNotDestroyed) {
    Button button(clip);
    int presses = 0;
    button.addEventListener(MouseEvent::MOUSE_DOWN, {wholeRun(), [&] { ++presses; }});
    EXPECT_EQ(looksOfAClick(), (std::vector{2, 3, 3, 1}));

    button.setEnable(false);
    // A disabled button stays on frame 4 throughout, and the press is not reported: the count
    // remains 1.
    EXPECT_EQ(looksOfAClick(), (std::vector{4, 4, 4, 4}));
    EXPECT_EQ(presses, 1);

    button.setEnable(true);
    EXPECT_EQ(looksOfAClick(), (std::vector{2, 3, 3, 1}));

    button.destroy();
    EXPECT_EQ(looksOfAClick(), (std::vector{1, 1, 1, 1}));
    // One press came while first enabled, one after enabling again and one after destroy().
    // Destroying stops the frames from following the pointer, but the press listener, which
    // belongs to the whole run, is still called.
    EXPECT_EQ(presses, 3);
}

TEST_F(ButtonTest, APressedButtonLooksPressedUntilThePointerLeavesAndAChoiceForGood) {
    struct Case {
        const char* steps;
        std::vector<int> button;
        std::vector<int> choice;
    };
    // In ">v<^>" a button dropped outside returns to 1 and shows 2 on re-entry, while a choice is
    // selected by the press itself and holds 3. In "v>^<" the press happens outside, so entering
    // with the pointer down shows 2 and selects nothing.
    const Case cases[] = {
        {">v^~<>", {2, 3, 3, 3, 1, 2}, {2, 3, 3, 3, 3, 3}},
        {">v^v^<", {2, 3, 3, 3, 3, 1}, {2, 3, 3, 3, 3, 3}},
        {">v<^>", {2, 3, 1, 1, 2}, {2, 3, 3, 3, 3}},
        {"v>^<", {1, 2, 2, 1}, {1, 2, 2, 1}},
    };
    for (const Case& expected : cases) {
        EXPECT_EQ(looksOf<Button>(expected.steps), expected.button) << expected.steps;
        EXPECT_EQ(looksOf<ToggletButton>(expected.steps), expected.choice) << expected.steps;
    }
}

TEST_F(ButtonTest, AChoiceStaysSelectedUntilItIsUnselected) {
    ToggletButton choice(clip);
    EXPECT_EQ(looksOfAClick(), (std::vector{2, 3, 3, 3}));
    EXPECT_TRUE(choice.isSelect());
    // Once selected, a choice no longer shows the hover frame: entering gives 3 where it gave 2
    // before.
    EXPECT_EQ(looksOfAClick(), (std::vector{3, 3, 3, 3}));

    choice.setIsSelect(false);
    EXPECT_EQ(looksOfAClick(), (std::vector{2, 3, 3, 3}));
}

TEST_F(ButtonTest, ADisabledChoiceKeepsItsSelectionAndTakesNoNewOne) {
    ToggletButton choice(clip);
    choice.setEnable(false);
    // Has no effect while disabled, as the check of isSelect() below shows.
    choice.setIsSelect(true);
    EXPECT_EQ(looksOfAClick(), (std::vector{4, 4, 4, 4}));
    EXPECT_FALSE(choice.isSelect());

    choice.setEnable(true);
    choice.setIsSelect(true);
    // Enabling what is already enabled must not reset the selected look.
    choice.setEnable(true);
    EXPECT_EQ(clip->currentFrame(), 3);

    choice.setEnable(false);
    choice.setEnable(true);
    // A real change from disabled to enabled puts the clip on frame 1 although the choice is still
    // selected, so here the frame does not tell the selection.
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(choice.isSelect());
}

}  // namespace
}  // namespace fuselo
