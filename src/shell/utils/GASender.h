#pragma once

#include <string_view>

namespace fuselo {

/// The game's usage events.
struct GASender {
    static void sendMainScene();

    /// Also keeps the save data's login flag, by which it tells a new sign-up.
    static void sendUserLoggedIn();
    static void sendUserSignUp();
    static void sendSetAsAvatar();
    static void sendUnlockOutFits(int count);

    /// A level of the modes blockHit and soccer also earns an award, won or lost.
    static void sendModePlay(std::string_view mode);
    static void sendFinishOneLevel(bool twoPlayers);
};

}  // namespace fuselo
