#pragma once

#include "foundation/IDestroyable.h"
#include "platform/controls/ContextMenu.h"

namespace fuselo {

/// The context menu with the portal's more-games item. Without an object to serve it does nothing.
class Menu : public Object, public IDestroyable {
public:
    explicit Menu(AnyDisplay display);

    const ContextMenu& contextMenu() const { return menu_; }
    void destroy() override;

private:
    void onLanguageChanged();

    ContextMenu menu_;
};

}  // namespace fuselo
