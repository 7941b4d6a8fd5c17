#pragma once

#include <string_view>

/// In a namespace of its own, since the platform has a `Handler` too.
namespace fuselo::localization {

/// Opens the publisher's pages.
struct Handler {
    static void OnClickMoreGames(std::string_view content);
    static void OnClickThisGame(std::string_view content);
    static void OnClickCopyRightHandler();
    static void OnClickGameCnHandler();

    /// Reloads the page around the game, if there is one.
    static void OnRefurbishHandler();
};

}  // namespace fuselo::localization
