/*
 * Checks the display tree from geometry to input: bounds and matrices, stage events, clicks,
 * hovering, focus, and text with its fonts. Most tests use a fixture that puts named boxes on the
 * stage, sends pointer or key input and compares the recorded events in order. Boxes made later
 * lie above earlier ones, so the order of the box() calls decides what the pointer meets. The font
 * test at the end needs neither the fixture nor a host.
 */
#include <gmock/gmock.h>

#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/display/Fonts.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"
#include "platform/input/Input.h"
#include "support/TestArt.h"

namespace fuselo {
namespace {

using testing::ElementsAre;

class DisplayList : public testing::Test {
protected:
    // The shape is drawn from the container's own origin and the container is moved to the area's
    // corner, so local coordinates start at 0,0 wherever the box stands.
    Ref<Container> box(const std::string& name, const Rect& area) {
        auto shape = create<Shape>();
        shape->fillRect({0, 0, area.width, area.height}, 0, 0);
        auto container = create<Container>();
        container->setName(name);
        container->setPosition(area.topLeft());
        container->addChild(shape);
        theStage().addChild(container);
        return container;
    }

    // Notes the event's target and not the object listened on, so a recorder on the stage tells
    // where a bubbling event began. The target has to be a display object; one without a name
    // leaves the text ending in a blank.
    void record(EventDispatcher& source, std::initializer_list<std::string_view> types) {
        for (const auto type : types) {
            source.addEventListener(type, {wholeRun(), [this](Event& event) {
                                               const auto* on =
                                                   dynamic_cast<DisplayObject*>(event.target);
                                               heard.push_back(event.type + " " + on->name());
                                           }});
        }
    }

    static void click(Point down, Point up) {
        theInput().pointerMove(down);
        theInput().pointerDown();
        theInput().pointerMove(up);
        theInput().pointerUp();
    }

    // Declared first, so the host exists before a test body touches the stage or the input.
    HeadlessHost host;
    std::vector<std::string> heard;
};

TEST_F(DisplayList, BoundsFollowPivotTurnAndMirroring) {
    const auto object = box("box", {100, 50, 40, 20});
    object->setPivotX(40);
    // A full turn and a quarter. The pivot, local 40,0, stays at 100,50; the 40 to its left now
    // point up and the 20 below it point left, so the bounds start at x 100 - 20 = 80 and y 50 -
    // 40 = 10.
    object->setRotation(5 * PI / 2);
    const Rect turned = object->getBounds(&theStage());
    EXPECT_NEAR(turned.x, 80, 1e-9);
    EXPECT_NEAR(turned.y, 10, 1e-9);
    EXPECT_NEAR(object->globalToLocal({100, 50}).x, 40, 1e-9);

    object->setRotation(0);
    object->setScaleX(-1);
    // Setting a width keeps the mirroring: 80 / 40 = 2, with the sign of the old scale.
    object->setWidth(80);
    EXPECT_EQ(object->scaleX(), -2);
    // A scale of zero has no inverse to bring the point into local space, so the answer must be no
    // hit.
    object->setScale(0);
    EXPECT_EQ(object->hitTest({100, 50}), nullptr);
}

// Angles are read between 0 and PI, so a turn the other way becomes its opposite turn with both
// scales negative: -2.5 reads as PI - 2.5 with scales -2 and -3. When the two axes turn by
// different angles, these go to skewX and skewY and the rotation stays 0. An axis of length zero
// has no direction, and its angle reads as 0.
TEST_F(DisplayList, ReadsAMatrixAsScalesAndAnglesFromZeroToPi) {
    struct Case {
        const char* what;
        Matrix matrix;
        Transform reading;
    };
    const double cos25 = std::cos(2.5);
    const double sin25 = std::sin(2.5);
    // Fields left out of a case keep their defaults, and these are compared too.
    const std::array cases{
        Case{"a quarter turn", {0, 1, -1, 0, 5, 6}, {.x = 5, .y = 6, .rotation = PI / 2}},
        Case{
            "a quarter turn back", {0, -1, 1, 0}, {.scaleX = -1, .scaleY = -1, .rotation = PI / 2}},
        Case{"a turn beyond a quarter",
             {2 * cos25, 2 * sin25, -3 * sin25, 3 * cos25},
             {.scaleX = 2, .scaleY = 3, .rotation = 2.5}},
        Case{"that turn back",
             {2 * cos25, -2 * sin25, 3 * sin25, 3 * cos25},
             {.scaleX = -2, .scaleY = -3, .rotation = PI - 2.5}},
        Case{"two skews",
             {2 * std::cos(0.5), 2 * std::sin(0.5), -3 * std::sin(0.3), 3 * std::cos(0.3)},
             {.scaleX = 2, .scaleY = 3, .skewX = 0.3, .skewY = 0.5}},
        Case{"a mirror", {-2, 0, 0, 3}, {.scaleX = 2, .scaleY = 3, .skewY = PI}},
        Case{"upside down", {1, 0, 0, -1}, {.skewX = PI}},
        Case{"squashed flat", {0, 0, 0, 2}, {.scaleX = 0, .scaleY = 2}},
    };
    const auto object = box("box", {0, 0, 40, 20});
    for (const auto& [what, matrix, reading] : cases) {
        object->setMatrix(matrix);
        // Compared exactly, because the matrix must come back as it was given and not be rebuilt
        // from the rounded fields.
        EXPECT_EQ(object->matrix(), matrix) << what;
        const Transform& read = object->transform();
        for (const auto& [name, field] :
             std::initializer_list<std::pair<const char*, double Transform::*>>{
                 {"x", &Transform::x},
                 {"y", &Transform::y},
                 {"scaleX", &Transform::scaleX},
                 {"scaleY", &Transform::scaleY},
                 {"rotation", &Transform::rotation},
                 {"skewX", &Transform::skewX},
                 {"skewY", &Transform::skewY}}) {
            EXPECT_NEAR(read.*field, reading.*field, 1e-9) << what << ": " << name;
        }
        // Shown by its fields again, it stands where the matrix put it.
        const Matrix again = read.matrix();
        for (const auto& [given, shown] : {std::pair{matrix.a, again.a},
                                           {matrix.b, again.b},
                                           {matrix.c, again.c},
                                           {matrix.d, again.d}}) {
            EXPECT_NEAR(shown, given, 1e-9) << what;
        }
    }

    // The pivot stays, and counts again once a field changes.
    object->setTransform({.pivotX = 10, .pivotY = 4});
    object->setMatrix(Matrix::translation(50, 7));
    EXPECT_EQ(object->x(), 50);
    EXPECT_EQ(object->pivotX(), 10);
    EXPECT_EQ(object->matrix().tx, 50);
    // Now the matrix is built from the fields: tx = 50 - 10 * 1 = 40 and ty = 7 - 4 * 2 = -1.
    object->setScaleY(2);
    EXPECT_EQ(object->matrix(), (Matrix{1, 0, 0, 2, 40, -1}));
}

TEST_F(DisplayList, StageEventsReachEveryDescendantOnce) {
    const auto outer = create<Container>();
    const auto inner = box("inner", {0, 0, 1, 1});
    record(*inner, {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE});

    // The box already stands on the stage, so moving it under the detached outer container takes
    // it off. Adding outer to the same parent a second time must stay silent.
    outer->addChild(inner);
    theStage().addChild(outer);
    theStage().addChild(outer);

    EXPECT_THAT(heard, ElementsAre("removedFromStage inner", "addedToStage inner"));
    // An object cannot become the child of its own descendant. With one child in outer, index 1 is
    // the last place open to a new one.
    EXPECT_THROW(inner->addChild(outer), ArgumentError);
    EXPECT_THROW(outer->addChildAt(create<Container>(), 2), RangeError);
}

TEST_F(DisplayList, AClickNeedsPressAndReleaseOnTheTopmostThingThatTakesTheMouse) {
    box("low", {0, 0, 200, 100});
    box("top", {0, 0, 50, 100});
    box("hidden", {0, 0, 200, 100})->setVisible(false);
    box("deaf", {0, 0, 200, 100})->setMouseEnabled(false);
    record(theStage(), {MouseEvent::CLICK, MouseEvent::DOUBLE_CLICK});

    // This press lands on "top" and the release on "low", so no click follows. The next pair stays
    // on "low" throughout, although the pointer moves.
    click({10, 10}, {100, 10});
    click({100, 10}, {150, 10});
    // Two clicks on "top" make a double click, which comes after the second click. The earlier one
    // on "low" does not count towards it.
    click({10, 10}, {10, 10});
    click({10, 10}, {10, 10});

    EXPECT_THAT(heard, ElementsAre("click low", "click top", "click top", "doubleClick top"));
}

TEST_F(DisplayList, OnlyInkTakesTheMouseAndHoverFollowsAChangingScreen) {
    addTestArt(R"(<symbol name="round"><layer draw="dot" x="10" y="10"/></symbol>)");
    const auto round = theLibrary().createSymbol("round");
    theStage().addChild(round);
    record(*round, {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT});

    // The dot has a radius of 10 around 10,10, so 1,1 lies inside its bounds but outside the disc.
    // Once the symbol has moved by -5,-5, the centre is less than 6 away and the resting pointer
    // is over ink.
    theInput().pointerMove({1, 1});
    EXPECT_TRUE(heard.empty());
    round->setPosition(-5, -5);
    host.runFrames(4);
    theInput().pointerLeave();

    EXPECT_THAT(heard, ElementsAre("rollOver ", "rollOut "));
}

TEST_F(DisplayList, FocusIsLostBeforeThePressAndKeysAreReleasedWithTheWindow) {
    const auto field = create<TextField>();
    field->setName("field");
    field->setInput(true);
    theStage().addChild(field);
    box("other", {200, 0, 50, 50});
    click({5, 5}, {5, 5});
    // Repeated presses of a held key each type a letter; backspace then takes one of the two away.
    // As Z was never released, losing the window must send a single keyUp for it, and none for
    // backspace.
    theInput().keyDown('Z', U'ж');
    theInput().keyDown('Z', U'ж');
    theInput().keyDown(Key::BACKSPACE);
    theInput().keyUp(Key::BACKSPACE);
    EXPECT_EQ(field->text(), "ж");

    record(theStage(),
           {Event::FOCUS_OUT, MouseEvent::MOUSE_DOWN, KeyboardEvent::KEY_UP, Event::DEACTIVATE});
    click({210, 5}, {210, 5});
    theInput().setWindowFocus(false);

    EXPECT_THAT(heard, ElementsAre("focusOut field", "mouseDown other", "keyUp ", "deactivate "));
}

TEST_F(DisplayList, TextShrinksToFitScrollsAndReadsMarkup) {
    const auto field = create<TextField>();
    field->setFormat({.size = 20});
    field->setSize(80, 50);
    field->setText("Schwierigkeitsgrad");
    EXPECT_GT(field->textWidth(), 80);
    field->setShrinkToFit(true);
    // Allows 76 to 80, so the text must fit the field without becoming much smaller than needed.
    EXPECT_NEAR(field->textWidth(), 78, 2);

    field->setShrinkToFit(false);
    field->setMarkup(R"(<b>1</b><br><font color="#ff0000" size="20">2</font><br>3<br>)" +
                     TextField::escapeMarkup("<4>"));
    EXPECT_EQ(field->text(), "1\n2\n3\n<4>");
    // A line beyond the end is brought back to the furthest one these four lines allow.
    field->setScrollLine(99);
    EXPECT_EQ(field->scrollLine(), 3);
    EXPECT_TRUE(Fonts::hasGlyphs("arial bold", "ğłЖ¡…←↑→↓"));
}

TEST(Fonts, EveryFamilyBehindAnAliasIsInstalled) {
    const std::vector<std::string> installed = Fonts::installed();
    for (const char* alias : {"arial bold", "Consolas"}) {
        for (const std::string& family : split(Fonts::familiesFor(alias), ',')) {
            // The names must match exactly, so a blank after a comma in the alias list would fail
            // here as a missing family.
            EXPECT_EQ(std::ranges::count(installed, family), 1) << family;
        }
    }
}

}  // namespace
}  // namespace fuselo
