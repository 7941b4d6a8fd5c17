#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fuselo {

/// Builds the addresses of the publisher's pages for the current country. `content` tells the
/// publisher from which place in the game a link was followed.
struct Linker {
    using Content = std::optional<std::string_view>;

    /// The tracking query; the empty text in China and on a development host.
    static std::string GetAnalyseParameter(Content content);

    static std::string GetMoreGameLink(Content content);
    static std::string GetThisGameLink(Content content);
    static std::string GetOneGameLink(std::string_view page, Content content);
    static std::string GetSendToFriendLink() { return GetThisGameLink("send_to_friend"); }
    static std::string GetCopyRightLink();
    static std::string GetChinaSiteLink();
};

}  // namespace fuselo
