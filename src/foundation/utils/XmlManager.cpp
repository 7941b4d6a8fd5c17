/*
 * Loads the tuning and outfit documents into storage kept for the run, from which the static
 * getters hand out references. `baseUrl` has to be called before `setGameData` to affect where the
 * replacement tuning document is looked for.
 */
#include "foundation/utils/XmlManager.h"

#include "foundation/RootConstants.h"
#include "foundation/data/UIEventNames.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

namespace fuselo {
namespace {

struct Documents {
    XmlElement tuning;
    XmlElement outfits;
    std::string baseFolder = ".";
};

XmlElement loadTuning(const std::string& baseFolder) {
    if (RootConstants::_loadXML_) {
        try {
            return XmlElement::load(baseFolder + "/Fuselo_6.xml");
        } catch (const DataError&) {
            // The file is a designer's experiment; without it the game's own values hold.
        }
    }
    return XmlElement::load(assetPath("data/tuning.xml"));
}

}  // namespace

const XmlElement& XmlManager::xml() {
    return perRun<Documents>().tuning;
}

const XmlElement& XmlManager::unlockDress() {
    return perRun<Documents>().outfits;
}

void XmlManager::setGameData() {
    auto& documents = perRun<Documents>();
    documents.tuning = loadTuning(documents.baseFolder);
    documents.outfits = XmlElement::load(assetPath("data/outfits.xml"));
    // Sent last, so that listeners already find both new documents through the getters. An error
    // thrown while loading leaves the method before this point.
    dispatchEvent(UIEventNames::XML_LOADING_COMPLETE);
}

void XmlManager::baseUrl(std::string address) {
    perRun<Documents>().baseFolder = std::move(address);
}

std::vector<std::string> XmlManager::nameList(std::string_view text) {
    std::string joined;
    // Joining the words without a gap removes white space inside names as well: "a b, c,,d"
    // becomes "ab,c,,d" and then the names "ab", "c" and "d".
    for (const std::string& word : words(text)) {
        joined += word;
    }
    std::vector<std::string> names = split(joined, ',');
    std::erase(names, "");
    return names;
}

}  // namespace fuselo
