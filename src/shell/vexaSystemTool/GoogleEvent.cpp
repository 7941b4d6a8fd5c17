/*
 * Forwards usage events to the analytics tracker, filtering repeats through a list of sent texts.
 * The tracker and the list are made together in init, so a check of the tracker covers both.
 */
#include "shell/vexaSystemTool/GoogleEvent.h"

#include "foundation/Trace.h"
#include "platform/display/DisplayObject.h"
#include "platform/services/Settings.h"

namespace fuselo {

void GoogleEvent::init(const std::string& gameName, const DisplayObject& display) {
    if (tracker_) {
        return;
    }
    category_ = gameName;
    tracker_.emplace(theSettings().child("services").attribute("analyticsId"));
    sent_.emplace("googleEvent");
    if (!display.stage()) {
        throw ArgumentError("display need be added in stage");
    }
    sent_->recall();
}

void GoogleEvent::gaTrackEvent(const std::string& text, bool repeat, bool perSession) {
    if (!tracker_) {
        return;
    }
    // Only repeat together with perSession gets past this block, which both checks and records.
    // Such a text therefore does not stop a later call with other flags.
    if (!(repeat && perSession)) {
        if (sent_->contains(text)) {
            return;
        }
        if (!perSession) {
            sent_->keep(text);
        }
        sent_->add(text);
    }
    tracker_->trackEvent({category_, text, "per session", 0});
    Trace("||Tester||", "google Events:", text);
}

}  // namespace fuselo
