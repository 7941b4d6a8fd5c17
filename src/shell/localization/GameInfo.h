#pragma once

#include <string>

#include "platform/core/StartValues.h"
#include "shell/localization/PortalType.h"

namespace fuselo {

/// What the links and splashes know of the game. Only a `GameSetting` writes it.
struct GameInfo {
    static inline bool cnversion;
    static inline std::string portal;

    /// The campaign of the tracking query, and the file name of the game's page on a portal.
    static inline std::string name;
    static inline std::string html;
    static inline int width;
    static inline int height;

private:
    static void restore() {
        cnversion = false;
        portal = PortalType::PORTAL_TYPE_FAMILY;
        name = "game_name";
        html = "Game-Name.html";
        width = 550;
        height = 400;
    }
    static inline const StartValues startValues_{restore};
};

}  // namespace fuselo
