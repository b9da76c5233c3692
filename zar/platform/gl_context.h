#pragma once

#include <memory>

namespace zar {

/// The two flags by which a pixel format tells who does the drawing.
struct Acceleration {
    /// The system's own renderer rather than a graphics card's driver.
    bool generic = false;
    /// The system's renderer with help from the card.
    bool genericAccelerated = false;
};

/// A double-buffered OpenGL context with a depth buffer. It is current from its creation on, and
/// must be destroyed before its window.
class GlContext {
public:
    virtual ~GlContext() = default;

    /// Needed only where there are several contexts.
    virtual void makeCurrent() = 0;

    /// Shows the frame that was drawn.
    virtual void swapBuffers() = 0;

    virtual Acceleration acceleration() const = 0;
};

enum class GlFailure { None, NoPixelFormat, NoContext };

/// A context, or the reason why there is none.
struct GlCreation {
    std::unique_ptr<GlContext> context{};
    GlFailure failure = GlFailure::None;
};

}  // namespace zar
