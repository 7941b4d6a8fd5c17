/*
 * Checks how the portal, the player's country and the host page decide which web addresses the
 * game links to. The country, domain and page data live in shared instances, so tests change them
 * in place and call destroy() where they must be read afresh. Further tests cover which addresses
 * reach the browser, which country is chosen at the start, and who owns the context menu. Opened
 * pages and log lines are recorded by the fixture and the host.
 */
#include <set>

#include "ShellFixture.h"
#include "platform/host/PageBridge.h"
#include "platform/services/Links.h"
#include "platform/services/Settings.h"
#include "shell/GameSetting.h"
#include "shell/display/Dispatcher.h"
#include "shell/display/Menu.h"
#include "shell/localization/CountryCookie.h"
#include "shell/localization/CountryInfo.h"
#include "shell/localization/DomainInfo.h"
#include "shell/localization/GameInfo.h"
#include "shell/localization/Handler.h"
#include "shell/localization/Linker.h"
#include "shell/utils/LinkManager.h"
#include "support/Gestures.h"

namespace fuselo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

struct PortalTest : ShellTest {
    static Ref<GameSetting> setUp(const std::string& portal) {
        // Only the portal varies between tests. The name ab_cd comes back in the page name and in
        // the campaign of the links.
        return create<GameSetting>(&theStage(), false, portal, "ab_cd", std::nullopt, 700, 510);
    }
};

TEST_F(PortalTest, EachPortalHasItsCountriesOnItsShareOfHosts) {
    Countries countries;
    for (const auto& [portal, rows, hostCount] : {std::tuple{"family", 22U, 14U},
                                                  {"tween", 22, 14},
                                                  {"girl", 22, 14},
                                                  {"teen", 1, 1},
                                                  {"brisko", 22, 1},
                                                  {"lumba", 1, 1},
                                                  {"china", 1, 1},
                                                  {"pelmo", 22, 5}}) {
        countries.setPortal(portal);
        std::set<std::string> hosts;
        for (const std::string& code : countries.countryGroup()) {
            countries.setCountry(code);
            // The set keeps each host once, so 22 countries on 14 hosts means that some of them
            // share one.
            hosts.insert(countries.current().domain);
        }
        EXPECT_EQ(countries.countryGroup().size(), rows) << portal;
        EXPECT_EQ(hosts.size(), hostCount) << portal;
        EXPECT_THAT(hosts, testing::Each(EndsWith(".invalid")));
    }
    // A portal without a single country is refused when the table is read.
    EXPECT_THROW(Countries(XmlElement::parse("<data><family/></data>", "table")), ArgumentError);
}

TEST_F(PortalTest, TheCountryFollowsThePortalOrFallsBack) {
    CountryInfo& info = CountryInfo::Instance();
    // Joins two values to check them at once: the country arg and the folder juego.
    EXPECT_EQ(info.country() + info.gameFolderName(), "argjuego");
    EXPECT_EQ(info.logo(), info.domain());
    info.setPortal("lumba");
    // This portal has one country and it is not arg, so the info falls back to nl. The next portal
    // knows nl as well and keeps it.
    EXPECT_THAT(log->lines, ElementsAre(EndsWith("default value : nl"), EndsWith("value : nl")));
    info.setPortal("pelmo");
    EXPECT_EQ(info.country(), "nl");
    EXPECT_EQ(info.getCountryByDomain(info.domain()), "nl");
    EXPECT_EQ(info.getCountryByDomain(info.logo()), std::nullopt);
    EXPECT_THAT([&] { info.setPortal("nowhere"); },
                testing::ThrowsMessage<ArgumentError>(
                    EndsWith(": family,tween,girl,teen,brisko,lumba,china,pelmo")));
    info.destroy();
    // After destroy(), the next call makes a fresh instance that starts with the first portal
    // again.
    EXPECT_EQ(CountryInfo::Instance().portal(), "family");
}

TEST_F(PortalTest, LinksAreTaggedWithTheHostExceptForDevelopersAndInChina) {
    const std::string query =
        "?utm_medium=brandedgames_external&utm_campaign=game_name&utm_source=";
    // The local machine counts as offline play, and a longer host name is cut to its last two
    // parts: a.b.c.d gives c.d.
    for (const auto& [hostName, source] : {std::pair{"localhost", "offline_play"},
                                           {"a.b.c.d", "c.d"},
                                           {"single", "single"},
                                           {"", ""}}) {
        thePage().hostName = hostName;
        // The host name is read when the instance is made, so the old one has to go before the new
        // name counts.
        DomainInfo::Instance().destroy();
        EXPECT_EQ(Linker::GetAnalyseParameter(std::nullopt), query + source);
    }
    // The loop ended with an empty host name, so nothing stands between utm_source= and the next
    // parameter.
    EXPECT_EQ(Linker::GetSendToFriendLink(), "http://es.family.invalid/juego/Game-Name.html" +
                                                 query + "&utm_content=send_to_friend");

    CountryInfo::Instance().setPortal("china");
    EXPECT_EQ(Linker::GetMoreGameLink("x"), "http://www.china.invalid/moregames/");
    EXPECT_EQ(Linker::GetCopyRightLink(), "http://www.china.invalid");

    CountryInfo::Instance().setPortal("teen");
    // On a host from the developers' list the link carries no tags, just as it does in China
    // above.
    thePage().hostName = DomainData::allowedDomain().at(0);
    DomainInfo::Instance().destroy();
    EXPECT_EQ(Linker::GetMoreGameLink("x"), "http://www.norvo.invalid/");
}

TEST_F(PortalTest, OnlyARealWebAddressReachesTheBrowser) {
    connect();
    LinkManager::instance().link(6);
    localization::Handler::OnRefurbishHandler();
    EXPECT_EQ(notice(), "");
    LinkManager::instance().link(2);
    EXPECT_EQ(notice(), "No page is set for this link.");
    // Only the last address is opened. The word invalid counts against an address as its host,
    // whatever the case or port, but not inside the query.
    for (const char* address : {"file:///etc/passwd", "--help", "HTTP://A.INVALID:80/", "",
                                "https://example.org/?from=a.invalid"}) {
        openPage(address);
    }
    EXPECT_THAT(host->openedAddresses(), ElementsAre("https://example.org/?from=a.invalid"));

    // Fills in the pages in the loaded settings themselves, so that the link refused above now has
    // a target.
    for (XmlElement& page : const_cast<XmlElement&>(theSettings().child("links")).children) {
        page.rawText = "https://example.org/" + page.attribute("number");
    }
    LinkManager::instance().link(2);
    LinkManager::instance().link(6);
    LinkManager::instance().link(0);
    // Number 2 opens with its tags added, while 6 and 0 open nothing, so the list grows by one.
    EXPECT_THAT(host->openedAddresses(),
                ElementsAre(testing::_, StartsWith("https://example.org/2?")));
}

TEST_F(PortalTest, TheFirstEditionsHaveAPageForEveryCountry) {
    const LinkManager& links = LinkManager::instance();
    EXPECT_EQ(links.regionalPage(2, "de"), "http://de.family.invalid/spiel/fuselo-2");
    // Countries without a page of their own, known or not, get the American one.
    for (const char* country : {"uk", "us", "tr", "nowhere"}) {
        EXPECT_EQ(links.regionalPage(3, country), "http://us.family.invalid/game/fuselo-3");
    }
    // A later edition has no regional pages, and the answer is an empty text.
    EXPECT_EQ(links.regionalPage(4, "de"), "");
}

TEST_F(PortalTest, SetUpChoosesTheSavedCountryThenTheSystems) {
    // The region can matter as well as the language: zh_TW leads to arg, but zh-HK to en_us.
    for (const auto& [system, country] : {std::pair{"de-AT", "de"},
                                          {"ja", "arg"},
                                          {"el", "en_us"},
                                          {"zh_TW.UTF-8", "arg"},
                                          {"zh-HK", "en_us"}}) {
        restart(system);
        setUp("family");
        EXPECT_EQ(CountryInfo::Instance().country(), country);
    }
    // The same name ab_cd is written with a hyphen for this portal and with an underscore for girl
    // below.
    EXPECT_EQ(GameInfo::html, "Ab-Cd.html");
    CountryCookie::Instance().setCountry("fr");
    restart("de");
    setUp("girl");
    // The country saved before the restart wins over the German system.
    EXPECT_EQ(CountryInfo::Instance().country(), "fr");
    EXPECT_EQ(GameInfo::html, "Ab_Cd.html");
    EXPECT_THROW(setUp("nowhere"), ArgumentError);
}

TEST_F(PortalTest, TheLatestSetUpOwnsTheContextMenu) {
    const auto older = setUp("family");
    const auto newer = setUp("teen");
    EXPECT_FALSE(older->menu());
    // Held by reference, so the check after langChanged() sees the item's caption change in place.
    const std::string& caption = newer->menu()->contextMenu().customItems.at(0).caption;
    EXPECT_EQ(caption, "MoreGame: www.norvo.invalid");
    Dispatcher::langChanged();
    EXPECT_EQ(caption, "www.norvo.invalid");

    theInput().pointerMove({100, 100});
    theInput().secondaryDown();
    EXPECT_EQ(theStage().numChildren(), 1);
    // Lands on the item of the menu opened at (100, 100), and the link it follows shows up in the
    // log.
    clickAt({150, 115});
    EXPECT_THAT(log->lines.back(),
                HasSubstr("campaign=ab_cd&utm_source=offline_play&utm_content=Contex_Menu"));

    newer->destroy();
    theInput().secondaryDown();
    // With its owner destroyed, a secondary press opens no menu.
    EXPECT_EQ(theStage().numChildren(), 0);
}

}  // namespace
}  // namespace fuselo
