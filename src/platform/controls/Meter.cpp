#include "platform/controls/Meter.h"

#include <fstream>

#include <unistd.h>

#include "platform/core/Strings.h"
#include "platform/core/Time.h"

namespace fuselo {
namespace {

/// 0 on a system that does not tell.
long residentMebibytes() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

}  // namespace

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
        setText(concat(std::to_string(std::lround(frames_ / seconds)), " fps, ",
                       std::to_string(residentMebibytes()), " MiB"));
        frames_ = 0;
        sinceSeconds_ += seconds;
    }
}

}  // namespace fuselo
