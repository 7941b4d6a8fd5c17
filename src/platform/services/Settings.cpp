/*
 * Loads the settings XML into an object held by `perRun` and hands out a reference to its root.
 */
#include "platform/services/Settings.h"

#include "platform/core/Files.h"
#include "platform/core/Runtime.h"

namespace fuselo {
namespace {

struct SettingsDocument {
    XmlElement root = XmlElement::load(assetPath("data/settings.xml"));
};

}  // namespace

const XmlElement& theSettings() {
    return perRun<SettingsDocument>().root;
}

}  // namespace fuselo
