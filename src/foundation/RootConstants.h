#pragma once

#include <string_view>

#include "platform/core/StartValues.h"

namespace fuselo {

/// The game-wide constants. The shell's `Root` offers them again under its own name.
struct RootConstants {
    static constexpr int GAME_FRAMERATE = 40;
    static constexpr int UI_FRAMERATE = 30;
    static constexpr int STAGE_WIGHT = 700;
    static constexpr int STAGE_HEIGHT = 510;
    static constexpr std::string_view GAME_NAME = "Fuselo 6";
    static constexpr std::string_view VERSION_NUM = "v.1.0.2";
    static constexpr std::string_view LOADING_CLASS_NAME = "merrow.fuselo.ui.UILoading";
    static constexpr std::string_view GAME_CLASS_NAME = "Main";

    /// The portal that this build is for. On "china" every outfit is free.
    static inline std::string_view PORTAL_TYPE;

    // The developer's switches. All are off; a test may turn one on for its run.
    static inline bool _debug_;
    static inline bool _cheat_;
    static inline bool _lockContent_;
    static inline bool _loadXML_;

private:
    static void restore() {
        PORTAL_TYPE = "family";
        _debug_ = _cheat_ = _lockContent_ = _loadXML_ = false;
    }
    static inline const StartValues startValues_{restore};
};

}  // namespace fuselo
