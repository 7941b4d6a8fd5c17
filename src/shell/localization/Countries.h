#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/Xml.h"

namespace fuselo {

/// One country's site on one portal.
struct CountryItem {
    std::string name;
    std::string domain;
    std::string logo;

    /// The folder of the game pages.
    std::string game;
    int language = 0;
};

struct CountriesData {
    /// The table of portals and their countries, from the settings.
    static const XmlElement& DATA();
};

/// Stands on one portal of a table and one of its countries, at first the first of each.
class Countries {
public:
    /// The table must outlive it. One without a first row is an `ArgumentError`.
    explicit Countries(const XmlElement& table = CountriesData::DATA());

    const std::string& portal() const { return portal_; }

    /// Keeps the country if the portal has it. An unknown portal is an `ArgumentError`.
    void setPortal(std::string_view portal);

    const CountryItem& current() const { return rows_[current_]; }
    const std::string& country() const { return current().name; }

    /// A code that the portal lacks gives its first country.
    void setCountry(std::string_view code);

    std::vector<std::string> countryGroup() const;

    /// The first country of the portal with exactly that host.
    std::optional<std::string> getCountryByDomain(std::string_view host) const;

private:
    void loadRows(const XmlElement& portal);

    const XmlElement& table_;
    std::string portal_;
    std::vector<CountryItem> rows_;
    std::size_t current_ = 0;
};

}  // namespace fuselo
