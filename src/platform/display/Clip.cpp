/*
 * Moves clips from frame to frame. Each change of frame goes through `enterFrame`, which builds
 * the children, then runs the frame's script, then the symbol's own stop or jump. `ClipPlayer`
 * holds weak references to enrolled clips and steps those that play once per `advance`. `play`
 * enrols a clip, while stopping only clears a flag and leaves the next `advance` to drop it.
 */
#include "platform/display/Clip.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/ClipTimeline.h"

namespace fuselo {

namespace {

/// Jumps that lead to each other are given up after this many.
constexpr int MAX_JUMPS = 16;

}  // namespace

Clip::Clip() = default;

Clip::~Clip() = default;

void Clip::setDefinition(Ref<const SymbolDefinition> definition) {
    setSymbolName(definition->name);
    setClipRect(definition->crop);
    setTotalFrames(definition->frames);
    hasActions_ = !definition->actions.empty();
    // The definition is moved away here, so its fields are read above.
    timeline_ = std::make_unique<ClipTimeline>(*this, std::move(definition));
    // No real frame is 0, so `enterFrame(1)` does not take the clip for being there already.
    frame_ = 0;
    enterFrame(1);
}

void Clip::setTotalFrames(int frames) {
    // At least one frame keeps the clamp in `enterFrame` and the remainder in `advance` valid.
    totalFrames_ = std::max(frames, 1);
    if (playing_) {
        // A playing clip of one frame was never enrolled, so a new length has to give it the
        // chance.
        play();
    }
}

void Clip::play() {
    playing_ = true;
    if (totalFrames_ > 1) {
        perRun<ClipPlayer>().enrol(*this);
    }
}

void Clip::gotoAndPlay(int frame) {
    // Playing is set first, so that a script or action on the target frame can still stop the
    // clip.
    play();
    enterFrame(frame);
}

void Clip::gotoAndStop(int frame) {
    // Stopped first, so a jump on the target frame is not followed.
    stop();
    enterFrame(frame);
}

void Clip::enterFrame(int frame) {
    frame = std::clamp(frame, 1, totalFrames_);
    if (frame == frame_) {
        return;
    }
    // The script may let go of the last other reference to this clip.
    const auto self = keepAlive();
    frame_ = frame;
    if (timeline_) {
        timeline_->show(frame);
    }
    if (const auto script = scripts_.find(frame); script != scripts_.end()) {
        script->second();
    }
    // If the script went to another frame, that call has dealt with its own actions and this
    // frame's no longer count.
    if (hasActions_ && frame_ == frame) {
        runActions();
    }
}

// An action without a target stops the clip. A jump enters its target inside this call, so a
// playing clip that reaches a jump from 10 to 1 shows frame 1 within the same step.
void Clip::runActions() {
    const auto& actions = timeline_->symbol().actions;
    const auto action = std::ranges::find(actions, frame_, &FrameAction::at);
    if (action == actions.end()) {
        return;
    }
    if (!action->jumpTo) {
        stop();
    } else if (playing_ && jumpDepth_ < MAX_JUMPS) {
        ++jumpDepth_;
        enterFrame(*action->jumpTo);
        --jumpDepth_;
    }
}

const std::vector<FrameLabel>& Clip::labels() const {
    static const std::vector<FrameLabel> none;
    return timeline_ ? timeline_->symbol().labels : none;
}

bool Clip::hasLabel(std::string_view label) const {
    return std::ranges::find(labels(), label, &FrameLabel::name) != labels().end();
}

int Clip::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(labels(), label, &FrameLabel::name);
    if (found == labels().end()) {
        throw LookupError(concat("'", symbolName(), "' has no frame labelled '", label, "'"));
    }
    return found->frame;
}

std::string Clip::currentFrameLabel() const {
    const auto found = std::ranges::find(labels(), frame_, &FrameLabel::frame);
    return found == labels().end() ? std::string() : found->name;
}

void Clip::setFrameScript(int frame, const Handler& script) {
    scripts_[frame] = script;
}

std::optional<Rect> Clip::statedBounds() const {
    return timeline_ ? timeline_->symbol().bounds : std::nullopt;
}

Rect Clip::contentBounds(const Matrix& matrix) const {
    const auto stated = statedBounds();
    // Stated bounds win over the children, so children added by code do not widen them.
    return stated ? matrix.apply(*stated) : Container::contentBounds(matrix);
}

void ClipPlayer::enrol(Clip& clip) {
    // A clip listed twice would move two frames per step.
    if (!std::exchange(clip.enrolled_, true)) {
        clips_.emplace_back(&clip);
    }
}

bool ClipPlayer::idle() const {
    return std::ranges::none_of(clips_,
                                [](const Weak<Clip>& clip) { return clip && clip->playing_; });
}

void ClipPlayer::advance() {
    std::erase_if(clips_, [](const Weak<Clip>& clip) {
        if (clip && !clip->playing_) {
            // Clearing the flag lets a later `play` enrol the clip again.
            clip->enrolled_ = false;
        }
        return !clip || !clip->playing_;
    });
    // Clips that this step makes have only just shown their first frame.
    const std::size_t count = clips_.size();
    for (std::size_t index = 0; index < count; ++index) {
        // Looked up anew each time, as an earlier clip's script may have stopped or freed this
        // one, or made the list grow.
        if (Clip* clip = clips_[index].get(); clip && clip->playing_) {
            // Wraps after the last frame: of 3 frames, 2 leads to 3 and 3 leads to 3 % 3 + 1 = 1.
            clip->enterFrame(clip->frame_ % clip->totalFrames_ + 1);
        }
    }
}

}  // namespace fuselo
