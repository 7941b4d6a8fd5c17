/*
 * Drives the debug console through trace calls and simulated keys, wheel and pointer, and reads
 * back the echoed log, the recorded tabs and the text on the panel. Recording starts once the
 * console is attached to a layer, ends when it is destroyed, and does not depend on the echo or on
 * the panel being open.
 */
#include <map>

#include <gmock/gmock.h>

#include "foundation/devkit/TC.h"
#include "platform/controls/ScrollBar.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"
#include "support/DebugLog.h"
#include "support/Gestures.h"

namespace fuselo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

struct ConsoleTest : testing::Test {
    ConsoleTest() { theStage().addChild(layer); }

    bool isOpen() const { return layer->find("console.panel") != nullptr; }
    std::string shown() const { return layer->field("console.panel.body.text")->text(); }

    HeadlessHost host;
    DebugLog log;
    Ref<Container> layer = create<Container>();
};

TEST_F(ConsoleTest, TraceFindsTheChannelAndHidesWhatIsListed) {
    // The list entry has single bars, yet it silences the channel that is written with double
    // bars.
    HideConsole() = std::vector<std::string>{"|MLC|"};
    Trace("||MFW||", "No...isAvailable");
    Trace("||MLC||", "hidden");
    Trace("|MFW|", 1.5, true);
    Trace("||", "bare");
    Trace();
    EXPECT_THAT(log.lines, ElementsAre("|MFW|No...isAvailable", "|MFW| 1.5 true", "bare", ""));
}

TEST_F(ConsoleTest, RecordsEveryMessageByChannelEvenWhenItIsNotEchoed) {
    TC::InitTC(layer);
    HideConsole() = true;
    Trace("||MFW||", "a", std::vector{1, 2}, std::map<std::string, bool>{{"k", true}}, std::nan(""),
          layer, nullptr);
    Trace("plain");
    EXPECT_THAT(log.lines, testing::IsEmpty());
    // Tab 0 collects both messages, tab 1 the one without a channel and tab 6 those of this
    // channel. A NaN and a null pointer are both written as null.
    EXPECT_EQ(TC::tabs().at(6).lines.at(0).text,
              "[MFW] \"a\" [1,2] {k:true} null [fuselo.Container] null ");
    EXPECT_EQ(TC::tabs().at(1).lines.at(0).text, "[ N/T ] \"plain\" ");
    EXPECT_EQ(TC::tabs().at(0).length(), 2);

    TC::Destroy();
    Trace("after");
    EXPECT_TRUE(TC::tabs().empty());
}

TEST_F(ConsoleTest, OpensOnlyOnThePassPhraseAndFoldsOnShiftD) {
    TC::InitTC(layer);
    typeText("quartzlampx");
    tapKey(Key::ENTER);
    typeText("quartz");
    tapKey(Key::SHIFT);
    typeText("lamp");
    tapKey(Key::ENTER);
    EXPECT_EQ(layer->numChildren(), 0);

    // Letters typed before the phrase and its case do not matter, but a letter after it or another
    // key in the middle spoils it.
    typeText("wasdQUARTZLAMP");
    tapKey(Key::ENTER);
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(layer->find<ScrollBar>("console.panel.body.scrollBar")->thumbShare(), 1);
    tapKey('D');
    EXPECT_TRUE(isOpen());
    theInput().keyDown(Key::SHIFT);
    tapKey('D');
    EXPECT_FALSE(isOpen());

    // The newcomer is laid on top, and within a second the console has moved above it again.
    layer->addChild(create<Container>());
    host.runSeconds(1);
    EXPECT_EQ(layer->getChildAt(1)->name(), "console");
}

TEST_F(ConsoleTest, ShowsMarkupAsTextAndFollowsUntilScrolledBack) {
    TC::InitTC(layer, 0, 0, true, true);
    Trace("||MFW||", "<b>&</font>");
    EXPECT_EQ(shown(), "[MFW] \"<b>&</font>\" ");
    for (int line = 1; line <= 150; ++line) {
        Trace(line);
    }
    EXPECT_THAT(shown(), EndsWith("] 150 "));

    theInput().pointerMove({300, 300});
    theInput().wheel(3);
    Trace(151);
    EXPECT_THAT(shown(), EndsWith("] 147 "));
    clickOn(layer->child("console.panel.tabs.ALL"));
    EXPECT_THAT(shown(), EndsWith("] 151 "));

    theInput().pointerMove({693, 500});
    theInput().pointerDown();
    theInput().pointerMove({693, 0});
    theInput().pointerUp();
    EXPECT_THAT(shown(), testing::StartsWith("[MFW]"));
    clickOn(layer->child("console.panel.tabs.INFO"));
    EXPECT_EQ(shown(), "");
}

}  // namespace
}  // namespace fuselo
