/*
 * Looks up pages in the settings by edition and either opens them or returns the address. Only the
 * link to an edition carries the tracking query.
 */
#include "shell/utils/LinkManager.h"

#include "platform/services/Links.h"
#include "platform/services/Settings.h"
#include "shell/localization/Linker.h"

namespace fuselo {

void LinkManager::link(int edition) const {
    const XmlElement& page =
        theSettings().child("links").childWith("edition", "number", std::to_string(edition));
    if (page) {
        openPage(page.text() + Linker::GetAnalyseParameter("main_menu"));
    }
}

void LinkManager::linkFacebook() const {
    openPage(theSettings().child("links").child("social").text());
}

// The edition alone decides whether the result is empty. A country without a site of its own gets
// the default site, followed by the same page text.
std::string LinkManager::regionalPage(int edition, std::string_view country) const {
    const XmlElement& regional = theSettings().child("regionalPages");
    const XmlElement& page = regional.childWith("edition", "number", std::to_string(edition));
    if (!page) {
        return {};
    }
    const XmlElement& site = regional.childWith("site", "country", country);
    return (site ? site.text() : regional.attribute("default")) + page.text();
}

}  // namespace fuselo
