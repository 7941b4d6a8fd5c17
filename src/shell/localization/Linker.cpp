/*
 * Joins addresses from the current country's domain and game folder, the hosts in the settings and
 * a tracking query. China takes its own branch in several places, and the query vanishes there and
 * on development hosts, so callers can append it unconditionally.
 */
#include "shell/localization/Linker.h"

#include "platform/core/Strings.h"
#include "platform/services/Settings.h"
#include "shell/localization/CountryInfo.h"
#include "shell/localization/CountryType.h"
#include "shell/localization/DomainInfo.h"
#include "shell/localization/GameInfo.h"

namespace fuselo {
namespace {

constexpr std::string_view SCHEME = "http://";

bool inChina() {
    return CountryInfo::Instance().country() == CountryType::CHINA;
}

std::string countrySite() {
    return concat(SCHEME, CountryInfo::Instance().domain(), "/");
}

std::string siteOf(std::string_view setting) {
    return concat(SCHEME, theSettings().child("links").attribute(setting));
}

}  // namespace

// For the name "game_name", the source "example.com" and the content "menu" the query ends in
// "utm_campaign=game_name&utm_source=example.com&utm_content=menu". Without content the last part
// is left out.
std::string Linker::GetAnalyseParameter(Content content) {
    if (inChina() || DomainInfo::Instance().allowed()) {
        return {};
    }
    const std::string query =
        concat("?utm_medium=brandedgames_external&utm_campaign=", GameInfo::name,
               "&utm_source=", DomainInfo::Instance().domainAb());
    return content ? concat(query, "&utm_content=", *content) : query;
}

std::string Linker::GetMoreGameLink(Content content) {
    return countrySite() + (inChina() ? "moregames/" : GetAnalyseParameter(content));
}

std::string Linker::GetThisGameLink(Content content) {
    return GetOneGameLink(GameInfo::html, content);
}

std::string Linker::GetOneGameLink(std::string_view page, Content content) {
    return concat(countrySite(), CountryInfo::Instance().gameFolderName(), "/", page,
                  GetAnalyseParameter(content));
}

std::string Linker::GetCopyRightLink() {
    return inChina() ? GetChinaSiteLink()
                     : siteOf("corporateHost") + "/" + GetAnalyseParameter("Mainscreen");
}

std::string Linker::GetChinaSiteLink() {
    return siteOf("chinaHost");
}

}  // namespace fuselo
