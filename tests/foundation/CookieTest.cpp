/*
 * Checks that the player's saved record survives a restart, repairs damaged entries and stays
 * within its limits. A restart replaces the host but keeps the temporary folder, opens the store
 * and then loads the record, in that order. The record is a single shared instance, so a reference
 * from before a restart shows the newly loaded values.
 */
#include <limits>

#include <gtest/gtest.h>

#include "foundation/RootConstants.h"
#include "foundation/data/Cookie.h"
#include "foundation/data/GameStage.h"
#include "foundation/utils/SharedObjectUtil.h"
#include "platform/core/Files.h"
#include "platform/host/HeadlessHost.h"
#include "support/TemporaryFolder.h"

namespace fuselo {
namespace {

struct CookieTest : testing::Test {
    Cookie& restart(std::string_view gameName = "fuselo_6") {
        host.emplace(HeadlessOptions{.dataFolder = folder.path});
        SharedObjectUtil::init(gameName, "");
        Cookie::instance().init();
        return Cookie::instance();
    }

    Cookie& restartWith(std::string_view save) {
        // The old host is ended before the file is written, so the save is put in place between
        // two runs.
        host.reset();
        writeFileSafely(folder.path + "/VexaGames_fuselo_6_Fuselo_6_Avatar_0.05.json", save);
        return restart();
    }

    TemporaryFolder folder;
    std::optional<HeadlessHost> host;
};

TEST_F(CookieTest, StartsWithDefaultsAndKeepsChangesWithoutAFlush) {
    Cookie& first = restart();
    EXPECT_TRUE(first.soundEnable() && first.musicEnable());
    EXPECT_FALSE(first.login());
    EXPECT_FALSE(first.data().table().contains("scene"));
    first.setSoundEnable(false);
    first.addStars(4200);
    first.unlockHat(7, 3);
    first.unlockCloth(0, 1);
    first.unlockExp(8, 1);
    // There is no robot -1, so this unlock is ignored and does not enter the count.
    first.unlockHat(-1, 1);

    const Cookie& second = restart();
    EXPECT_FALSE(second.soundEnable());
    EXPECT_EQ(second.starNum(), 4200);
    EXPECT_TRUE(second.isHatEnable(7, 3));
    EXPECT_FALSE(second.isClothEnable(7, 3) || second.isHatEnable(-1, 1));
    EXPECT_EQ(second.getUnlockNum(), 2);
}

TEST_F(CookieTest, GivesOnlyTheIllTypedEntriesTheirDefaults) {
    const Cookie& cookie = restartWith(R"({"soundEnable": "no", "musicEnable": false, "star": 900,
        "avatar": {"robot0": 3, "robot1": {"hat1": true, "hat2": "yes"}},
        "scene": ["Toy", 4, "Toy", "Farm"], "fromALaterVersion": 1})");
    EXPECT_TRUE(cookie.soundEnable());
    EXPECT_FALSE(cookie.musicEnable());
    EXPECT_EQ(cookie.starNum(), 900);
    EXPECT_TRUE(cookie.isHatEnable(1, 1));
    EXPECT_EQ(cookie.getUnlockNum(), 1);
    // The number and the repeated name are dropped from the list and the rest keeps its order. An
    // unknown entry is carried along unchanged.
    EXPECT_EQ(cookie.data().get("scene"), StoreValue(StoreValue::List{"Toy", "Farm"}));
    EXPECT_EQ(cookie.data().get("fromALaterVersion").integer(), 1);
}

TEST_F(CookieTest, StarsStayInRange) {
    constexpr int MOST = std::numeric_limits<int>::max();
    for (const auto& [saved, stars] : std::vector<std::pair<std::string, int>>{
             {"-5", 0}, {"1e300", MOST}, {"99999999999", MOST}, {"\"7\"", 0}, {"12.0", 12}}) {
        EXPECT_EQ(restartWith("{\"star\": " + saved + "}").starNum(), stars) << saved;
    }
    // The last case left 12 stars, so this sum would overflow an int; it stops at the maximum
    // instead.
    Cookie::instance().addStars(MOST);
    EXPECT_EQ(Cookie::instance().starNum(), MOST);
}

TEST_F(CookieTest, TheCheatSwitchTopsTheStarsUpAndNeverTakesAny) {
    Cookie& cookie = restart();
    RootConstants::_cheat_ = true;
    cookie.init();
    EXPECT_EQ(cookie.starNum(), 1'000'000);
    cookie.addStars(5);
    // The record already holds more than the million, so loading it again leaves the five extra
    // stars alone.
    cookie.init();
    EXPECT_EQ(cookie.starNum(), 1'000'005);
}

TEST_F(CookieTest, KeepsARecordInMemoryWhenTheStoreIsRefused) {
    // The store turns down a name with slashes. Reading, changing and flushing must still work on
    // the copy in memory.
    Cookie& cookie = restart("no/such/name");
    cookie.addStars(10);
    cookie.flush();
    EXPECT_TRUE(cookie.soundEnable());
    EXPECT_EQ(cookie.starNum(), 10);
}

TEST_F(CookieTest, OnlyTheNinthDistinctArenaEarnsTheAward) {
    Cookie& cookie = restart();
    int awards = 0;
    cookie.onAllScenesPlayed = {wholeRun(), [&] { ++awards; }};
    for (const std::string_view arena : GameStage::PLAYABLE) {
        // Checked before each arena is entered, so eight arenas, each played twice, have earned
        // nothing yet. The ninth brings the award, and neither its repeat nor an unlisted name
        // brings another.
        EXPECT_EQ(awards, 0);
        cookie.playedNewScene(arena);
        cookie.playedNewScene(arena);
    }
    cookie.playedNewScene("Zoo");
    EXPECT_EQ(awards, 1);
}

}  // namespace
}  // namespace fuselo
