/*
 * Switches the human players' robots between an AI profile and the keys, by giving each player a
 * profile name that is looked up from the game's mode.
 */
#include "engine/gameEngine/ai/Autoplay.h"

#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/gameEngine/robot/S_PersonRobot.h"
#include "engine/match/S_GameController.h"
#include "foundation/data/GameMode.h"

namespace fuselo {

namespace {

std::string_view hardestProfile(std::string_view mode) {
    constexpr std::pair<std::string_view, std::string_view> PROFILES[] = {
        {GameMode::ARCADE_MODE, "010301"},
        {GameMode::KILL_MODE, "020301"},
        {GameMode::SOCCER_MODE, "030301"},
        {GameMode::GREEN_ZONE, "040301"},
        {GameMode::BLOCK_HIT_MODE, "050301"}};
    for (const auto& [name, profile] : PROFILES) {
        if (name == mode) {
            return profile;
        }
    }
    // A mode outside the table gets an empty profile name and raises no error.
    return {};
}

}  // namespace

void autoplay(S_GameController& game, bool on) {
    for (S_AbstractPlayer* player : game.personalPlayers) {
        player->setAIProfile(std::string(on ? hardestProfile(game.gameMode) : ""));
        // Switching off also acts on the robot now in play; a player without one only has the
        // profile name changed.
        if (!on && player->robot) {
            static_cast<S_PersonRobot&>(*player->robot).returnToKeyboard();
        }
    }
}

}  // namespace fuselo
