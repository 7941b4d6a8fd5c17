#pragma once

#include <array>
#include <string_view>

namespace fuselo {

enum class RobotState {
    NORMAL,
    /// Immune to blasts and weapons.
    INVINCIBLE,
    DEAD,
    JUMP,
    /// Dropping through broken ice.
    FALL,
    /// Losing its ride after a lethal hit.
    VEHICLE_DESTROY,
    /// Held by a bubble, thrown by a diving board, or jumping on the frog.
    TRAPPED,
    STUN
};

constexpr std::string_view nameOf(RobotState state) {
    constexpr std::array<std::string_view, 8> NAMES{"normal", "Invincible",      "dead",    "jump",
                                                    "fall",   "Vehicle_DESTROY", "trapped", "stun"};
    return NAMES[static_cast<std::size_t>(state)];
}

/// Whether a robot in this state can be killed.
constexpr bool isDeadAble(RobotState state) {
    return state == RobotState::NORMAL || state == RobotState::STUN;
}

/// Whether a robot in this state may use its weapon.
constexpr bool isAttackAble(RobotState state) {
    return isDeadAble(state) || state == RobotState::INVINCIBLE;
}

/// Whether a robot in this state is held without input until the state itself ends, whatever
/// else ends meanwhile.
constexpr bool takesInputAway(RobotState state) {
    return state == RobotState::DEAD || state == RobotState::TRAPPED ||
           state == RobotState::VEHICLE_DESTROY || state == RobotState::STUN ||
           state == RobotState::FALL;
}

constexpr bool isMoveAble(RobotState state) {
    return state == RobotState::NORMAL || state == RobotState::INVINCIBLE ||
           state == RobotState::VEHICLE_DESTROY;
}

}  // namespace fuselo
