/*
 * Counts frames on ENTER_FRAME and rewrites its own text about once a second.
 */
#include "platform/controls/Meter.h"

#include "platform/core/Process.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"

namespace fuselo {

Meter::Meter() : sinceSeconds_(clockSeconds()) {
    setFormat({.font = "_sans", .size = 11, .color = 0xFFFFFF, .outlineWidth = 3});
    setAutoSize(true);
    setMouseEnabled(false);
    addEventListener(Event::ENTER_FRAME, {this, &Meter::countFrame});
}

void Meter::countFrame() {
    ++frames_;
    const double seconds = clockSeconds() - sinceSeconds_;
    if (seconds >= 1) {
        // Dividing by the time really passed keeps the rate right after a slow frame: 90 frames in
        // 1.5 seconds show as 60.
        setText(concat(std::to_string(std::lround(frames_ / seconds)), " fps, ",
                       std::to_string(residentMebibytes()), " MiB"));
        frames_ = 0;
        // Moves the start to the clock reading taken above, so no time is lost between counts.
        sinceSeconds_ += seconds;
    }
}

}  // namespace fuselo
