/*
 * Portal names as plain text, with no logic. The game's information starts with the family portal,
 * and the upload buttons are hidden on the China portal, so both depend on these values.
 */
#pragma once

#include <string_view>

namespace fuselo {

/// The publisher's portals, as the table of countries names them.
struct PortalType {
    static constexpr std::string_view PORTAL_TYPE_FAMILY = "family";
    static constexpr std::string_view PORTAL_TYPE_TWEEN = "tween";
    static constexpr std::string_view PORTAL_TYPE_GIRL = "girl";
    static constexpr std::string_view PORTAL_TYPE_TEEN = "teen";
    static constexpr std::string_view PORTAL_TYPE_BRISKO = "brisko";
    static constexpr std::string_view PORTAL_TYPE_LUMBA = "lumba";
    static constexpr std::string_view PORTAL_TYPE_CHINA = "china";
    static constexpr std::string_view PORTAL_TYPE_PELMO = "pelmo";
};

}  // namespace fuselo
