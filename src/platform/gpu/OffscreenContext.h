#pragma once

namespace fuselo {

/// An OpenGL context without a window, through EGL, current for as long as it lives. Throws an
/// `Error` when the system has none.
class OffscreenContext {
public:
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* display_;
    void* context_ = nullptr;
};

}  // namespace fuselo
