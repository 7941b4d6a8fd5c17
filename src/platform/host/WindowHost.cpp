#include "platform/host/WindowHost.h"

#include <cmath>
#include <cstdlib>
#include <random>

#include <SDL.h>
#include <malloc.h>

#include "platform/core/Strings.h"
#include "platform/display/DisplayChanges.h"
#include "platform/host/SdlKeys.h"
#include "platform/host/Window.h"
#include "platform/input/Input.h"
#include "platform/sound/MixerDevice.h"

namespace fuselo {

namespace {

constexpr int LINES_PER_NOTCH = 3;

/// Blocks of this many bytes and more, such as the larger rasters, get pages of their own.
constexpr int OWN_PAGES_BYTES = 64 << 10;

/// While its frames are idle, the loop still wakes this often, so that SDL can look after its
/// own timed work.
constexpr double IDLE_WAKE_MILLISECONDS = 250;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The system composes text only for an input field: elsewhere its input method would swallow the
/// keys that steer the robots.
void followKeyboardFocus() {
    const bool wanted = theInput().wantsText();
    if (wanted && !SDL_IsTextInputActive()) {
        SDL_StartTextInput();
    } else if (!wanted && SDL_IsTextInputActive()) {
        SDL_StopTextInput();
    }
}

}  // namespace

WindowHost::WindowHost(WindowOptions options)
    : Host(std::random_device()()),
      options_(std::move(options)),
      window_(std::make_unique<Window>(options_.title, options_.trustAnyOpenGl)) {
    // The raster cache lets go of pictures all the time. In the heap, their pages would stay with
    // the game between smaller blocks; pages of their own go back to the system at once.
    mallopt(M_MMAP_THRESHOLD, OWN_PAGES_BYTES);
}

WindowHost::~WindowHost() {
    endRun();
}

void WindowHost::run() {
    running_ = true;
    bool idle = false;
    while (running_) {
        // Sleeps until something is due or the player does something. Idle frames are not
        // waited for, but still counted.
        const double now = nowMilliseconds();
        const double due = idle ? std::min(nextTimerMilliseconds().value_or(HUGE_VAL),
                                           now + IDLE_WAKE_MILLISECONDS)
                                : nextDueMilliseconds();
        window_->waitForEvents(static_cast<int>(std::max(std::ceil(due - now), 0.0)));
        if (idle) {
            passIdleFrames();
        }
        SDL_Event event;
        bool handled = false;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
            handle(event);
            handled = true;
        }
        // The focus moves only with a change to the display.
        if (const auto changes = DisplayChanges::count();
            changes != std::exchange(focusFollowedAtChange_, changes)) {
            followKeyboardFocus();
        }
        if (runTurn() == Turn::Frame) {
            followWindowSize();
            window_->showHandCursor(theInput().wantsHandCursor());
            window_->update();
            if (sound_ && *sound_) {
                (*sound_)->rest();
            }
        }
        idle = !handled && framesAreIdle() && window_->standsStill() &&
               (!sound_ || !*sound_ || !(*sound_)->isOpen());
    }
}

void WindowHost::followWindowSize() {
    Stage& stage = theStage();
    const Point size = window_->stageSize();
    const int width = std::max(1, static_cast<int>(size.x));
    const int height = std::max(1, static_cast<int>(size.y));
    if (width != stage.stageWidth() || height != stage.stageHeight()) {
        stage.resize(width, height);
    }
}

void WindowHost::handle(const SDL_Event& event) {
    Input& input = theInput();
    switch (event.type) {
        case SDL_QUIT:
            quit();
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            break;
        case SDL_KEYDOWN:
            if (const int code = keyCodeOf(event.key.keysym)) {
                input.keyDown(code, SDL_IsTextInputActive() ? 0 : characterOf(event.key.keysym));
            }
            break;
        case SDL_TEXTINPUT:
            input.typeText(event.text.text);
            break;
        case SDL_KEYUP:
            input.keyUp(keyCodeOf(event.key.keysym));
            break;
        case SDL_MOUSEMOTION:
            input.pointerMove(window_->toStage(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            input.pointerMove(window_->toStage(event.button.x, event.button.y));
            if (event.button.button == SDL_BUTTON_LEFT) {
                input.pointerDown();
            } else if (event.button.button == SDL_BUTTON_RIGHT) {
                input.secondaryDown();
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                input.pointerUp();
            }
            break;
        case SDL_MOUSEWHEEL:
            input.wheel(event.wheel.y * LINES_PER_NOTCH);
            break;
        default:
            break;
    }
}

void WindowHost::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
            window_->invalidate();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            theInput().setWindowFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            theInput().pointerLeave();
            break;
        default:
            break;
    }
}

double WindowHost::nowMilliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
        .count();
}

std::int64_t WindowHost::wallClockMilliseconds() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::optional<std::string> WindowHost::probeGpu() {
    return window_->driver();
}

std::string WindowHost::systemLanguage() const {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language) {
        return "en-US";
    }
    return locale->country ? concat(locale->language, "-", locale->country) : locale->language;
}

std::string WindowHost::systemName() const {
    return SDL_GetPlatform();
}

std::string WindowHost::dataFolder() const {
    // By the XDG rules, a relative path counts as none.
    const std::string chosen = environment("XDG_DATA_HOME");
    const std::string base =
        chosen.starts_with('/') ? chosen : environment("HOME") + "/.local/share";
    return concat(base, "/", options_.folderName);
}

bool WindowHost::openAddress(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

std::string WindowHost::clipboardText() const {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void WindowHost::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

SoundDevice* WindowHost::soundDevice() {
    // Opening the sound card takes a while, so it waits until the first picture is up.
    if (!sound_) {
        sound_ = MixerDevice::open();
    }
    return sound_->get();
}

void WindowHost::setWindowIcon(const Bitmap& icon) {
    window_->setIcon(icon);
}

void WindowHost::prepareBitmap(const Bitmap& bitmap, const Matrix& toStage) {
    const double factor = window_->pixelFactor();
    window_->painter().prepare(bitmap, toStage.then(Matrix::scaling(factor, factor)));
}

}  // namespace fuselo
