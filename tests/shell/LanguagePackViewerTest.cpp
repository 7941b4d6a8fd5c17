/*
 * Works the language pack viewer as a user would, with clicks, keys and pointer moves, and reads
 * the results from its text fields by their paths. The window has a fonts page and a translations
 * page, and the tests switch between them by their buttons. What is checked is mostly how one
 * action resets or keeps the outcome of an earlier one.
 */
#include "ShellFixture.h"
#include "languagePack/LanguagePackViewer.h"
#include "support/Gestures.h"

namespace fuselo::viewer {
namespace {

using testing::HasSubstr;

struct ViewerTest : ShellTest {
    // The window is made by its initialiser below before this body runs, so it can be added to the
    // stage here.
    ViewerTest() { theStage().addChild(window); }

    std::string textOf(std::string_view path) const { return window->field(path)->text(); }

    Ref<Container> window = create<LanguagePackViewer>(Root::LANGUAGE_PACKAGE());
};

TEST_F(ViewerTest, TestsTypedTextAgainstTheSelectedFont) {
    clickOn(window->child("fontControls.Submit"));
    EXPECT_EQ(textOf("fontControls.result"), "");
    clickOn(window->child("fontControls.input"));
    typeText("ok");
    tapKey(Key::ENTER);
    tapKey(Key::BACKSPACE);
    EXPECT_EQ(textOf("fontControls.result"), "YES");
    // This character lies in a private use range, so the font is not expected to have it. Typing
    // it clears the old YES, and the NO appears only after Submit.
    tapKey('X', U'\U0010FFF0');
    EXPECT_EQ(textOf("fontControls.result"), "");
    clickOn(window->child("fontControls.Submit"));
    EXPECT_EQ(textOf("fontControls.result"), "NO");

    clickOn(window->find<BaseList>("fontList")->selectors().at(3));
    EXPECT_EQ(textOf("fontControls.properties"),
              "Name:   ms pgothic\nStyle:     regular\nType:     compact font format");
    // Joining both texts checks at once that choosing a font brings back the prompt and empties
    // the result.
    EXPECT_EQ(textOf("fontControls.input") + textOf("fontControls.result"), "Type here...");
}

TEST_F(ViewerTest, ShowsAnItemInEveryLocaleAndStartsEachVisitAtTheTop) {
    const auto list = window->find<BaseList>("localeList");
    clickOn(window->child("Translations"));
    EXPECT_THAT(textOf("localeControls.text"),
                testing::StartsWith("en-US [arial bold]: LOADING…\n"));
    EXPECT_THAT(textOf("localeControls.text"), HasSubstr("\nzh-CN [simhei]: \n"));
    clickOn(list->selectors().at(3));
    clickOn(window->child("Translations"));
    EXPECT_THAT(textOf("localeControls.text"), HasSubstr(": START\n"));
    clickOn(window->child("Fonts"));
    clickOn(window->child("Translations"));
    // Leaving the page and coming back drops the selection made above and returns to the first
    // locale.
    EXPECT_EQ(list->selectedItem(), list->selectors().front().get());
    EXPECT_FALSE(list->selectors().at(3)->selected());

    const double top = list->y();
    theInput().pointerMove({660, 310});
    host->runFrames(4);
    // Resting the pointer at this spot scrolls the list by 20 pixels in four frames.
    EXPECT_EQ(list->y(), top - 20);

    theStage().resize(900, 700);
    // After the resize, the footer and the locale controls each keep 10 pixels from the edge of
    // the 900 by 700 stage.
    EXPECT_DOUBLE_EQ(window->child("footer")->getBounds(window).bottom(), 690);
    EXPECT_DOUBLE_EQ(window->child("localeControls")->getBounds(window).right(), 890);
}

TEST_F(ViewerTest, MarkedTextShowsAndCanBeCopiedIntoTheGlyphTest) {
    const auto withCtrl = [](int keyCode) {
        theInput().keyDown(Key::CONTROL);
        tapKey(keyCode);
        theInput().keyUp(Key::CONTROL);
    };
    clickOn(window->child("Translations"));
    const Ref<TextField> text = window->field("localeControls.text");
    // Lines are taken as equally high, so 1.5 * line is the middle of the second one.
    const double line = text->textHeight() / text->lineCount();
    const Point blank = text->localToGlobal({34, 1.5 * line - 5});
    const auto blankPixel = [&] {
        return host->screenshot()->pixel(static_cast<int>(blank.x), static_cast<int>(blank.y));
    };
    // Taken before anything is marked, to compare with the same spot once the marking covers it.
    const std::uint32_t unmarked = blankPixel();

    // Backwards, from beyond the end of the second line to its start.
    theInput().pointerMove(text->localToGlobal({300, 1.5 * line}));
    theInput().pointerDown();
    theInput().pointerMove(text->localToGlobal({-20, 1.5 * line}));
    theInput().pointerUp();
    // A move after the button is released must not stretch the marked range, so the copy below
    // still holds the second line alone.
    theInput().pointerMove(text->localToGlobal({50, 5 * line}));
    withCtrl('C');
    EXPECT_EQ(host->clipboardText(), "en-GB [arial bold]: LOADING…");
    EXPECT_NE(blankPixel(), unmarked);

    clickOn(window->child("Fonts"));
    clickOn(window->child("fontControls.input"));
    withCtrl('V');
    EXPECT_EQ(textOf("fontControls.input"), "en-GB [arial bold]: LOADING…");

    clickOn(window->child("Translations"));
    // The click turns the keyboard to this text, so that Ctrl+A marks it and not the glyph input.
    clickOn(text);
    withCtrl('A');
    withCtrl('C');
    EXPECT_EQ(host->clipboardText(), text->text());
}

}  // namespace
}  // namespace fuselo::viewer
