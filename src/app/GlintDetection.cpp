/*
 * Asks the host for its GPU driver in a deferred call, so that the creator can finish its own
 * setup before the answer arrives through the callback.
 */
#include "app/GlintDetection.h"

#include "foundation/Trace.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/host/Host.h"

namespace fuselo {

GlintDetection::GlintDetection(Callback<bool> callback) : callback_(std::move(callback)) {
    Trace(concat(Host::VERSION_TEXT, " (", Host::PLAYER_TYPE, ")"));
    callLater({this, &GlintDetection::probe});
}

void GlintDetection::probe() {
    const std::optional<std::string> driver = theHost().probeGpu();
    if (!driver) {
        Trace("no GPU context is available");
        callback_(false);
        return;
    }
    // The match is made in lower case, so a driver text such as "Software Rasterizer" counts as no
    // hardware.
    const bool hardware = !contains(toLower(*driver), "software");
    Trace("Render mode: " + *driver);
    Trace(concat("Hardware accelerated: ", hardware ? "true" : "false"));
    callback_(hardware);
}

}  // namespace fuselo
