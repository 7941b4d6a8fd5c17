/*
 * Adds a more-games item, captioned from the current country's domain, to a display object's
 * context menu and refreshes the caption when `Dispatcher` announces a change.
 */
#include "shell/display/Menu.h"

#include "shell/display/Dispatcher.h"
#include "shell/localization/CountryInfo.h"
#include "shell/localization/Handler.h"

namespace fuselo {

Menu::Menu(AnyDisplay display) {
    // Leaving here also skips the listener, so `onLanguageChanged` never meets an empty item list.
    if (!display.object) {
        return;
    }
    const Handler open{this, [] { localization::Handler::OnClickMoreGames("Contex_Menu"); }};
    menu_.customItems.push_back({"MoreGame: " + CountryInfo::Instance().domain(), open});
    menu_.attachTo(display);
    Dispatcher::dispatcher().addEventListener(Dispatcher::LANGUAGE_CHANGED,
                                              {this, &Menu::onLanguageChanged});
}

void Menu::onLanguageChanged() {
    menu_.customItems.front().caption = CountryInfo::Instance().domain();
}

void Menu::destroy() {
    Dispatcher::dispatcher().removeEventListenersOf(this);
    menu_.detach();
}

}  // namespace fuselo
