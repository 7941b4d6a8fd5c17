#pragma once

#include <optional>
#include <string>

#include "foundation/IDestroyable.h"
#include "platform/display/DisplayObject.h"
#include "shell/Versions.h"
#include "shell/localization/PortalType.h"

namespace fuselo {

class Menu;

/// Sets a game up for a portal: fills `GameInfo`, chooses the player's country and adds the context
/// menu. Make it with `create`; the latest one lives on by itself and ends the one before.
class GameSetting : public Object, public IDestroyable, public TwoStep, public PortalType {
public:
    static constexpr std::string_view VERSION = localComponent_internal::VERSION;

    /// Without a page name, one is derived from the game's. An unknown portal is an
    /// `ArgumentError`.
    GameSetting(AnyDisplay display, bool cnVersion, const std::string& portal,
                const std::string& gameName, const std::optional<std::string>& pageName, int width,
                int height);

    void init() override;
    void destroy() override;

    /// Null after `destroy`.
    const Ref<Menu>& menu() const { return menu_; }

private:
    Weak<DisplayObject> display_;
    Ref<Menu> menu_;
};

}  // namespace fuselo
