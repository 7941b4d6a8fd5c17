#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/display/Container.h"

namespace fuselo {

class ClipTimeline;
struct SymbolDefinition;

struct FrameLabel {
    std::string name;
    int frame = 1;
};

/// A container with a timeline: an instance of a library symbol, or, made directly, one empty
/// frame. Frames count from 1 and numbers out of range clamp. A new clip plays and loops, one frame
/// for each stage frame, wherever it is; stopping it does not stop its children. A go-to builds the
/// frame's children and runs its script before it returns. Children added by code stay.
class Clip : public Container {
public:
    Clip();
    ~Clip() override;

    int currentFrame() const { return frame_; }
    int totalFrames() const { return totalFrames_; }
    bool isPlaying() const { return playing_; }

    void play();
    void stop() { playing_ = false; }
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);

    /// An unknown label is a `LookupError`.
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }

    /// Steps on and stops; stays on the last frame.
    void nextFrame() { gotoAndStop(frame_ + 1); }

    const std::vector<FrameLabel>& labels() const;
    bool hasLabel(std::string_view label) const;

    /// The label of exactly this frame, or the empty text.
    std::string currentFrameLabel() const;

    /// Runs the script whenever the clip reaches that frame. Null takes it away.
    void setFrameScript(int frame, const Handler& script);

    /// Gives the clip its symbol and builds the first frame.
    void setDefinition(Ref<const SymbolDefinition> definition);

    /// Gives a clip without a symbol a length, so that frame scripts can hang on it.
    void setTotalFrames(int frames);

    /// The bounds that the symbol states, if it does.
    std::optional<Rect> statedBounds() const;

protected:
    /// Called once the first frame stands. A class bound to a symbol starts its work here.
    virtual void symbolBuilt() {}

    Rect contentBounds(const Matrix& matrix) const override;

private:
    friend class ClipPlayer;
    friend class Library;

    int frameOf(std::string_view label) const;
    void enterFrame(int frame);
    void runActions();

    std::unique_ptr<ClipTimeline> timeline_;
    std::map<int, Handler> scripts_;
    int frame_ = 1;
    int totalFrames_ = 1;
    int jumpDepth_ = 0;
    bool playing_ = true;
    bool enrolled_ = false;
    /// Whether the symbol stops or jumps anywhere, which most do not.
    bool hasActions_ = false;
};

/// Advances the playing clips of the run, oldest first.
class ClipPlayer {
public:
    void enrol(Clip& clip);
    void advance();

    /// No clip plays, so that `advance` would do nothing.
    bool idle() const;

private:
    std::vector<Weak<Clip>> clips_;
};

}  // namespace fuselo
