#pragma once

#include "platform/core/FrameSignals.h"
#include "platform/core/Runtime.h"

namespace fuselo {

/// Runs handlers once at the start of the next frame, in the order asked for. One asked for twice
/// runs once; one asked for during the pass waits for the frame after.
struct NextFrame {
    static void callNextFrame(const Handler& handler) { perRun<NextFrameQueue>().add(handler); }
    static void removeFromNextFrame(const Handler& handler) {
        perRun<NextFrameQueue>().remove(handler);
    }
    static void removeAllOf(const Object* owner) { perRun<NextFrameQueue>().removeAllOf(owner); }
    static void clear() { perRun<NextFrameQueue>().clear(); }
};

}  // namespace fuselo
