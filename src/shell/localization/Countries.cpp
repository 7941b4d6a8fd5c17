/*
 * Holds the country rows of one portal at a time, copied from the XML table, with an index to the
 * current one. `loadRows` replaces the rows and resets the index, and `setPortal` then looks for
 * the former country again. At least one row is present after any successful load, so index 0 is a
 * valid fallback.
 */
#include "shell/localization/Countries.h"

#include <algorithm>

#include "foundation/Trace.h"
#include "platform/services/Settings.h"

namespace fuselo {
namespace {

template <class Named>
std::string namesWithCommas(const std::vector<Named>& list) {
    std::string text;
    for (const Named& entry : list) {
        // The comma goes before each name once there is text: "us" and "de" give "us,de".
        text += (text.empty() ? "" : ",") + entry.name;
    }
    return text;
}

}  // namespace

const XmlElement& CountriesData::DATA() {
    return theSettings().child("data");
}

Countries::Countries(const XmlElement& table) : table_(table) {
    loadRows(table.children.empty() ? XmlElement() : table.children.front());
}

void Countries::loadRows(const XmlElement& portal) {
    // Checked before anything changes, so a portal without countries leaves the former rows in
    // place. An empty table arrives as an empty element and fails here too.
    if (!portal.child("country")) {
        throw ArgumentError("init CountriesData error!!");
    }
    portal_ = portal.name;
    rows_.clear();
    current_ = 0;
    for (const XmlElement* row : portal.childrenNamed("country")) {
        rows_.push_back({row->attribute("name"), row->attribute("domain"), row->attribute("logo"),
                         row->attribute("game"), row->integer("language")});
    }
}

void Countries::setPortal(std::string_view portal) {
    if (!table_.child(portal)) {
        throw ArgumentError("Please set portal with value : " + namesWithCommas(table_.children));
    }
    // A copy, because `country` refers into `rows_`, which `loadRows` clears.
    const std::string code = country();
    loadRows(table_.child(portal));
    setCountry(code);
}

void Countries::setCountry(std::string_view code) {
    // Of two rows with one code, the later counts.
    for (std::size_t index = rows_.size(); index-- > 0;) {
        if (rows_[index].name == code) {
            current_ = index;
            return;
        }
    }
    // Reset before the trace, so that the message names the default country.
    current_ = 0;
    Trace("||MFW||", "Error in the country value,set country with default value : " + country());
    Trace("||MFW||", "Please set country with value : " + namesWithCommas(rows_));
}

std::vector<std::string> Countries::countryGroup() const {
    std::vector<std::string> codes;
    for (const CountryItem& row : rows_) {
        codes.push_back(row.name);
    }
    return codes;
}

std::optional<std::string> Countries::getCountryByDomain(std::string_view host) const {
    // Here the earliest of several equal domains wins, unlike the codes in `setCountry`.
    const auto found = std::ranges::find(rows_, host, &CountryItem::domain);
    return found == rows_.end() ? std::nullopt : std::optional(found->name);
}

}  // namespace fuselo
