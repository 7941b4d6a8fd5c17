#pragma once

#include <string>
#include <vector>

#include "foundation/tool/ReelTexture.h"
#include "platform/display/Picture.h"
#include "platform/tween/Juggler.h"

namespace fuselo {

/// Plays a rasterised animation, on either renderer. Frames count from 0. A new player plays and
/// loops, but moves only while a juggler advances it. It sends COMPLETE each time its last frame
/// ends; the handler may change or dispose it.
class ReelProxy : public Picture, public Animatable {
public:
    static constexpr int DEFAULT_FPS = 30;

    /// A texture without frames, or a rate of 0 or less, is an `ArgumentError`.
    explicit ReelProxy(const ReelTexture& texture, double fps = DEFAULT_FPS);

    void play() { playing_ = true; }
    void pause() { playing_ = false; }

    /// Pauses on frame 0.
    void stop();

    /// Shows the frame, or the nearest there is, and pauses. The clip time stays as it was.
    void stopAtFrame(int index);

    int currentFrame() const { return frame_; }
    void setCurrentFrame(int index);
    int totalFrames() const { return static_cast<int>(frames_.size()); }
    int numFrames() const { return totalFrames(); }

    /// In seconds.
    double currentTime() const { return seconds_; }
    double totalTime() const { return frames_.back().endSeconds; }

    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool isComplete() const { return !loop_ && seconds_ >= totalTime(); }
    bool isPlaying() const { return playing_ && !isComplete(); }

    double fps() const { return 1 / defaultSeconds_; }
    void setFps(double fps);

    /// An index that is no frame is an `ArgumentError`. Sounds go by name; the empty text is none.
    double getFrameDuration(int index) const;
    void setFrameDuration(int index, double seconds);
    const std::string& getFrameSound(int index) const;
    void setFrameSound(int index, std::string sound);

    const Ref<Bitmap>& texture() const { return bitmap(); }
    const Ref<Bitmap>& textureAt(int index) const { return frames_[checked(index)].bitmap; }
    void setTexture(Ref<Bitmap> texture);

    /// Measured from the top-left corner of the frame that shows at this moment.
    void setPivotX(double x) override { Picture::setPivotX(x + offset().x); }
    void setPivotY(double y) override { Picture::setPivotY(y + offset().y); }

    void advanceTime(double seconds) override;

    /// Stops it for good. Taking it off its parent and its juggler is the caller's job.
    void dispose();

private:
    struct Frame {
        Ref<Bitmap> bitmap;
        Point offset;
        double seconds = 0;
        double endSeconds = 0;
        std::string sound;
    };

    double advanceOnePass(double seconds);
    std::size_t checked(int index) const;
    const Frame& frame() const { return frames_[static_cast<std::size_t>(frame_)]; }
    void showFrame() { setBitmap(frame().bitmap, frame().offset); }
    void playFrameSound() const;
    void sumDurations();

    std::vector<Frame> frames_;
    double defaultSeconds_ = 0;
    double seconds_ = 0;
    int frame_ = 0;
    bool loop_ = true;
    bool playing_ = true;
    bool disposed_ = false;
};

}  // namespace fuselo
