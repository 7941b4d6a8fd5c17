#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/formats/Xml.h"

namespace fuselo {

/// Reads the tuning document and the outfit document from `assets/data` and keeps them for the
/// run. Until `setGameData` has been called, both are the empty element.
class XmlManager : public EventDispatcher {
public:
    /// The root elements `GameMode` and `Unlock`.
    static const XmlElement& xml();
    static const XmlElement& unlockDress();

    /// Parses both documents and sends XML_LOADING_COMPLETE before it returns. With the switch
    /// `_loadXML_` on, a readable "Fuselo_6.xml" in the base folder stands for the tuning document.
    void setGameData();

    /// Records the folder that the game runs from.
    static void baseUrl(std::string address);

    /// The names of a comma-separated list, without any white space.
    static std::vector<std::string> nameList(std::string_view text);
};

}  // namespace fuselo
