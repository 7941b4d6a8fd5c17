#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/paint/Painter.h"

struct SDL_Window;

namespace fuselo {

class SoftwarePainter;

/// The desktop's window and the painter that fills it: OpenGL where the driver is hardware, and
/// otherwise Cairo. Throws an `Error` when there is no display.
///
/// Making one connects to the display and starts the OpenGL probe, but the window itself opens
/// only when something first needs it, so that the program's start-up runs while the probe
/// decides which kind of window to open. Every method but `toStage` and `waitForEvents` may wait
/// for the probe, and one that opens the window throws an `Error` when it cannot.
class Window {
public:
    Window(const std::string& title, bool trustAnyOpenGl);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// What the probe found; see `Host::probeGpu`.
    const std::optional<std::string>& driver();

    Painter& painter();

    /// Whether the window is open and painting it again would change nothing.
    bool standsStill() const;

    /// The screen's pixels to each of the stage's.
    double pixelFactor();

    /// From the desktop's units, in which it reports the pointer, to the stage's pixels.
    Point toStage(int x, int y) const { return Point{x / factor_, y / factor_}; }
    Point stageSize();

    void setIcon(const Bitmap& icon);
    void showHandCursor(bool hand);

    /// The desktop has lost the window's content, or changed its size.
    void invalidate();

    /// Paints what has changed and puts it on the screen.
    void update();

    /// Sleeps until the desktop sends something or the time is up, and leaves what it sent in
    /// SDL's queue.
    void waitForEvents(int milliseconds);

private:
    struct Native;

    /// Waits for the probe and opens the window, the first time.
    void openOnce();
    void open(bool withOpenGl);
    bool startOpenGl();
    void updateWithCairo();

    /// Paints into memory that the X server shares, and answers false where it cannot.
    bool updateShared(SoftwarePainter& painter);

    std::string title_;
    std::optional<std::string> driver_;
    std::unique_ptr<Native> native_;
    std::unique_ptr<Painter> painter_;
    double factor_ = 1;
    bool handCursor_ = false;
};

}  // namespace fuselo
