#pragma once

#include <string_view>

#include "platform/core/Event.h"

namespace fuselo {

/// The names of the events between screens. Senders may use a plain `Event` of the same name.
class UIEvent : public Event {
public:
    /// Navigation, sent on the UI container. Each names the screen to open next.
    static constexpr std::string_view CHANGE_BACK = "change_back_ground";
    static constexpr std::string_view GAME_MODE = "game_sitting";
    static constexpr std::string_view SETTING_GAME = "setting_game";
    static constexpr std::string_view SELECT_CHARACTER = "select_character";
    static constexpr std::string_view GAME_START = "game_start";
    static constexpr std::string_view CONTROLS = "controls";
    static constexpr std::string_view POWER_UPS = "power_ups";
    static constexpr std::string_view MAIN_MENU = "main_menu";

    /// PAUSE is sent on the UI container, RESUME on the pause screen.
    static constexpr std::string_view PAUSE = "pause";
    static constexpr std::string_view RESUME = "resume";

    /// What a key field tells the controls screen.
    static constexpr std::string_view KEY_DOWN = "down";
    static constexpr std::string_view KEY_ERROR = "error";
    static constexpr std::string_view KEY_NORMAL = "normanl";

    static constexpr std::string_view XML_LOADING_COMPLETE = "XML_LOADING_COMPLETE";

    static constexpr std::string_view CLOSE_SET_AVATAR_SCREEN = "CLOSE_SET_AVATAR_SCREEN";
    static constexpr std::string_view CLOSE_UPLOAD_SUCCESS_SCREEN =
        "CLOSE_UPLOADING_SUCCESS_SCREEN";
    static constexpr std::string_view CLOSE_UPLOAD_FAILED_SCREEN = "CLOSE_UPLOAD_FAILED_SCREEN";
    static constexpr std::string_view TRY_AGAIN_UPLOAD_AVATAR = "TRY_AGAIN_UPLOAD_AVATAR";
    static constexpr std::string_view CLOSE_UPLOADING_SCREEN = "CLOSE_UPLOADING_SCREEN";

    static constexpr std::string_view ROBOT_ANIMATION_OVER = "robot_anm_over";
    static constexpr std::string_view FIRST_MAP_LOAD_OVER = "firstmap_load_over";

    using Event::Event;
};

}  // namespace fuselo
