#pragma once

#include "platform/formats/Xml.h"

namespace fuselo {

/// The root element of `assets/data/settings.xml`: every address, host, id and pass phrase.
const XmlElement& theSettings();

}  // namespace fuselo
