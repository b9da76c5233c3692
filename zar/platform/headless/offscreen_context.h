#pragma once

#include <memory>

#include "zar/platform/gl_context.h"
#include "zar/platform/window_geometry.h"

namespace zar {

/// An OpenGL context that needs no display. A swap leaves the frame in place, to be read back.
class OffscreenContext : public GlContext {
public:
    /// Exchanges the drawing surface for a blank one; lists, textures and state stay.
    virtual void resize(PixelSize size) = 0;
};

/// A new context, made current; null when EGL offers none.
std::unique_ptr<OffscreenContext> makeOffscreenContext(PixelSize size);

}  // namespace zar
