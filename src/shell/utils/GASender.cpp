/*
 * Words the game's usage events and passes them to the tracker, some of them traced first. Two of
 * the events do more than report: the login check compares the player's state with the saved flag
 * and then updates it, and finishing a level in certain modes also submits an award.
 */
#include "shell/utils/GASender.h"

#include <array>

#include "foundation/Trace.h"
#include "foundation/data/Cookie.h"
#include "foundation/data/GameMode.h"
#include "platform/core/Strings.h"
#include "shell/utils/AwardSender.h"
#include "shell/vexaSystemTool/GoogleEvent.h"
#include "shell/vexaSystemTool/VexaSetting.h"

namespace fuselo {
namespace {

constexpr int ALL_OUTFITS = 72;

// The labels differ from the constants' names, as with "survive" for SOCCER_MODE. A mode without a
// row gives the empty text.
std::string_view labelOf(std::string_view mode) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> LABELS{
        {{GameMode::ARCADE_MODE, "arcade"},
         {GameMode::KILL_MODE, "battle royal"},
         {GameMode::GREEN_ZONE, "green zone"},
         {GameMode::SOCCER_MODE, "survive"},
         {GameMode::BLOCK_HIT_MODE, "bomb or coin"}}};
    for (const auto& [name, label] : LABELS) {
        if (name == mode) {
            return label;
        }
    }
    return {};
}

void send(const std::string& text) {
    GoogleEvent::instance().gaTrackEvent(text);
}

void traceAndSend(const std::string& text) {
    Trace(text);
    send(text);
}

}  // namespace

void GASender::sendMainScene() {
    traceAndSend("mainscreen viewed");
}

// The saved flag must be read before it is overwritten at the end. With false saved, a login sends
// both events; with true saved, only the first. A check while logged out saves false again.
void GASender::sendUserLoggedIn() {
    const bool loggedIn = VexaSetting::instance().checkUserLogin();
    if (loggedIn) {
        traceAndSend("user logged in");
        if (!Cookie::instance().login()) {
            sendUserSignUp();
        }
    }
    Cookie::instance().setLogin(loggedIn);
}

void GASender::sendUserSignUp() {
    traceAndSend("user signed up");
}

void GASender::sendSetAsAvatar() {
    traceAndSend("set as avatar");
}

// 72 gives "All outfits unlocked" and 71 gives "71 outfits unlocked".
void GASender::sendUnlockOutFits(int count) {
    send((count == ALL_OUTFITS ? "All" : std::to_string(count)) + " outfits unlocked");
}

void GASender::sendModePlay(std::string_view mode) {
    traceAndSend(concat("finish 1 level ", labelOf(mode), " mode"));
    if (mode == GameMode::BLOCK_HIT_MODE) {
        AwardSender::sendAward1();
    } else if (mode == GameMode::SOCCER_MODE) {
        AwardSender::sendAward2();
    }
}

void GASender::sendFinishOneLevel(bool twoPlayers) {
    send(twoPlayers ? "finish 1 level on 2-player mode" : "finish 1 level on 1-player mode");
}

}  // namespace fuselo
