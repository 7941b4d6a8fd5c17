#include "platform/host/ShmPresenter.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <utility>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace fuselo {

namespace {

/// Only this process may map the memory; the server reads it with the client's rights.
constexpr int OWNER_ONLY = 0600;

/// The fence's pixel counts pictures in this many bits.
constexpr std::uint32_t FENCE_MASK = 0xFFFFFF;

/// Set while an attachment is tried, when the server refuses it.
bool attachRefused = false;

int noteRefusal(Display* /*display*/, XErrorEvent* /*error*/) {
    attachRefused = true;
    return 0;
}

/// Whether the image holds its pixels as Cairo's RGB24 does: 0x00RRGGBB in the processor's order.
bool hasCairoLayout(const XImage& image) {
    const int order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    return image.depth == 24 && image.bits_per_pixel == 32 && image.byte_order == order &&
           image.red_mask == 0xFF0000 && image.green_mask == 0xFF00 && image.blue_mask == 0xFF;
}

}  // namespace

/// Pixels that the server shares. Whatever step of making them failed, going undoes the others.
struct ShmPresenter::Segment {
    Segment(Display* display, ::Window window) : display(display), window(window) {}
    Segment(const Segment&) = delete;
    Segment& operator=(const Segment&) = delete;

    ~Segment() {
        freeFence();
        if (attached) {
            // The server reads what was put before it detaches.
            XShmDetach(display, &info);
            XSync(display, False);
        }
        if (image) {
            // The pixels are the segment's, not the image's to free.
            image->data = nullptr;
            XDestroyImage(image);
        }
        if (info.shmaddr) {
            shmdt(info.shmaddr);
        }
        remove();
    }

    /// With `fenced`, the segment ends in the pixel of a pixmap of the server's.
    bool make(Visual* visual, int depth, int width, int height, bool fenced) {
        image = XShmCreateImage(display, visual, depth, ZPixmap, nullptr, &info, width, height);
        if (!image || !hasCairoLayout(*image)) {
            return false;
        }
        const auto pictureBytes = static_cast<std::size_t>(image->bytes_per_line) * height;
        info.shmid =
            shmget(IPC_PRIVATE, pictureBytes + sizeof(std::uint32_t), IPC_CREAT | OWNER_ONLY);
        if (info.shmid < 0) {
            return false;
        }
        void* address = shmat(info.shmid, nullptr, 0);
        if (address == reinterpret_cast<void*>(-1)) {  // NOLINT(performance-no-int-to-ptr)
            return false;
        }
        info.shmaddr = static_cast<char*>(address);
        image->data = info.shmaddr;
        attach(fenced ? info.shmaddr + pictureBytes : nullptr, depth);
        remove();
        return attached;
    }

    /// Attaches the segment and makes the fence at `fencePixel`, if any. A refusal, as from a
    /// remote server, goes to no other error handler, and takes back what was made.
    void attach(char* fencePixel, int depth) {
        XSync(display, False);
        attachRefused = false;
        const auto previous = XSetErrorHandler(noteRefusal);
        // The server writes the fence.
        info.readOnly = fencePixel ? False : True;
        attached = XShmAttach(display, &info) != 0;
        if (attached && fencePixel) {
            fence = XShmCreatePixmap(display, window, fencePixel, &info, 1, 1, depth);
            fenceContext = XCreateGC(display, fence, 0, nullptr);
        }
        XSync(display, False);
        if (attachRefused) {
            freeFence();
            if (attached) {
                XShmDetach(display, &info);
            }
            XSync(display, False);
            attached = false;
        }
        XSetErrorHandler(previous);
        fenceValue = fence ? reinterpret_cast<std::uint32_t*>(fencePixel) : nullptr;
    }

    void freeFence() {
        if (fenceContext) {
            XFreeGC(display, std::exchange(fenceContext, nullptr));
        }
        if (fence) {
            XFreePixmap(display, std::exchange(fence, 0));
        }
    }

    /// Marks the segment to go once nobody has it attached, also when the process dies.
    void remove() {
        if (info.shmid >= 0) {
            shmctl(info.shmid, IPC_RMID, nullptr);
            info.shmid = -1;
        }
    }

    Display* display;
    ::Window window;
    XShmSegmentInfo info{.shmseg = 0, .shmid = -1, .shmaddr = nullptr, .readOnly = True};
    XImage* image = nullptr;
    bool attached = false;

    /// A pixmap of one pixel on the end of the segment, which the server fills with a count
    /// after each picture: the server does what it is asked in order, so once the count has
    /// come, the pixels have been read, and no event has to be read to know it.
    Pixmap fence = 0;
    GC fenceContext = nullptr;
    std::uint32_t* fenceValue = nullptr;
};

struct ShmPresenter::Native {
    Native() = default;
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    ~Native() {
        segment.reset();
        if (context) {
            XFreeGC(display, context);
        }
        if (display) {
            XCloseDisplay(display);
        }
    }

    Display* display = nullptr;
    ::Window window = 0;
    Visual* visual = nullptr;
    int depth = 0;
    GC context = nullptr;
    std::unique_ptr<Segment> segment;

    /// Whether the server can draw into a pixmap on shared memory, for the fence.
    bool fenced = false;

    /// The count on the fence after the last put.
    std::uint32_t putCount = 0;

    /// The request of the last put whose pixels the server may not have read yet, or 0.
    unsigned long unreadPut = 0;
};

std::unique_ptr<ShmPresenter> ShmPresenter::open(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    auto native = std::make_unique<Native>();
    native->display = XOpenDisplay(XDisplayString(info.info.x11.display));
    native->window = info.info.x11.window;
    if (!native->display || XShmQueryExtension(native->display) == False) {
        return nullptr;
    }
    // The server knows the window on this connection once it has done what SDL asked.
    XSync(info.info.x11.display, False);
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(native->display, native->window, &attributes) == 0) {
        return nullptr;
    }
    int major = 0;
    int minor = 0;
    Bool sharedPixmaps = False;
    native->fenced = XShmQueryVersion(native->display, &major, &minor, &sharedPixmaps) != 0 &&
                     sharedPixmaps != False && XShmPixmapFormat(native->display) == ZPixmap;
    native->visual = attributes.visual;
    native->depth = attributes.depth;
    native->context = XCreateGC(native->display, native->window, 0, nullptr);
    return std::unique_ptr<ShmPresenter>(new ShmPresenter(std::move(native)));
}

ShmPresenter::ShmPresenter(std::unique_ptr<Native> native) : native_(std::move(native)) {}

ShmPresenter::~ShmPresenter() = default;

bool ShmPresenter::resize(int width, int height) {
    Native& native = *native_;
    native.segment.reset();
    native.unreadPut = 0;
    auto segment = std::make_unique<Segment>(native.display, native.window);
    if (!segment->make(native.visual, native.depth, width, height, native.fenced) &&
        native.fenced) {
        // Without the fence, the server's notes tell the same.
        native.fenced = false;
        segment = std::make_unique<Segment>(native.display, native.window);
        if (!segment->make(native.visual, native.depth, width, height, false)) {
            return false;
        }
    } else if (!segment->attached) {
        return false;
    }
    native.segment = std::move(segment);
    return true;
}

int ShmPresenter::width() const {
    return native_->segment ? native_->segment->image->width : 0;
}

int ShmPresenter::height() const {
    return native_->segment ? native_->segment->image->height : 0;
}

unsigned char* ShmPresenter::pixels() const {
    return reinterpret_cast<unsigned char*>(native_->segment->info.shmaddr);
}

int ShmPresenter::strideBytes() const {
    return native_->segment->image->bytes_per_line;
}

void ShmPresenter::awaitRead() {
    Native& native = *native_;
    if (native.unreadPut == 0) {
        return;
    }
    if (const std::uint32_t* fence = native.segment->fenceValue) {
        // Read before any pixel is painted.
        const std::uint32_t count =
            std::atomic_ref(*fence).load(std::memory_order_acquire) & FENCE_MASK;
        if (count != native.putCount) {
            XSync(native.display, False);
        }
        native.unreadPut = 0;
        return;
    }
    if (XLastKnownRequestProcessed(native.display) < native.unreadPut) {
        XEventsQueued(native.display, QueuedAfterReading);
    }
    if (XLastKnownRequestProcessed(native.display) < native.unreadPut) {
        XSync(native.display, False);
    }
    // Nothing but these notes comes on this connection.
    XEvent note;
    while (XQLength(native.display) > 0) {
        XNextEvent(native.display, &note);
    }
    native.unreadPut = 0;
}

void ShmPresenter::put(const std::vector<Rect>& areas) {
    Native& native = *native_;
    const Rect whole{0, 0, static_cast<double>(width()), static_cast<double>(height())};
    std::vector<Rect> shown;
    for (const Rect& area : areas) {
        if (const Rect inside = area.roundedOut().intersected(whole); !inside.empty()) {
            shown.push_back(inside);
        }
    }
    Segment& segment = *native.segment;
    for (const Rect& area : shown) {
        // Without a fence, the note for the last put tells that the server has read them all.
        const bool last = &area == &shown.back();
        if (last) {
            native.unreadPut = NextRequest(native.display);
        }
        const auto x = static_cast<int>(area.x);
        const auto y = static_cast<int>(area.y);
        XShmPutImage(native.display, native.window, native.context, native.segment->image, x, y, x,
                     y, static_cast<unsigned>(area.width), static_cast<unsigned>(area.height),
                     last && !segment.fence ? True : False);
    }
    if (segment.fence && !shown.empty()) {
        // A new segment's fence shows 0.
        native.putCount = std::max<std::uint32_t>((native.putCount + 1) & FENCE_MASK, 1);
        XSetForeground(native.display, segment.fenceContext, native.putCount);
        XFillRectangle(native.display, segment.fence, segment.fenceContext, 0, 0, 1, 1);
    }
    XFlush(native.display);
}

}  // namespace fuselo
