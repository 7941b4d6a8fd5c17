#pragma once

#include "foundation/IDestroyable.h"
#include "platform/core/Singleton.h"
#include "shell/Versions.h"
#include "shell/localization/Countries.h"

namespace fuselo {

/// The portal and the country that the game's links lead to.
class CountryInfo : public Object, public Countries, public IDestroyable {
public:
    static constexpr std::string_view VERSION = localComponent_internal::VERSION;

    static CountryInfo& Instance() { return Singleton<CountryInfo>::get(); }

    const std::string& domain() const { return current().domain; }
    const std::string& gameFolderName() const { return current().game; }
    int language() const { return current().language; }

    /// The host that stands for the portal's logo.
    const std::string& logo() const {
        const std::string& logo = current().logo;
        return logo.empty() || logo == "undefined" ? domain() : logo;
    }

    void destroy() override { Singleton<CountryInfo>::drop(); }

private:
    friend class Singleton<CountryInfo>;

    CountryInfo() = default;
};

}  // namespace fuselo
