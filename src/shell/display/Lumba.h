#pragma once

#include "foundation/IDestroyable.h"
#include "platform/display/Clip.h"
#include "shell/localization/CountryInfo.h"
#include "shell/localization/PortalType.h"

namespace fuselo {

/// Art that shows only on the social network's portal.
class Lumba : public Clip, public IDestroyable {
public:
    static constexpr std::string_view VERSION = localComponent_internal::VERSION;

    Lumba() { setVisible(CountryInfo::Instance().portal() == PortalType::PORTAL_TYPE_LUMBA); }

    void destroy() override {}
};

}  // namespace fuselo
