/*
 * Plays frames against a clip time, in which each frame ends at the running total of the durations
 * up to it. `advanceTime` moves that time on and steps the frame index whenever a frame's end is
 * reached; pictures, sounds and COMPLETE follow from those steps. The index and the time are
 * stored separately, so a method that changes one must decide what happens to the other. After a
 * change of durations `sumDurations` has to run, because the total time is read from the last
 * frame's end.
 */
#include "foundation/tool/ReelProxy.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/sound/Sound.h"

namespace fuselo {
namespace {

double frameSecondsAt(double fps) {
    if (fps <= 0) {
        throw ArgumentError("Invalid fps: " + numberText(fps));
    }
    return 1 / fps;
}

}  // namespace

ReelProxy::ReelProxy(const ReelTexture& texture, double fps)
    : defaultSeconds_(frameSecondsAt(fps)) {
    if (texture.displays.empty() || texture.zeroPoints.size() != texture.displays.size()) {
        throw ArgumentError("an animation needs at least one frame, and an offset for each");
    }
    for (std::size_t index = 0; index < texture.displays.size(); ++index) {
        frames_.push_back({texture.displays[index], texture.zeroPoints[index], defaultSeconds_});
    }
    sumDurations();
    showFrame();
}

void ReelProxy::stop() {
    pause();
    setCurrentFrame(0);
}

void ReelProxy::stopAtFrame(int index) {
    // Unlike `setCurrentFrame`, this accepts any index and plays no sound.
    frame_ = std::clamp(index, 0, totalFrames() - 1);
    showFrame();
    pause();
}

void ReelProxy::setCurrentFrame(int index) {
    // The index is checked before anything changes, so a bad one leaves the player as it was. The
    // time becomes the end of the frame before: with frames of 0.1 s, index 3 sets 0.3.
    const std::size_t position = checked(index);
    frame_ = index;
    seconds_ = position == 0 ? 0 : frames_[position - 1].endSeconds;
    showFrame();
    playFrameSound();
}

void ReelProxy::setFps(double fps) {
    const double seconds = frameSecondsAt(fps);
    const double ratio = seconds / defaultSeconds_;
    // Noted before the durations change, so that a clip at its end can be put exactly on the new
    // total; a scaled time might fall just short of it through rounding.
    const bool atEnd = seconds_ >= totalTime();
    defaultSeconds_ = seconds;
    for (Frame& each : frames_) {
        // Frames with a duration of their own keep their proportion. Going from 10 to 20 fps gives
        // the ratio 0.5, and a frame of 0.4 s then lasts 0.2 s.
        each.seconds *= ratio;
    }
    sumDurations();
    seconds_ = atEnd ? totalTime() : seconds_ * ratio;
}

double ReelProxy::getFrameDuration(int index) const {
    return frames_[checked(index)].seconds;
}

void ReelProxy::setFrameDuration(int index, double seconds) {
    frames_[checked(index)].seconds = seconds;
    sumDurations();
}

const std::string& ReelProxy::getFrameSound(int index) const {
    return frames_[checked(index)].sound;
}

void ReelProxy::setFrameSound(int index, std::string sound) {
    frames_[checked(index)].sound = std::move(sound);
}

void ReelProxy::setTexture(Ref<Bitmap> texture) {
    // Only the picture on display changes. The frame's record keeps its own bitmap, which returns
    // when that frame is next shown.
    setBitmap(std::move(texture), frame().offset);
}

void ReelProxy::advanceTime(double seconds) {
    // A COMPLETE handler may release the last other reference to this player, which must outlive
    // the loop.
    const auto held = keepAlive();
    do {
        // A looping clip of 1 s, at 0.9 and advanced by 0.3, announces its end and returns 0.2,
        // which the next pass plays from frame 0.
        seconds = disposed_ ? 0 : advanceOnePass(seconds);
    } while (seconds > 0);
}

/// Answers the time that is left when the end of the animation has been announced.
double ReelProxy::advanceOnePass(double seconds) {
    const int previous = frame_;
    double restSeconds = 0;
    // A clip that rested at its end starts over here once looping has been switched on.
    if (loop_ && seconds_ >= totalTime()) {
        seconds_ = 0;
        frame_ = 0;
    }
    if (playing_ && seconds > 0 && seconds_ < totalTime()) {
        seconds_ += seconds;
        bool passEnded = false;
        // One call may cross several frames: with frames of 0.1 s, 0.35 s from the start leads to
        // frame 3. Each frame entered plays its sound, but only the last one is shown.
        while (!passEnded && seconds_ >= frame().endSeconds) {
            if (frame_ < totalFrames() - 1) {
                ++frame_;
                playFrameSound();
                continue;
            }
            // Only a listener makes the pass break off at the end. The last frame is shown and the
            // time set to the exact total first, so that the handler finds a finished clip. With
            // no listener a looping clip wraps and carries on in this loop.
            if (hasEventListener(Event::COMPLETE)) {
                showFrame();
                restSeconds = seconds_ - totalTime();
                seconds_ = totalTime();
                dispatchEvent(Event::COMPLETE);
                if (disposed_) {
                    return 0;
                }
                passEnded = true;
            }
            if (loop_) {
                // A handler that rewound the clip has left less than a whole pass.
                seconds_ = std::max(0.0, seconds_ - totalTime());
                frame_ = 0;
            } else {
                seconds_ = totalTime();
                passEnded = true;
            }
            playFrameSound();
        }
    }
    if (frame_ != previous) {
        showFrame();
    }
    return restSeconds;
}

void ReelProxy::dispose() {
    // The flag also ends an `advanceTime` that is under way when a handler disposes the player.
    disposed_ = true;
    pause();
    removeAllEventListeners();
}

std::size_t ReelProxy::checked(int index) const {
    if (index < 0 || index >= totalFrames()) {
        throw ArgumentError("Invalid frame id");
    }
    return static_cast<std::size_t>(index);
}

void ReelProxy::playFrameSound() const {
    if (!frame().sound.empty()) {
        theSounds().play(frame().sound);
    }
}

void ReelProxy::sumDurations() {
    double sum = 0;
    for (Frame& each : frames_) {
        sum += each.seconds;
        // Durations of 0.1, 0.3 and 0.1 give the ends 0.1, 0.4 and 0.5.
        each.endSeconds = sum;
    }
}

}  // namespace fuselo
