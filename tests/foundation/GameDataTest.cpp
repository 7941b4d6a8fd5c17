/*
 * Checks the game's static settings and the two XML documents that hold its tuning and unlock
 * data. A HeadlessHost gives a test fresh statics, after which XmlManager::setGameData fills the
 * documents that the static accessors hand out. The later tests read the tuning tree itself,
 * partly for rules that must hold in the listed modes and partly for exact values, so a change to
 * the tuning data can fail here without any change to code.
 */
#include <cmath>
#include <map>
#include <tuple>

#include <gmock/gmock.h>

#include "foundation/GameConfig.h"
#include "foundation/GameModel.h"
#include "foundation/RootConstants.h"
#include "foundation/data/UIEventNames.h"
#include "foundation/utils/XmlManager.h"
#include "platform/core/Files.h"
#include "platform/host/HeadlessHost.h"

namespace fuselo {
namespace {

TEST(GameModel, InitResetsOnlyTheMenuChoicesAndANewRunResetsAll) {
    {
        // The inner scope ends the first host before the second begins. The values set here must
        // not survive that change, although P1HatId does survive init.
        HeadlessHost host;
        GameModel::enermiesNum = 1;
        GameModel::P1HatId = 2;
        GameModel::twoPTwoBombDate = 13;
        GameConfig::ASSET_SCALE = 1;
        GameModel::init();
        EXPECT_EQ(GameModel::totalRobotsCount(), 4);
        EXPECT_EQ(GameModel::P1HatId, 2);
    }
    HeadlessHost host;
    EXPECT_EQ(GameModel::P1HatId, 0);
    EXPECT_EQ(GameModel::twoPTwoBombDate, 0);
    EXPECT_EQ(GameConfig::ASSET_SCALE, 2);
}

TEST(XmlManager, HasBothDocumentsWhenItSaysSo) {
    HeadlessHost host;
    EXPECT_FALSE(XmlManager::xml());
    XmlManager manager;
    std::string roots;
    // The names are read inside the handler, so the test fails if the event is sent before both
    // documents are in place. The joined text is GameMode followed by Unlock.
    const auto read = [&] { roots = XmlManager::xml().name + XmlManager::unlockDress().name; };
    manager.addEventListener(UIEventNames::XML_LOADING_COMPLETE, {wholeRun(), read});
    manager.setGameData();
    // The result is checked without running the host, so setGameData must send its event before it
    // returns.
    EXPECT_EQ(roots, "GameModeUnlock");

    const XmlElement& fifth = XmlManager::unlockDress().childWith("sets", "id", "5");
    // Goes from an icon's id to the index attribute of its set, and from that index to the score.
    // An index without a score gives nullopt, as exp1 shows.
    const auto figureOf = [&](const char* icon) {
        return GameConfig::UNLOCK_SCORE(fifth.childWith("set", "id", icon).integer("index"));
    };
    EXPECT_EQ(figureOf("icon1"), 12000);
    EXPECT_EQ(figureOf("icon6"), 48000);
    EXPECT_EQ(figureOf("exp1"), std::nullopt);
}

TEST(XmlManager, ReadsAnOutsideDocumentOnlyWhenSwitchedOnAndSound) {
    HeadlessHost host;
    XmlManager::baseUrl(host.dataFolder());
    // Writes the document, loads again with a new manager and returns one number that tells which
    // source won: 9 comes from the outside file and 3 from the built-in data.
    const auto flagSeconds = [&](const char* document) {
        writeFileSafely(host.dataFolder() + "/Fuselo_6.xml", document);
        XmlManager().setGameData();
        return XmlManager::xml().child("flag").number("easy");
    };
    EXPECT_EQ(flagSeconds("<GameMode><flag easy='9'/></GameMode>"), 3);
    RootConstants::_loadXML_ = true;
    EXPECT_EQ(flagSeconds("<GameMode><flag easy='9'/></GameMode>"), 9);
    // The document breaks off inside a tag. Loading must fall back to the built-in 3, neither
    // throwing nor keeping the 9 from the load before.
    EXPECT_EQ(flagSeconds("<GameMode><flag"), 3);
}

// Spaces inside a name go too, so "Num Prop" becomes NumProp, and the comma at the end adds no
// empty name.
TEST(XmlManager, NameListsLoseAllWhiteSpace) {
    EXPECT_THAT(XmlManager::nameList(" Num Prop,\nPowProp,\r\n\tCarProp,\n"),
                testing::ElementsAre("NumProp", "PowProp", "CarProp"));
}

TEST(TuningDocument, EveryOfferedModeCanBePlayedAndWon) {
    HeadlessHost host;
    XmlManager().setGameData();
    const XmlElement& tuning = XmlManager::xml();
    // The first name is the key under the player and difficulty nodes, the second the mode's own
    // node at the top of the document. Both must exist for a mode to work.
    for (const auto& [mode, nodeName] : {std::pair{"arcade", "ArcadeMode"},
                                         {"kill", "KillMode"},
                                         {"greenZone", "GreenZoneMode"},
                                         {"soccer", "SoccerMode"},
                                         {"blockHit", "BlockHitMode"}}) {
        SCOPED_TRACE(mode);
        const XmlElement& node = tuning.child(nodeName);
        EXPECT_GT(node.integer("totalTime"), 60);
        EXPECT_GT(node.integer("personLife"), 0);
        EXPECT_GE(node.integer("levelWinNum"), 10);
        // Adds up the weights of the props other than Vehicle. A mode whose weight lay almost
        // wholly in vehicles would fail the check below, even with a large total.
        double weightOnFoot = 0;
        for (const XmlElement& prop : node.child("prop").children) {
            weightOnFoot += prop.name == "Vehicle" ? 0 : prop.number("value");
            if (prop.name == "ShotGunProp" || prop.name == "TripleShootGunProp") {
                EXPECT_EQ(prop.number("value"), 0) << "a prop that does nothing is dropped";
            }
        }
        EXPECT_GT(weightOnFoot, 0.1);
        for (const char* difficulty : {"easy", "normal", "hard"}) {
            const XmlElement& player = tuning.child("player").child(difficulty).child(mode);
            EXPECT_GT(player.child("model").number("moveSpeed"), 1);
            EXPECT_NE(node.child("ai").child(difficulty).text(), "");
        }
    }
}

TEST(TuningDocument, KeepsTheSharedSettingsAndTheGreenZonesRules) {
    HeadlessHost host;
    XmlManager().setGameData();
    const XmlElement& tuning = XmlManager::xml();
    // The first tuple fixes the element type with a double at the end, so whole numbers such as 3
    // are converted. The comparison is exact, which suits values parsed straight from decimal
    // text.
    for (const auto& [path, key, value] : {std::tuple{"propProp", "easy", 0.6},
                                           {"propProp", "normal", 0.4},
                                           {"propProp", "hard", 0.4},
                                           {"robotSpeed", "max", 2.1},
                                           {"rides", "car", 1.3},
                                           {"rides", "dragon", 1.2},
                                           {"rides", "Frog", 0.9},
                                           {"rides", "motocycle", 1.4},
                                           {"flag", "normal", 3},
                                           {"GreenZoneMode", "totalTime", 180},
                                           {"GreenZoneMode", "personLife", 3},
                                           {"GreenZoneMode", "levelWinNum", 10},
                                           {"GreenZoneMode", "textColNum", 8}}) {
        EXPECT_EQ(tuning.child(path).number(key), value) << path << " " << key;
    }
    EXPECT_EQ(
        tuning.child("player").child("hard").child("arcade").child("model").number("moveSpeed"),
        1.4);
    EXPECT_EQ(tuning.child("reborn").child("hard").number("greenZone"), 0);

    std::map<std::string, int> copies;
    int bag = 0;
    for (const XmlElement& prop : tuning.child("GreenZoneMode").child("prop").children) {
        // Weights become whole hundredths before they are added, because sums of decimal fractions
        // such as 0.07 are not exact in binary. Rounding matters as well: a product just under a
        // whole number would lose one if it were cut.
        copies[prop.name] = static_cast<int>(std::lround(prop.number("value") * 100));
        bag += copies[prop.name];
    }
    EXPECT_EQ(bag, 47);
    // Looking up an absent name yields 0, so a prop missing from the list shows up as a sum below
    // 20.
    EXPECT_EQ(copies["FlamerProp"] + copies["LaserGunProp"], 20);
    EXPECT_EQ(tuning.child("GreenZoneMode").child("ai").child("hard").text(),
              "040301|040301|040301");
}

}  // namespace
}  // namespace fuselo
