#pragma once

#include <chrono>

#include "platform/host/Host.h"

union SDL_Event;

namespace fuselo {

class MixerDevice;
class Window;

struct WindowOptions {
    std::string title;

    /// The name of the program's folder among the user's data.
    std::string folderName;

    /// Takes any OpenGL driver for hardware, so that the GPU path can be tried where there is none.
    bool trustAnyOpenGl = false;
};

/// Runs the program in a window, on real time. Throws an `Error` when there is no display.
class WindowHost : public Host {
public:
    explicit WindowHost(WindowOptions options);
    ~WindowHost() override;

    /// Runs until the window is closed, the process is told to end, or `quit` is called.
    void run();
    void quit() { running_ = false; }

    double nowMilliseconds() const override;
    std::int64_t wallClockMilliseconds() const override;
    std::optional<std::string> probeGpu() override;
    std::string systemLanguage() const override;
    std::string systemName() const override;
    std::string dataFolder() const override;
    bool openAddress(const std::string& address) override;
    std::string clipboardText() const override;
    void setClipboardText(const std::string& text) override;
    SoundDevice* soundDevice() override;
    void setWindowIcon(const Bitmap& icon) override;
    void prepareBitmap(const Bitmap& bitmap, const Matrix& toStage) override;

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void followWindowSize();

    WindowOptions options_;
    std::unique_ptr<Window> window_;
    std::optional<std::unique_ptr<MixerDevice>> sound_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::uint64_t focusFollowedAtChange_ = ~std::uint64_t{0};
    bool running_ = false;
};

}  // namespace fuselo
