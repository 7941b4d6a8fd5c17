#pragma once

#include "platform/host/PageBridge.h"
#include "platform/services/Settings.h"

namespace fuselo {

/// Lets content from the publisher's domains script the game.
inline void grantScriptAccess() {
    for (const XmlElement& host : theSettings().child("scriptAccess").children) {
        thePage().allowDomain(host.text());
    }
}

}  // namespace fuselo
