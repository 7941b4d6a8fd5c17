#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Error.h"
#include "platform/host/Host.h"

namespace fuselo {

/// The web page around the game. On the desktop there is none: calls fail, and grants are only
/// noted. Whatever embeds the game can stand in for it through `script`.
struct PageBridge {
    /// Runs a function of the page and answers its result as text.
    std::string call(std::string_view function) const {
        if (!script) {
            throw Error("there is no page to call");
        }
        return script(function);
    }

    void allowDomain(const std::string& domain) { allowedDomains.insert(domain); }

    std::string hostName = Host::HOST_NAME;
    std::function<std::string(std::string_view)> script;
    std::set<std::string> allowedDomains;
};

inline PageBridge& thePage() {
    return perRun<PageBridge>();
}

}  // namespace fuselo
