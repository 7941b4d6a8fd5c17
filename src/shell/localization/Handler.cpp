/*
 * Turns clicks into opened pages: the link builder makes the address, then one helper opens and
 * traces it. The reload goes through the page bridge instead and builds no link.
 */
#include "shell/localization/Handler.h"

#include "foundation/Trace.h"
#include "platform/host/PageBridge.h"
#include "platform/services/Links.h"
#include "shell/localization/Linker.h"

namespace fuselo::localization {
namespace {

void open(const std::string& address) {
    openPage(address);
    Trace("||Tester||", address);
}

}  // namespace

void Handler::OnClickMoreGames(std::string_view content) {
    open(Linker::GetMoreGameLink(content));
}

void Handler::OnClickThisGame(std::string_view content) {
    open(Linker::GetThisGameLink(content));
}

void Handler::OnClickCopyRightHandler() {
    open(Linker::GetCopyRightLink());
}

void Handler::OnClickGameCnHandler() {
    open(Linker::GetChinaSiteLink());
}

// The bridge calls can throw an Error, and either one failing skips what follows it, so no page is
// opened without an address.
void Handler::OnRefurbishHandler() {
    try {
        thePage().call("location.reload");
        openPage(thePage().call("window.location.href.toString"));
    } catch (const Error&) {
        // Without a page there is nothing to reload.
    }
}

}  // namespace fuselo::localization
