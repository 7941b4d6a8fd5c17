/*
 * Opens an EGL display, by preference on Mesa's surfaceless platform, and makes an OpenGL context
 * current on it without any surface.
 */
#include "platform/gpu/OffscreenContext.h"

#include <epoxy/egl.h>

#include "platform/core/Error.h"

namespace fuselo {

namespace {

EGLDisplay openDisplay() {
    if (!epoxy_has_egl()) {
        throw Error("EGL is not installed");
    }
    if (epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        return eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY,
                                        nullptr);
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

}  // namespace

OffscreenContext::OffscreenContext() : display_(openDisplay()) {
    // The API is bound before the context is made, because EGL makes contexts for the bound API,
    // which is OpenGL ES until told otherwise.
    if (eglInitialize(display_, nullptr, nullptr) == EGL_TRUE &&
        eglBindAPI(EGL_OPENGL_API) == EGL_TRUE) {
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, nullptr);
    }
    if (!context_ ||
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_FALSE) {
        throw Error("EGL gives no OpenGL context without a window");
    }
}

/// The display stays open for the next context: closing it would unload the driver.
OffscreenContext::~OffscreenContext() {
    // Released first, since EGL puts off destroying a context for as long as it is current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

}  // namespace fuselo
