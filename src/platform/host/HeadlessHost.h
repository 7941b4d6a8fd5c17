#pragma once

#include <functional>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/host/Host.h"

namespace fuselo {

class Painter;
class SilentDevice;

struct HeadlessOptions {
    std::uint64_t seed = 1;

    /// Makes the GPU probe answer hardware; pictures are then painted by OpenGL, without a window.
    bool gpu = false;
    std::string language = "en-US";

    /// When empty, a fresh temporary folder that goes with the host.
    std::string dataFolder;
    bool hasSoundDevice = true;
};

/// Runs the program without a window, on virtual time that jumps from timer to frame. The same seed
/// and input give the same run. Nothing is painted unless a picture is asked for.
class HeadlessHost : public Host {
public:
    explicit HeadlessHost(HeadlessOptions options = {});
    ~HeadlessHost() override;

    void runSeconds(double seconds);
    void runFrames(int frames);

    /// Runs frame by frame until the condition holds, and answers whether it did in time.
    bool runUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    /// Paints now, and from now on after every frame, as a window does.
    void paintEveryFrame();

    /// Paints and answers the picture, one pixel to each of the stage's.
    Ref<Bitmap> screenshot();

    Painter& painter();

    /// The names of the sounds started since the last call.
    std::vector<std::string> takePlayedSounds();
    const std::vector<std::string>& openedAddresses() const { return openedAddresses_; }

    double nowMilliseconds() const override { return nowMilliseconds_; }
    std::int64_t wallClockMilliseconds() const override;
    std::optional<std::string> probeGpu() override;
    std::string systemLanguage() const override { return options_.language; }
    std::string systemName() const override { return "Linux"; }
    std::string dataFolder() const override { return options_.dataFolder; }
    bool openAddress(const std::string& address) override;
    std::string clipboardText() const override { return clipboard_; }
    void setClipboardText(const std::string& text) override { clipboard_ = text; }
    SoundDevice* soundDevice() override;
    void prepareBitmap(const Bitmap& bitmap, const Matrix& toStage) override;

private:
    struct Screen;

    Turn skipToNextTurn();
    void paint();

    HeadlessOptions options_;
    bool ownsDataFolder_ = false;
    bool paintsEveryFrame_ = false;
    double nowMilliseconds_ = 0;
    std::unique_ptr<SilentDevice> sound_;
    std::unique_ptr<Screen> screen_;
    std::vector<std::string> openedAddresses_;
    std::string clipboard_;
};

}  // namespace fuselo
