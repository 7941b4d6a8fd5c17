#include "platform/host/LoaderInfo.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace fuselo {
namespace {

/// A share in bytes rather than in time, so that a run repeats exactly.
constexpr std::size_t BYTES_PER_FRAME = 128 * 1024;

}  // namespace

void LoaderInfo::add(int frame, std::size_t bytes, std::function<void()> work) {
    const auto place = std::ranges::upper_bound(steps_, frame, {}, &Step::frame);
    steps_.insert(place, {frame, bytes, std::move(work)});
    bytesTotal_ += bytes;
}

void LoaderInfo::start() {
    if (!std::exchange(started_, true)) {
        addEventListener(Event::ENTER_FRAME, {this, &LoaderInfo::loadSome});
    }
}

double LoaderInfo::fractionLoaded() const {
    return bytesTotal_ == 0 ? 0
                            : static_cast<double>(bytesLoaded_) / static_cast<double>(bytesTotal_);
}

void LoaderInfo::loadSome() {
    const std::size_t enough = bytesLoaded_ + BYTES_PER_FRAME;
    while (!steps_.empty() && bytesLoaded_ < enough) {
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        step.work();
        bytesLoaded_ += step.bytes;
        // The screen that a root frame brings shows before the next frame's content is read.
        if (!steps_.empty() && steps_.front().frame != step.frame) {
            break;
        }
    }
    if (steps_.empty()) {
        removeEventListener(Event::ENTER_FRAME, {this, &LoaderInfo::loadSome});
        dispatchEvent(Event::COMPLETE);
    }
}

LoaderInfo& theLoaderInfo() {
    return perRun<LoaderInfo>();
}

}  // namespace fuselo
