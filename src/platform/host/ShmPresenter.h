#pragma once

#include <memory>
#include <vector>

#include "platform/geometry/Geometry.h"

struct SDL_Window;

namespace fuselo {

/// Shows a software-painted picture on a window of an X server through memory that the server
/// shares: the painter paints straight into `pixels`, `put` sends only the changed areas, and
/// nothing waits for the server to answer. It works only where SDL's window is on X and the
/// server can attach the memory, which a remote server cannot; elsewhere SDL's window surface
/// does this, at the cost of a round trip to the server for each picture.
///
/// The server reads the pixels some time after `put`, so they must not be painted again before
/// `awaitRead` has returned. After the pixels, the server is asked to write a count into a pixel
/// at the end of the same memory, which it does only once it has read them; a server that cannot
/// draw into shared memory sends an event instead. Both come on a connection of the presenter's
/// own, as an event on SDL's would wake the wait for input and be dropped by SDL. By the next
/// picture the answer has nearly always come, and only when it has not does `awaitRead` wait for
/// the server. The memory goes on every path, with the presenter or with new pixels; the painter
/// must let go of the pixels before that, and the presenter must go before the window.
class ShmPresenter {
public:
    /// Null when it cannot work there.
    static std::unique_ptr<ShmPresenter> open(SDL_Window* window);

    ShmPresenter(const ShmPresenter&) = delete;
    ShmPresenter& operator=(const ShmPresenter&) = delete;
    ~ShmPresenter();

    /// Makes pixels of that size in place of the last, and answers false when the server cannot
    /// share them; then there are none.
    bool resize(int width, int height);

    /// 0 while there are no pixels.
    int width() const;
    int height() const;

    /// Cairo's RGB24 pixels, `strideBytes` apart from one row to the next.
    unsigned char* pixels() const;
    int strideBytes() const;

    /// Returns once the server has read what the last `put` showed.
    void awaitRead();

    /// Sends these areas of the pixels to the window, rounded out to whole pixels.
    void put(const std::vector<Rect>& areas);

private:
    struct Native;
    struct Segment;

    explicit ShmPresenter(std::unique_ptr<Native> native);

    std::unique_ptr<Native> native_;
};

}  // namespace fuselo
