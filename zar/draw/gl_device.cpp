#include "zar/draw/gl_device.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include <GL/gl.h>
#include <GL/glu.h>

#include "zar/draw/smooth_line.h"

namespace zar {
namespace {

constexpr double kNearPlane = 1;
constexpr double kFarPlane = 600000;
constexpr GLushort kDashPattern = 0x00FF;

void enable(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void setBox(decltype(glScissor)* setter, const Rect& box) {
    setter(static_cast<GLint>(box.left), static_cast<GLint>(box.bottom),
           static_cast<GLsizei>(box.width), static_cast<GLsizei>(box.height));
}

GLenum modeOf(Shape shape) {
    switch (shape) {
        case Shape::Dots: return GL_POINTS;
        case Shape::Lines: return GL_LINES;
        case Shape::Strip: return GL_LINE_STRIP;
        case Shape::Loop: return GL_LINE_LOOP;
        case Shape::Triangles: return GL_TRIANGLES;
        case Shape::Quads: return GL_QUADS;
        case Shape::Polygon: break;
    }
    return GL_TRIANGLE_FAN;
}

void draw(const BatchStyle& style, std::span<const Vertex> vertices) {
    if (vertices.empty()) return;
    setBox(glScissor, style.clip);
    enable(GL_BLEND, style.blended);
    if (style.shape == Shape::Dots) {
        glPointSize(static_cast<GLfloat>(style.size));
    } else if (isLine(style.shape)) {
        glLineWidth(static_cast<GLfloat>(style.size));
        enable(GL_LINE_STIPPLE, style.dashed);
        enable(GL_LINE_SMOOTH, style.smoothLines);
    } else {
        enable(GL_POLYGON_SMOOTH, style.smoothPolygons);
    }
    glVertexPointer(3, GL_FLOAT, sizeof(Vertex), &vertices.front().x);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), vertices.front().rgba.data());
    glDrawArrays(modeOf(style.shape), 0, static_cast<GLsizei>(vertices.size()));
}

/// Whether the centre of a pixel between `low` and `high` lies within the span of `places`.
bool spansPixelCentre(std::span<const float> places, double low, double high) {
    constexpr double kSnap = 1.0 / 16;  // the coarsest that OpenGL may place a corner
    const auto [first, last] = std::ranges::minmax(places);
    const double firstCentre = std::ceil(std::max(first - kSnap, low) - 0.5) + 0.5;
    return firstCentre <= std::min(last + kSnap, high);
}

/// Whether the polygon with these corners, at most four, may cover a pixel's centre in `clip`.
bool mayShow(std::span<const Vertex> polygon, const Rect& viewport, const Rect& clip) {
    std::array<float, 4> x{};
    std::array<float, 4> y{};
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& corner = polygon[i];
        if (corner.z > -kNearPlane) return true;
        x[i] = static_cast<float>((1 - corner.x / corner.z) / 2 * viewport.width);
        y[i] = static_cast<float>((1 - corner.y / corner.z) / 2 * viewport.height);
    }
    const std::size_t n = polygon.size();
    return spansPixelCentre(std::span(x).first(n), clip.left, clip.right()) &&
           spansPixelCentre(std::span(y).first(n), clip.bottom, clip.top());
}

/// Slivers fall between the pixels, and a tape or a column of text mostly lies outside its window.
/// A software renderer is slow to find that out for itself. `alongside` holds more of each
/// vertex, and loses the same ones.
template <class... Alongside>
void dropUnseen(std::size_t perPolygon, const Rect& viewport, const Rect& clip,
                std::vector<Vertex>& vertices, std::vector<Alongside>&... alongside) {
    std::size_t kept = 0;
    for (std::size_t next = 0; next + perPolygon <= vertices.size(); next += perPolygon) {
        if (!mayShow(std::span(vertices).subspan(next, perPolygon), viewport, clip)) continue;
        for (std::size_t i = next; i < next + perPolygon; ++i, ++kept) {
            vertices[kept] = vertices[i];
            ((alongside[kept] = alongside[i]), ...);
        }
    }
    vertices.resize(kept);
    (alongside.resize(kept), ...);
}

/// OpenGL 1.1 takes only textures whose sides are powers of two.
int textureSide(int pixels) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return std::min(static_cast<int>(std::bit_ceil(static_cast<unsigned>(pixels))), largest);
}

std::string resampled(const RgbPicture& picture, int width, int height) {
    const auto nearest = [](int index, int from, int to) {
        return static_cast<std::size_t>((index + 0.5) * from / to);
    };
    std::string bytes;
    for (int y = 0; y < height; ++y) {
        const std::size_t row =
            nearest(y, picture.height, height) * static_cast<std::size_t>(picture.width);
        for (int x = 0; x < width; ++x) {
            bytes += picture.bytes.substr(3 * (row + nearest(x, picture.width, width)), 3);
        }
    }
    return bytes;
}

void upload(const RgbPicture& picture) {
    const int width = textureSide(picture.width);
    const int height = textureSide(picture.height);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 resampled(picture, width, height).data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
}

/// The mipmaps let text of any size read the atlas without shimmering or losing thin strokes.
void uploadCoverage(const AlphaPicture& atlas) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gluBuild2DMipmaps(GL_TEXTURE_2D, GL_ALPHA, atlas.width, atlas.height, GL_ALPHA,
                      GL_UNSIGNED_BYTE, atlas.bytes.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

std::string driverText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

void GlDevice::beginFrame(const Rect& window, const Rect& viewport, const FrameStyle& style) {
    vertices_.clear();
    viewport_ = viewport;
    smoothPictures_ = style.smoothPictures;

    setBox(glViewport, viewport);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-1, 1, -1, 1, kNearPlane, kFarPlane);
    glMatrixMode(GL_MODELVIEW);

    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glLineStipple(1, kDashPattern);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);

    // The depth buffer is not cleared because it is never tested: order alone decides.
    glEnable(GL_SCISSOR_TEST);
    setBox(glScissor, window);
    const Colour colour = saturated(style.background);
    glClearColor(static_cast<GLfloat>(colour.red), static_cast<GLfloat>(colour.green),
                 static_cast<GLfloat>(colour.blue), 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<Vertex>& GlDevice::batch(const BatchStyle& style) {
    if (style != style_) {
        flush();
        style_ = style;
    }
    return vertices_;
}

void GlDevice::addQuad(const BatchStyle& style, std::span<const Vertex, 4> corners,
                       std::span<const Point, 4> texels) {
    batch(style).insert(vertices_.end(), corners.begin(), corners.end());
    for (const Point texel : texels) {
        texels_.push_back({static_cast<float>(texel.x), static_cast<float>(texel.y)});
    }
}

void GlDevice::flush() {
    if (style_.glyphs || style_.faded) {
        dropUnseen(4, viewport_, style_.clip, vertices_, texels_);
        drawTextured();
    } else {
        if (style_.shape == Shape::Triangles && !style_.smoothPolygons) {
            dropUnseen(3, viewport_, style_.clip, vertices_);
        }
        draw(style_, vertices_);
    }
    vertices_.clear();
    texels_.clear();
}

/// Blending gives the glyphs' soft edges; without it, the alpha test keeps what is inked enough.
void GlDevice::drawTextured() {
    if (vertices_.empty()) return;
    if (style_.faded) {
        bindFadeRamp();
    } else if (!bindGlyphs()) {
        return;
    }
    glEnable(GL_TEXTURE_2D);
    if (!style_.blended) {
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GEQUAL, static_cast<GLfloat>(style_.inkedCoverage));
    }
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Texel), &texels_.front().s);
    draw(style_, vertices_);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    if (!style_.blended) glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
}

void GlDevice::drawMesh(const BatchStyle& style, const Matrix& transform,
                        std::span<const Vertex> vertices) {
    flush();
    glLoadMatrixd(transform.columns().data());
    draw(style, vertices);
    glLoadIdentity();
}

void GlDevice::loadTexture(Texture texture, const RgbPicture& picture) {
    TextureSlot& slot = textures_.at(static_cast<std::size_t>(texture));
    slot.width = picture.width;
    slot.height = picture.height;
    slot.waiting = picture.bytes;
}

void GlDevice::loadGlyphs(AlphaPicture atlas) {
    glyphAtlas_.width = atlas.width;
    glyphAtlas_.height = atlas.height;
    glyphAtlas_.waiting = std::move(atlas.bytes);
}

std::string GlDevice::bound(TextureSlot& slot) {
    if (slot.name == 0) glGenTextures(1, &slot.name);
    glBindTexture(GL_TEXTURE_2D, slot.name);
    return std::exchange(slot.waiting, {});
}

bool GlDevice::bindGlyphs() {
    if (glyphAtlas_.width == 0) return false;
    std::string waiting = bound(glyphAtlas_);
    if (!waiting.empty()) {
        uploadCoverage({glyphAtlas_.width, glyphAtlas_.height, std::move(waiting)});
    }
    return true;
}

/// Read with linear filtering and no mipmaps, the ramp gives the same fall-off however narrow it
/// is drawn.
void GlDevice::bindFadeRamp() {
    if (fadeRamp_ != 0) {
        glBindTexture(GL_TEXTURE_2D, fadeRamp_);
        return;
    }
    glGenTextures(1, &fadeRamp_);
    glBindTexture(GL_TEXTURE_2D, fadeRamp_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto coverage = FadeRamp::coverage();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, FadeRamp::kSide, FadeRamp::kSide, 0, GL_ALPHA,
                 GL_UNSIGNED_BYTE, coverage.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

bool GlDevice::bind(TextureSlot& slot) const {
    if (slot.width == 0) return false;
    const std::string waiting = bound(slot);
    if (!waiting.empty()) upload({slot.width, slot.height, waiting});

    const GLint filter = smoothPictures_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    return true;
}

void GlDevice::drawPicture(Texture texture, const Rect& clip, std::span<const Vertex> corners,
                           const TexturedQuad& quad) {
    flush();
    if (!bind(textures_.at(static_cast<std::size_t>(texture)))) return;
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_DOUBLE, sizeof(TexturedPoint), &quad.front().texel.x);
    draw({.shape = Shape::Quads, .clip = clip}, corners);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_2D);
}

unsigned GlDevice::finish() {
    flush();
    glFinish();
    return glGetError();
}

DriverInfo GlDevice::driverInfo() {
    return {driverText(GL_VENDOR), driverText(GL_RENDERER), driverText(GL_VERSION),
            driverText(GL_EXTENSIONS)};
}

}  // namespace zar
