#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/geometry/Geometry.h"

namespace fuselo {

class Bitmap;
class SoundDevice;

/// What a run stands on: time, the screen and the system around it. The window host gives real
/// time; the headless host gives virtual time. Making a host starts a run, and only one may exist.
class Host {
public:
    static constexpr const char* VERSION_TEXT = "DESKTOP 9,0,0,0";
    static constexpr const char* PLAYER_TYPE = "Desktop";
    static constexpr const char* HOST_NAME = "localhost";

    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    /// Milliseconds since the run began.
    virtual double nowMilliseconds() const = 0;

    /// Milliseconds since 1970.
    virtual std::int64_t wallClockMilliseconds() const = 0;

    /// The OpenGL driver's description, with the word "software" in it for a software rasteriser;
    /// none when no context can be had.
    virtual std::optional<std::string> probeGpu() = 0;

    /// The system's locale as a code such as "de-DE" or "de".
    virtual std::string systemLanguage() const = 0;
    virtual std::string systemName() const = 0;

    /// Where the player's stores and pictures go. It may not exist yet, or not be writable.
    virtual std::string dataFolder() const = 0;

    /// Hands an address to the system's browser, and answers whether that worked.
    virtual bool openAddress(const std::string& address) = 0;

    virtual std::string clipboardText() const = 0;
    virtual void setClipboardText(const std::string& text) = 0;

    /// Null when there is no sound card.
    virtual SoundDevice* soundDevice() = 0;

    virtual void setWindowIcon(const Bitmap& /*icon*/) {}

    /// See `Bitmap::prepare`.
    virtual void prepareBitmap(const Bitmap& /*bitmap*/, const Matrix& /*toStage*/) {}

    /// How many frames have run.
    std::int64_t frameCount() const { return frameCount_; }

protected:
    explicit Host(std::uint64_t seed);

    /// When the next timer or frame is due.
    double nextDueMilliseconds() const;

    /// When the next timer is due, if one is.
    std::optional<double> nextTimerMilliseconds() const;

    /// Whether the frames to come would do no work of their own: nothing waits for the next one
    /// or listens for it, and nothing plays, moves, sounds or asks to be rendered. The host still
    /// has to know that the picture stands still and that no input has come.
    bool framesAreIdle() const;

    /// Counts the frames that fell due by now, and before the next timer, as run. Only for
    /// frames that were idle all that time.
    void passIdleFrames();

    /// Runs one turn of the loop, a timer or a frame, if one is due.
    enum class Turn { None, Timer, Frame };
    Turn runTurn();

    /// Ends the run. A derived host calls it first thing in its destructor.
    void endRun() { runtime_.reset(); }

private:
    void runFrame();

    std::unique_ptr<Runtime> runtime_;
    double nextFrameMilliseconds_ = 0;
    double lastFrameMilliseconds_ = 0;
    std::int64_t frameCount_ = 0;
};

inline Host& theHost() {
    return Runtime::current().host();
}

}  // namespace fuselo
