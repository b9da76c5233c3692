#include "zar/draw/renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "zar/draw/smooth_line.h"

namespace zar {
namespace {

constexpr double kThinnestLine = 0.1;
constexpr double kWidestLine = 255;

bool drawablePoint(Point point) { return drawable(point.x) && drawable(point.y); }

bool beyondNearPlane(const Vertex& vertex) { return vertex.z <= -1; }

template <class Visit>
void forEachSegment(Shape shape, std::span<const Vertex> corners, Visit visit) {
    const std::size_t stride = shape == Shape::Lines ? 2 : 1;
    for (std::size_t i = 1; i < corners.size(); i += stride) visit(corners[i - 1], corners[i]);
    if (shape == Shape::Loop && corners.size() > 2) visit(corners.back(), corners.front());
}

void addFans(std::vector<Vertex>& batch, Shape shape, std::span<const Vertex> corners) {
    const std::size_t perFan = cornersPerPolygon(shape, corners.size());
    for (; perFan >= 3 && corners.size() >= perFan; corners = corners.subspan(perFan)) {
        for (std::size_t i = 2; i < perFan; ++i) {
            batch.insert(batch.end(), {corners[0], corners[i - 1], corners[i]});
        }
    }
}

/// Calls `visit` with each character of `text` that has a glyph, the glyph and its transform;
/// returns the width of the text in ems.
template <class Visit>
double forEachGlyph(const Font& font, std::string_view text, const Matrix& start, Visit visit) {
    double pen = 0;
    for (const char character : text) {
        const Glyph* glyph = font.glyph(character);
        if (!glyph) continue;
        if (!glyph->contours.empty()) {
            visit(character, *glyph, start * Matrix::translation({pen, 0}));
        }
        pen += kGlyphAdvance;
    }
    return pen;
}

/// Small text needs a low threshold to keep its thin strokes, large text a half so that its shapes
/// and the gaps between its strokes stay true. In a few steps, so that most text shares a batch.
double inkedCoverage(double pixelsPerEm) {
    constexpr double kSmall = 10;
    constexpr double kLarge = 20;
    constexpr double kLowest = 0.2;
    constexpr double kHighest = 0.5;
    constexpr double kSteps = 6;
    const double largeness = std::clamp((pixelsPerEm - kSmall) / (kLarge - kSmall), 0.0, 1.0);
    return kLowest + std::round(largeness * kSteps) / kSteps * (kHighest - kLowest);
}

}  // namespace

void Renderer::setFont(Font font) {
    font_ = std::move(font);
    glyphAtlas_.reset();
}

void Renderer::stackColon() {
    if (font_.stackColon()) glyphAtlas_.reset();
}

void Renderer::resize(const Rect& window, const Rect& viewport) {
    window_ = window;
    viewport_ = viewport;
    resetClip();
}

void Renderer::beginFrame(const FrameStyle& style) {
    frame_ = style;
    loadIdentity();
    savedTransforms_.clear();
    clipFrames_.clear();
    resetClip();
    if (rasterising_) device_.beginFrame(window_, viewport_, style);
    if (observer_) observer_->frameBegun();
}

unsigned Renderer::endFrame() { return rasterising_ ? device_.finish() : 0; }

void Renderer::pop() {
    if (savedTransforms_.empty()) return;
    transform_ = savedTransforms_.back();
    savedTransforms_.pop_back();
}

void Renderer::closeClipFrame() {
    if (!clipFrames_.empty()) clipFrames_.pop_back();
}

bool Renderer::inView(const Rect& area, double height) const {
    if (!watched() || !transform_.usable()) return false;
    std::array<Point, 8> pixels;
    auto next = pixels.begin();
    for (const double z : {0.0, height}) {
        for (const Point corner : area.corners()) {
            const std::optional<Point> pixel = toPixels(transform_.place(corner, {}, z));
            if (!pixel) return true;  // it reaches behind the eye, so there is no telling
            *next++ = *pixel;
        }
    }
    const Rect seen = overlap(bounds(pixels), ink_.clip);
    return seen.width > 0 && seen.height > 0;
}

void Renderer::clip(const Rect& area) {
    if (!placeCorners(clipFrames_.empty() ? transform_ : clipFrames_.back(), area.corners()))
        return;
    const std::vector<Point> pixels = cornersInPixels();
    if (pixels.empty()) return;
    const Rect box = bounds(pixels);
    const auto whole = [](Point p) { return Point{std::round(p.x), std::round(p.y)}; };
    const Rect inside =
        overlap(Rect::between(whole(box.lowerLeft()), whole(box.upperRight())), window_);
    ink_.clip = inside.width > 0 && inside.height > 0 ? inside : Rect{};
}

void Renderer::setLineWidth(double pixels) {
    ink_.lineWidth = pixels > kThinnestLine ? std::min(pixels, kWidestLine) : kThinnestLine;
}

void Renderer::shape(Shape shape, std::span<const Point> points) {
    if (!inkShows() || !placeCorners(transform_, points)) return;
    reportCorners(shape);
    drawCorners(shape);
}

void Renderer::shadedPolygon(std::span<const ShadedPoint> corners) {
    if (corners.empty()) return;
    setColour(corners.back().colour);
    if (!watched() || !transform_.usable()) return;
    if (!std::ranges::all_of(corners, drawablePoint, &ShadedPoint::at)) return;
    corners_.clear();
    for (const auto& [at, colour] : corners)
        corners_.push_back(transform_.place(at, toRgba(colour)));
    reportCorners(Shape::Polygon);
    drawCorners(Shape::Polygon);
}

void Renderer::mesh(Shape shape, std::span<const Vertex> vertices, double dotPixels) {
    if (!transform_.usable()) return;
    if (observer_) reportMesh(shape, vertices);
    if (!rasterising_) return;
    BatchStyle style = styleFor(shape);
    if (shape == Shape::Dots) style.size = dotPixels;
    device_.drawMesh(style, transform_, vertices);
}

void Renderer::picture(Texture texture, const TexturedQuad& quad) {
    const std::array outline{quad[0].at, quad[1].at, quad[2].at, quad[3].at};
    if (!inkShows() || !placeCorners(transform_, outline)) return;
    reportCorners(Shape::Polygon);
    if (rasterising_) device_.drawPicture(texture, ink_.clip, corners_, quad);
}

void Renderer::filledText(std::string_view text, const TextPlace& place, bool smooth) {
    if (!inkShows()) return;
    const Matrix start = textTransform(place);
    if (!start.usable()) return;

    // The glyphs' pictures bring their own soft edges; smoothing their quads would add nothing.
    BatchStyle style = styleFor(Shape::Quads);
    style.glyphs = true;
    style.blended = blendingForced_ || frame_.textBlending || smooth;
    style.smoothPolygons = false;
    if (!style.blended) style.inkedCoverage = inkedCoverage(pixelsPerEm(start));
    const Rgba rgba = toRgba(ink_.colour);
    const GlyphAtlas* atlas = rasterising_ ? &glyphAtlas() : nullptr;
    // Each quad reaches only as far as the glyph's coverage can, so fewer pixels are filled to the
    // same picture.
    const double reach = atlas ? atlas->inkReach(atlasTexelsPerPixel(start, *atlas)) : 0;
    const double width =
        forEachGlyph(font_, text, start, [&](char character, const Glyph&, const Matrix& at) {
            const GlyphCell* whole = atlas ? atlas->cell(character) : nullptr;
            if (!whole) return;
            const GlyphCell cell = whole->within(reach);
            const std::array<Point, 4> corners = cell.ems.corners();
            const std::array<Point, 4> texels = cell.texels.corners();
            std::array<Vertex, 4> quad;
            for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = at.place(corners[i], rgba);
            device_.addQuad(style, quad, texels);
        });

    if (!observer_ || !placeCorners(start, Rect{0, 0, width, kCapitalHeight}.corners())) return;
    const std::vector<Point> cell = cornersInPixels();
    if (!cell.empty()) observer_->textDrawn(text, cell, ink_);
}

void Renderer::outlineText(std::string_view text, const TextPlace& place) {
    if (!inkShows() || !rasterising_) return;
    forEachGlyph(font_, text, textTransform(place),
                 [&](char, const Glyph& glyph, const Matrix& at) {
                     for (const Contour& contour : glyph.contours) {
                         if (placeCorners(at, contour)) drawCorners(Shape::Loop);
                     }
                 });
}

Matrix Renderer::textTransform(const TextPlace& place) const {
    return transform_ * Matrix::translation(place.start) *
           Matrix::scaling(place.scale.x, place.scale.y);
}

/// Of text drawn from `start`, measured up its cell; large when it reaches behind the eye.
double Renderer::pixelsPerEm(const Matrix& start) const {
    const std::optional<Point> base = toPixels(start.place({0, 0}));
    const std::optional<Point> top = toPixels(start.place({0, 1}));
    if (!base || !top) return std::numeric_limits<double>::infinity();
    return std::hypot(top->x - base->x, top->y - base->y);
}

/// How many of the atlas's finest texels text drawn from `start` reads a pixel, the larger across
/// or up the screen, as the driver works out its level of detail; infinite unless the text lies
/// flat, where each of its ems spans the same pixels.
double Renderer::atlasTexelsPerPixel(const Matrix& start, const GlyphAtlas& atlas) const {
    constexpr double kInfinite = std::numeric_limits<double>::infinity();
    std::array<Point, 4> pixels;
    const std::array<Point, 4> ems{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    for (std::size_t i = 0; i < ems.size(); ++i) {
        const std::optional<Point> pixel = toPixels(start.place(ems[i]));
        if (!pixel) return kInfinite;
        pixels[i] = *pixel;
    }
    const Point across = pixels[1] - pixels[0];
    const Point up = pixels[2] - pixels[0];
    const Point skew = pixels[3] - pixels[1] - up;
    constexpr double kFlat = 1e-3;  // pixels
    if (std::hypot(skew.x, skew.y) > kFlat) return kInfinite;
    const double determinant = across.x * up.y - across.y * up.x;
    if (!(std::abs(determinant) > 0)) return kInfinite;
    // Ems a pixel, along the screen's x and y: the inverse of the ems' own spans in pixels.
    const double perX = std::hypot(up.y, across.y) / std::abs(determinant);
    const double perY = std::hypot(up.x, across.x) / std::abs(determinant);
    // Drivers take the level of detail from how far a step across or up the screen moves in the
    // atlas, measured as a length, as the larger of its two parts or as their sum: all three agree
    // for text along the screen's axes, and the sum is up to half a level coarser for turned text.
    constexpr double kAlong = 1e-6;
    const double size = std::max(std::hypot(across.x, across.y), std::hypot(up.x, up.y));
    const bool along = (std::abs(across.y) < kAlong * size && std::abs(up.x) < kAlong * size) ||
                       (std::abs(across.x) < kAlong * size && std::abs(up.y) < kAlong * size);
    return std::max(perX, perY) * atlas.pixelsPerEm * (along ? 1 : std::numbers::sqrt2);
}

const GlyphAtlas& Renderer::glyphAtlas() {
    if (!glyphAtlas_) {
        glyphAtlas_ = makeGlyphAtlas(font_);
        device_.loadGlyphs(std::exchange(glyphAtlas_->picture, {}));
    }
    return *glyphAtlas_;
}

BatchStyle Renderer::styleFor(Shape shape) const {
    const bool line = isLine(shape);
    return {.shape = shape,
            .clip = ink_.clip,
            .size = line ? ink_.lineWidth : 1,
            .dashed = line && ink_.dashed,
            .blended = blendingForced_ || frame_.blending,
            .smoothLines = frame_.smoothLines && !smoothingBarred_,
            .smoothPolygons = frame_.smoothPolygons};
}

/// An opaque fill comes out the same unblended, and the software renderer draws it sooner so.
BatchStyle Renderer::fillStyle() const {
    BatchStyle style = styleFor(Shape::Triangles);
    const auto opaque = [](const Vertex& corner) { return corner.rgba[3] == 255; };
    if (!blendingForced_ && !frame_.smoothPolygons && std::ranges::all_of(corners_, opaque)) {
        style.blended = false;
    }
    return style;
}

/// The viewing frustum's own projection; nothing for a vertex in front of the near plane.
std::optional<Point> Renderer::toPixels(const Vertex& vertex) const {
    if (!beyondNearPlane(vertex)) return std::nullopt;
    const double distance = -vertex.z;
    return Point{(vertex.x / distance + 1) / 2 * viewport_.width,
                 (vertex.y / distance + 1) / 2 * viewport_.height};
}

/// Empty unless every corner can be seen.
std::vector<Point> Renderer::cornersInPixels() const {
    std::vector<Point> pixels;
    for (const Vertex& corner : corners_) {
        const std::optional<Point> pixel = toPixels(corner);
        if (!pixel) return {};
        pixels.push_back(*pixel);
    }
    return pixels;
}

bool Renderer::placeCorners(const Matrix& transform, std::span<const Point> points) {
    if (!transform.usable() || !std::ranges::all_of(points, drawablePoint)) return false;
    const Rgba rgba = toRgba(ink_.colour);
    corners_.clear();
    for (const Point point : points) corners_.push_back(transform.place(point, rgba));
    return true;
}

/// Each dot, line or triangle is reported in the colour of its first corner.
void Renderer::reportMesh(Shape shape, std::span<const Vertex> vertices) {
    const std::size_t count = shape == Shape::Dots ? 1 : shape == Shape::Lines ? 2 : 3;
    Ink ink = ink_;
    for (; vertices.size() >= count; vertices = vertices.subspan(count)) {
        corners_.clear();
        for (const Vertex& v : vertices.first(count)) {
            corners_.push_back(transform_.place({v.x, v.y}, v.rgba, v.z));
        }
        const Rgba& rgba = vertices.front().rgba;
        ink.colour = Colour::bytes(rgba[0], rgba[1], rgba[2]);
        observer_->shapeDrawn(shape, cornersInPixels(), ink);
    }
}

void Renderer::reportCorners(Shape shape) const {
    if (observer_) observer_->shapeDrawn(shape, cornersInPixels(), ink_);
}

void Renderer::drawCorners(Shape shape) {
    if (!rasterising_) return;
    if (shape == Shape::Dots) {
        std::vector<Vertex>& batch = device_.batch(styleFor(shape));
        batch.insert(batch.end(), corners_.begin(), corners_.end());
    } else if (!isLine(shape)) {
        addFans(device_.batch(fillStyle()), shape, corners_);
    } else if (ink_.dashed) {
        // Cut into segments, a curve would start its dash pattern afresh at every corner.
        device_.drawMesh(styleFor(shape), {}, corners_);
    } else {
        drawSolidLines(shape);
    }
}

void Renderer::drawSolidLines(Shape shape) {
    // Polygon smoothing would show the seams between a smoothed line's triangles.
    if (!frame_.smoothLines || smoothingBarred_ || frame_.smoothPolygons) {
        std::vector<Vertex>& batch = device_.batch(styleFor(Shape::Lines));
        forEachSegment(shape, corners_, [&](const Vertex& from, const Vertex& to) {
            batch.insert(batch.end(), {from, to});
        });
        return;
    }
    BatchStyle style = styleFor(Shape::Quads);
    style.faded = true;
    forEachSegment(shape, corners_, [&](const Vertex& from, const Vertex& to) {
        if (!beyondNearPlane(from) || !beyondNearPlane(to)) return;
        const SmoothLine line(from, to, ink_.lineWidth, viewport_.centre());
        for (const SmoothQuad& quad : line.quads()) device_.addQuad(style, quad.corners, quad.fade);
    });
}

}  // namespace zar
