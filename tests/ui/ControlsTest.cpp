/*
 * Follows key bindings through their whole life: typed into a field of the controls screen, kept
 * or undone on leaving, written to disk, and read back when the game starts again. The fifteen
 * codes form three groups of five, one for a single player and one for each of two players. A key
 * must be free among the keys used in the same kind of match, so the single player's group is
 * judged alone and the other two together.
 */
#include "platform/input/InputEvents.h"
#include "platform/storage/Storage.h"
#include "ui/ScreenTest.h"

namespace fuselo {
namespace {

using Codes = std::vector<int>;

// Each five read up, left, down, right, bomb. Space may appear twice because the first group is
// never in play together with the second.
const Codes DEFAULTS{38, 37, 40, 39, 32, 87, 65, 83, 68, 32, 38, 37, 40, 39, 13};

class ControlsTest : public ScreenTest {
protected:
    static Codes inModel() {
        Codes codes;
        for (const int* code : GameModel::keyCodes()) {
            codes.push_back(*code);
        }
        return codes;
    }

    // The click makes the field wait for a key, and the tap answers it; without the click the tap
    // would bind nothing.
    void bind(std::string_view field, int keyCode) {
        click(field);
        tap(keyCode);
    }
};

TEST_F(ControlsTest, AFieldTakesOnlyKeysThatHaveANameAndAreFreeInItsGroup) {
    struct Case {
        std::string_view field;
        int keyCode;

        /// Empty for a key that is refused.
        std::string_view label;
    };
    // The cases share one visit and build on each other. Up is free for onePOneLeft only after
    // onePOneUp has moved to W, and Space is refused for twoPTwoBomb until twoPOneBomb has taken
    // Numpad 9.
    const Case CASES[] = {
        {"onePOneUp", 'P', ""},           {"onePOneUp", Key::LEFT, ""},
        {"onePOneUp", Key::ENTER, ""},    {"onePOneBomb", Key::SHIFT, ""},
        {"onePOneBomb", Key::F1 + 8, ""}, {"twoPTwoUp", 'W', ""},
        {"twoPTwoBomb", Key::SPACE, ""},  {"onePOneUp", Key::UP, "↑"},
        {"onePOneUp", 'W', "W"},          {"onePOneLeft", Key::UP, "↑"},
        {"onePOneDown", 220, "\\"},       {"onePOneBomb", Key::F1 + 7, "F8"},
        {"twoPOneBomb", 105, "Numpad 9"}, {"twoPTwoBomb", Key::SPACE, "Space"},
    };
    click("howToPlay");
    for (const Case& test : CASES) {
        SCOPED_TRACE(testing::Message() << test.field << " " << test.keyCode);
        const std::string before = text(test.field);
        bind(test.field, test.keyCode);
        EXPECT_EQ(text(test.field), test.label);
        // Frame 3 tells of a refusal, 2 of a key that was taken, and 1 is the resting message.
        EXPECT_EQ(frame("message"), test.label.empty() ? 3 : 2);

        // A click elsewhere ends the waiting: Z must then change nothing, and a refused field
        // shows its former key again.
        driver->click(Point{5, 5});
        tap('Z');
        EXPECT_EQ(text(test.field), test.label.empty() ? before : test.label);
        EXPECT_EQ(frame("message"), 1);
    }
}

TEST_F(ControlsTest, OnlyGoingBackWithoutHavingSavedUndoesAVisit) {
    struct Visit {
        std::vector<std::string_view> before;
        int keyCode;
        std::vector<std::string_view> after;
        int kept;
    };
    // Each visit starts from what the one before it kept. B is dropped by going back, so A from
    // the first visit stays; a reset that is not saved leaves D, and a saved one brings back Up.
    const Visit VISITS[] = {
        {{}, 'A', {"save", "back"}, 'A'},  {{}, 'B', {"back"}, 'A'},
        {{"save"}, 'C', {"back"}, 'C'},    {{}, 'D', {"powerUps", "back"}, 'D'},
        {{}, 'E', {"reset", "back"}, 'D'}, {{}, 'F', {"reset", "save", "back"}, Key::UP},
    };
    for (const Visit& visit : VISITS) {
        SCOPED_TRACE(static_cast<char>(visit.keyCode));
        click("howToPlay");
        std::ranges::for_each(visit.before, [this](auto button) { click(button); });
        bind("onePOneUp", visit.keyCode);
        std::ranges::for_each(visit.after, [this](auto button) { click(button); });

        Codes expected = DEFAULTS;
        expected[0] = visit.kept;
        EXPECT_EQ(inModel(), expected);
        EXPECT_EQ(onDisk("Fuselo_5").get("key").list(),
                  StoreValue::List(expected.begin(), expected.end()));
    }
}

TEST_F(ControlsTest, AMatchGetsTheStoredKeysAndTheDefaultsForAGroupThatIsUnusable) {
    // A complete list without a clash, and different from the defaults at every place, so it shows
    // for each group which of the two was used.
    const Codes own{'I', 'J', 'K', 'L', 9, '1', '2', '3', '4', 96, '5', '6', '7', '8', 27};
    const StoreValue::List sound(own.begin(), own.end());
    const auto with = [&](int binding, const StoreValue& value) {
        StoreValue::List list = sound;
        list[binding] = value;
        return list;
    };
    struct Case {
        std::string_view name;
        StoreValue stored;
        bool keepsOnePlayer;
        bool keepsTwoPlayers;
    };
    // Places 0 to 4 belong to the single player and 5 to 14 to the pair. A list one entry short
    // spoils only the pair, and the digit 1 at place 13 clashes with the same key at place 5.
    const Case CASES[] = {
        {"sound", sound, true, true},
        {"no list", "keys", false, false},
        {"short", StoreValue::List(sound.begin(), sound.end() - 1), true, false},
        {"a text", with(2, "K"), false, true},
        {"the pause key", with(4, int{'P'}), false, true},
        {"a bomb key for a direction", with(10, Key::SPACE), true, false},
        {"one key for both players", with(13, int{'1'}), true, false},
    };
    for (const Case& test : CASES) {
        theStorage().open("Fuselo_5")->data["key"] = test.stored;
        // The stored list is read when the game starts, so a changed one needs a restart to take
        // effect.
        restart();
        goToCharacterSelect();
        click("startBtn");

        Codes expected = test.keepsTwoPlayers ? own : DEFAULTS;
        std::copy_n((test.keepsOnePlayer ? own : DEFAULTS).begin(), 5, expected.begin());
        EXPECT_EQ(inModel(), expected) << test.name;
        EXPECT_THAT(screens(), Not(Contains("Art_UI_Controls")));
    }
}

}  // namespace
}  // namespace fuselo
