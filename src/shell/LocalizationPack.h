#pragma once

#include <string>
#include <vector>

#include "platform/services/LanguagePack.h"

namespace fuselo {

/// A font that the translation table names. Each name is an alias of an installed open font, and
/// is offered once as a plain font and once in the compact format.
struct FontResource {
    std::string name;
    std::string style;
    bool isCompact = false;
};

/// The game's texts in all its locales, from `assets/data`.
class LocalizationPack : public LanguagePack {
public:
    LocalizationPack();

    const XmlElement& translation() const override { return translationData_; }
    const XmlElement& notices() const override { return notices_; }

    double getVersion() const { return 0.4; }
    std::vector<FontResource> getFonts() const;

private:
    XmlElement translationData_;
    XmlElement notices_;
};

}  // namespace fuselo
