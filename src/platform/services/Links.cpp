/*
 * Sorts addresses by scheme and host before one is handed to the browser.
 */
#include "platform/services/Links.h"

#include "platform/core/Strings.h"
#include "platform/host/Host.h"
#include "platform/services/Notice.h"

namespace fuselo {
namespace {

/// In lower case; empty for an address of another scheme.
std::string webHostOf(const std::string& address) {
    const std::string text = toLower(address);
    if (!text.starts_with("http://") && !text.starts_with("https://")) {
        return {};
    }
    const std::size_t start = text.find("//") + 2;
    // If nothing follows the host, the search gives `npos`; the count is then far too large, and
    // `substr` stops at the end of the text.
    return text.substr(start, text.find_first_of(":/?#", start) - start);
}

}  // namespace

void openPage(const std::string& address) {
    const std::string host = webHostOf(address);
    if (host.empty() || host.ends_with(".invalid")) {
        Notice::show(Notice::NO_PAGE);
    } else {
        // Passes on the address as given, since lower case could change its path.
        theHost().openAddress(address);
    }
}

}  // namespace fuselo
