#pragma once

#include "platform/formats/Xml.h"

namespace fuselo {

/// What a game hands the services to answer its texts from. Both tables hold `item` elements with
/// an `id`, and in each of those one element for every locale, with its text and its `fontName`.
class LanguagePack {
public:
    virtual ~LanguagePack() = default;

    virtual const XmlElement& translation() const = 0;

    /// Asked for the ids that the first table lacks, the services' own notices among them.
    virtual const XmlElement& notices() const = 0;
};

}  // namespace fuselo
