#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "zar/draw/font.h"
#include "zar/draw/font_atlas.h"
#include "zar/draw/frame_observer.h"
#include "zar/draw/gl_device.h"
#include "zar/draw/matrix.h"

namespace zar {

/// Where a text starts, and how many drawing units an em is across and up.
struct TextPlace {
    Point start;
    Point scale;
};

/// Carries out the steps that all drawing comes down to, whether they are given directly or played
/// back from a display list. It holds the transform, the ink and the clip, and knows no settings.
class Renderer {
public:
    explicit Renderer(Font font) : font_(std::move(font)) {}

    void setFont(Font font);
    void stackColon();
    GlDevice& device() { return device_; }
    const Rect& window() const { return window_; }
    void setObserver(FrameObserver* observer) { observer_ = observer; }
    void setRasterising(bool on) { rasterising_ = on; }

    void resize(const Rect& window, const Rect& viewport);
    void beginFrame(const FrameStyle& style);
    /// Returns OpenGL's error code, 0 for none.
    unsigned endFrame();
    bool inView(const Rect& area, double height) const;

    // The steps.

    void push() { savedTransforms_.push_back(transform_); }
    void pop();
    void transform(const Matrix& inner) { transform_ = transform_ * inner; }
    void loadIdentity() { transform_ = {}; }

    void openClipFrame() { clipFrames_.push_back(transform_); }
    void closeClipFrame();
    void clip(const Rect& area);
    void resetClip() { ink_.clip = window_; }

    void setColour(const Colour& colour) { ink_.colour = saturated(colour); }
    void rememberColour() { rememberedColour_ = ink_.colour; }
    void recallColour() { ink_.colour = rememberedColour_; }
    void setLineWidth(double pixels);
    void setDashed(bool on) { ink_.dashed = on; }
    void forceBlending(bool on) { blendingForced_ = on; }
    void barSmoothing(bool on) { smoothingBarred_ = on; }

    void shape(Shape shape, std::span<const Point> points);
    void shadedPolygon(std::span<const ShadedPoint> corners);
    void mesh(Shape shape, std::span<const Vertex> vertices, double dotPixels);
    void picture(Texture texture, const TexturedQuad& quad);
    void filledText(std::string_view text, const TextPlace& place, bool smooth);
    void outlineText(std::string_view text, const TextPlace& place);

private:
    bool watched() const { return rasterising_ || observer_; }
    bool inkShows() const { return watched() && ink_.colour.alpha > 0; }
    BatchStyle styleFor(Shape shape) const;
    BatchStyle fillStyle() const;
    double atlasTexelsPerPixel(const Matrix& start, const GlyphAtlas& atlas) const;
    std::optional<Point> toPixels(const Vertex& vertex) const;
    std::vector<Point> cornersInPixels() const;
    bool placeCorners(const Matrix& transform, std::span<const Point> points);
    void reportMesh(Shape shape, std::span<const Vertex> vertices);
    void reportCorners(Shape shape) const;
    void drawCorners(Shape shape);
    void drawSolidLines(Shape shape);
    Matrix textTransform(const TextPlace& place) const;
    double pixelsPerEm(const Matrix& start) const;
    const GlyphAtlas& glyphAtlas();

    Font font_;
    std::optional<GlyphAtlas> glyphAtlas_;  ///< made when text is first drawn in pixels
    GlDevice device_;
    FrameObserver* observer_ = nullptr;
    bool rasterising_ = true;

    Rect window_;
    Rect viewport_;
    FrameStyle frame_;
    Matrix transform_;
    std::vector<Matrix> savedTransforms_;
    std::vector<Matrix> clipFrames_;
    Ink ink_;
    Colour rememberedColour_;
    bool blendingForced_ = false;
    bool smoothingBarred_ = false;

    std::vector<Vertex> corners_;  ///< the shape in hand, in the eye's coordinates
};

}  // namespace zar
