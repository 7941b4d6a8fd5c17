#include "platform/host/Window.h"

#include <algorithm>
#include <array>

#include <SDL.h>
#include <SDL_syswm.h>
#include <cairo.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/gpu/GlPainter.h"
#include "platform/host/ShmPresenter.h"
#include "platform/paint/PixelFilters.h"
#include "platform/paint/SoftwarePainter.h"

namespace fuselo {

namespace {

/// What the window leaves free of the desktop's height, for its title bar.
constexpr int TITLE_BAR_ROOM = 40;
constexpr unsigned PROBE_LIMIT_SECONDS = 10;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

class VideoSystem {
public:
    VideoSystem() {
        // With this hint a window's surface is plain memory, and costs a tenth of the processor.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw Error(concat("there is no display to open a window on: ", SDL_GetError()));
        }
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (driver == "offscreen" || driver == "dummy") {
            SDL_Quit();
            throw Error("there is no display to open a window on");
        }
    }

    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_Quit(); }
};

/// Asks the OpenGL driver what it is, in a process of its own: a software driver would stay in
/// memory for good, and a broken one takes only that process with it. The child must start before
/// this process connects to the display, and it answers while this one does so.
class OpenGlProbe {
public:
    OpenGlProbe() {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) {
            return;
        }
        const auto [readEnd, writeEnd] = ends;
        child_ = fork();
        if (child_ == 0) {
            alarm(PROBE_LIMIT_SECONDS);
            SDL_Window* window =
                SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
            const bool hasContext = window && SDL_GL_CreateContext(window);
            const std::string driver = hasContext ? GlPainter::describeDriver().value_or("") : "";
            _exit(write(writeEnd, driver.data(), driver.size()) < 0 ? 1 : 0);
        }
        close(writeEnd);
        readEnd_ = readEnd;
    }

    OpenGlProbe(const OpenGlProbe&) = delete;
    OpenGlProbe& operator=(const OpenGlProbe&) = delete;
    ~OpenGlProbe() { finish(); }

    /// Waits for the child.
    std::optional<std::string> answer() {
        if (readEnd_ < 0) {
            return std::nullopt;
        }
        std::array<char, 256> text{};
        const auto length = read(readEnd_, text.data(), text.size());
        finish();
        return length > 0 ? std::optional(std::string(text.data(), length)) : std::nullopt;
    }

private:
    void finish() {
        if (readEnd_ >= 0) {
            close(std::exchange(readEnd_, -1));
        }
        if (child_ > 0) {
            waitpid(std::exchange(child_, -1), nullptr, 0);
        }
    }

    pid_t child_ = -1;
    int readEnd_ = -1;
};

/// The largest of 1, 1.5, 2 ... at which the stage fits the desktop.
double chooseFactor() {
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const double fitting =
        std::min(static_cast<double>(desktop.w) / Stage::START_WIDTH,
                 static_cast<double>(desktop.h - TITLE_BAR_ROOM) / Stage::START_HEIGHT);
    return std::max(1.0, std::floor(fitting * 2) / 2);
}

bool hasCairoLayout(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_RGB888 ||
           surface.format->format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

struct Window::Native {
    explicit Native(bool probing) : probe(probing ? std::make_unique<OpenGlProbe>() : nullptr) {}

    /// Made before the display is connected, and dropped once it has answered.
    std::unique_ptr<OpenGlProbe> probe;
    VideoSystem video;
    Owned<SDL_Cursor> hand{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor};
    Owned<SDL_Window> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};

    /// Given before the window opens, and kept for it.
    Owned<SDL_Surface> icon{nullptr, SDL_FreeSurface};

    /// The pixels that Cairo paints into, while they are the window's own.
    void* paintedPixels = nullptr;

    /// The connection to an X server, or null on another kind of display.
    Display* connection = nullptr;

    /// When SDL's own timed work is next looked after, on `SDL_GetTicks64`.
    Uint64 nextPumpMilliseconds = 0;

    /// Shows the software painter's pictures where it can; it goes before the window.
    std::unique_ptr<ShmPresenter> presenter;

    /// Cleared when no presenter could be made: SDL's window surface shows the pictures from then
    /// on.
    bool presenterWorks = true;
};

namespace {

/// SDL holds back a gained focus for a moment and turns a signal into a quit event only while
/// it pumps, so a resting screen still pumps this often.
constexpr Uint64 PUMP_PERIOD_MILLISECONDS = 100;

Display* connectionOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        return info.info.x11.display;
    }
    return nullptr;
}

}  // namespace

Window::Window(const std::string& title, bool trustAnyOpenGl)
    : title_(title), native_(std::make_unique<Native>(!trustAnyOpenGl)), factor_(chooseFactor()) {}

Window::~Window() = default;

void Window::openOnce() {
    if (painter_) {
        return;
    }
    driver_ = native_->probe ? native_->probe->answer() : "OpenGL";
    native_->probe.reset();
    if (driver_ && !contains(*driver_, "software") && !startOpenGl()) {
        driver_.reset();
    }
    if (!painter_) {
        open(false);
        if (!native_->window) {
            throw Error(concat("no window could be opened: ", SDL_GetError()));
        }
        painter_ = std::make_unique<SoftwarePainter>();
    }
    SDL_SetWindowMinimumSize(native_->window.get(), Stage::START_WIDTH / 2,
                             Stage::START_HEIGHT / 2);
    if (native_->icon) {
        SDL_SetWindowIcon(native_->window.get(), native_->icon.get());
    }
    SDL_ShowWindow(native_->window.get());
    native_->connection = connectionOf(native_->window.get());
}

void Window::open(bool withOpenGl) {
    native_->context.reset();
    native_->window.reset();
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (withOpenGl ? static_cast<Uint32>(SDL_WINDOW_OPENGL) : 0U);
    native_->window.reset(SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED,
                                           static_cast<int>(Stage::START_WIDTH * factor_),
                                           static_cast<int>(Stage::START_HEIGHT * factor_), flags));
}

bool Window::startOpenGl() {
    open(true);
    if (native_->window) {
        native_->context.reset(SDL_GL_CreateContext(native_->window.get()));
    }
    if (!native_->context) {
        return false;
    }
    try {
        painter_ = std::make_unique<GlPainter>();
    } catch (const Error&) {
        return false;
    }
    // The rules count frames, so the display's own rate must never hold the loop up.
    if (SDL_GL_SetSwapInterval(-1) != 0) {
        SDL_GL_SetSwapInterval(0);
    }
    return true;
}

const std::optional<std::string>& Window::driver() {
    openOnce();
    return driver_;
}

Painter& Window::painter() {
    openOnce();
    return *painter_;
}

bool Window::standsStill() const {
    return painter_ && painter_->atRest();
}

double Window::pixelFactor() {
    openOnce();
    int units = 1;
    int pixels = 1;
    SDL_GetWindowSize(native_->window.get(), &units, nullptr);
    SDL_GetWindowSizeInPixels(native_->window.get(), &pixels, nullptr);
    return factor_ * pixels / std::max(units, 1);
}

Point Window::stageSize() {
    openOnce();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(native_->window.get(), &width, &height);
    return toStage(width, height);
}

void Window::setIcon(const Bitmap& icon) {
    native_->icon.reset(SDL_CreateRGBSurfaceWithFormat(0, icon.width(), icon.height(), 32,
                                                       SDL_PIXELFORMAT_ARGB8888));
    if (!native_->icon) {
        return;
    }
    // Rows of four-byte pixels need no padding, on either side.
    const std::uint32_t* first = icon.pixels().pixels();
    std::transform(first, first + static_cast<std::ptrdiff_t>(icon.width()) * icon.height(),
                   static_cast<std::uint32_t*>(native_->icon->pixels), unpremultiplied);
    if (native_->window) {
        SDL_SetWindowIcon(native_->window.get(), native_->icon.get());
    }
}

void Window::showHandCursor(bool hand) {
    openOnce();
    if (hand != std::exchange(handCursor_, hand)) {
        SDL_SetCursor(hand ? native_->hand.get() : SDL_GetDefaultCursor());
    }
}

void Window::invalidate() {
    openOnce();
    native_->paintedPixels = nullptr;
    painter_->invalidate();
}

void Window::update() {
    openOnce();
    SDL_Window* window = native_->window.get();
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0) {
        return;
    }
    if (!native_->context) {
        updateWithCairo();
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    if (painter_->paint(width, height, pixelFactor())) {
        static_cast<GlPainter&>(*painter_).present();
        SDL_GL_SwapWindow(window);
    }
}

void Window::waitForEvents(int milliseconds) {
    Display* connection = native_->connection;
    if (!connection) {
        SDL_WaitEventTimeout(nullptr, milliseconds);
        return;
    }
    // A pump reads the connection several times and takes SDL's locks, which is most of what a
    // resting screen costs. Xlib's one look at the connection (it also sends what is waiting to
    // go) says whether anything has come, and the poll wakes only for what is new.
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) {
        return;
    }
    if (XPending(connection) == 0) {
        pollfd readable{.fd = ConnectionNumber(connection), .events = POLLIN, .revents = 0};
        if (poll(&readable, 1, milliseconds) <= 0 &&
            SDL_GetTicks64() < native_->nextPumpMilliseconds) {
            return;
        }
    }
    SDL_PumpEvents();
    native_->nextPumpMilliseconds = SDL_GetTicks64() + PUMP_PERIOD_MILLISECONDS;
}

bool Window::updateShared(SoftwarePainter& painter) {
    SDL_Window* window = native_->window.get();
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    auto& presenter = native_->presenter;
    if (!presenter) {
        presenter = ShmPresenter::open(window);
    }
    if (presenter && (presenter->width() != width || presenter->height() != height)) {
        // The painter lets go of the pixels before they go.
        painter.setTarget({});
        native_->paintedPixels = nullptr;
        if (presenter->resize(width, height)) {
            painter.setTarget(Surface(cairo_image_surface_create_for_data(
                presenter->pixels(), CAIRO_FORMAT_RGB24, width, height, presenter->strideBytes())));
        } else {
            presenter = nullptr;
        }
    }
    if (!presenter) {
        native_->presenterWorks = false;
        return false;
    }
    presenter->awaitRead();
    if (painter.paint(width, height, pixelFactor())) {
        presenter->put(painter.changedAreas());
    }
    return true;
}

void Window::updateWithCairo() {
    auto& painter = static_cast<SoftwarePainter&>(*painter_);
    if (native_->connection && native_->presenterWorks && updateShared(painter)) {
        return;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(native_->window.get());
    if (!surface) {
        throw Error(concat("the window cannot be painted: ", SDL_GetError()));
    }
    const bool direct = hasCairoLayout(*surface);
    if (direct && surface->pixels != std::exchange(native_->paintedPixels, surface->pixels)) {
        painter.setTarget(Surface(cairo_image_surface_create_for_data(
            static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_RGB24, surface->w,
            surface->h, surface->pitch)));
    }
    if (!painter.paint(surface->w, surface->h, pixelFactor())) {
        return;
    }
    if (!direct) {
        SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGB888,
                          painter.snapshot().pixels(), surface->w * 4, surface->format->format,
                          surface->pixels, surface->pitch);
    }
    std::vector<SDL_Rect> areas;
    for (const Rect& area : painter.changedAreas()) {
        areas.push_back({static_cast<int>(area.x), static_cast<int>(area.y),
                         static_cast<int>(area.width), static_cast<int>(area.height)});
    }
    SDL_UpdateWindowSurfaceRects(native_->window.get(), areas.data(),
                                 static_cast<int>(areas.size()));
}

}  // namespace fuselo
