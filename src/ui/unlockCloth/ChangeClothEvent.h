#pragma once

#include "platform/core/Event.h"

namespace fuselo {

/// What a dress panel tells its host: an item was put on or taken off, or one was bought.
class ChangeClothEvent : public Event {
public:
    static constexpr std::string_view CHANGE_CLOTH = "CHANGE_CLOTH";
    static constexpr std::string_view CHANGE_HAT = "CHANGE_HAT";
    static constexpr std::string_view CHANGE_EXP = "CHANGE_EXP";
    static constexpr std::string_view UNLOCK = "UNLOCK";

    ChangeClothEvent(std::string_view type, int avatarId) : Event(type, true), avatarId(avatarId) {}

    /// The item now worn, or 0.
    int avatarId;
};

}  // namespace fuselo
