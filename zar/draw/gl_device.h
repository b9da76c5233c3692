#pragma once

#include <array>
#include <span>
#include <vector>

#include "zar/draw/matrix.h"
#include "zar/draw/primitives.h"

namespace zar {

/// What holds for a whole frame.
struct FrameStyle {
    Colour background;
    bool smoothLines = false;
    bool blending = false;
    bool textBlending = false;
    bool smoothPolygons = false;
    bool smoothPictures = false;
};

/// All that neighbouring shapes must share to reach the driver in one call.
struct BatchStyle {
    Shape shape = Shape::Triangles;
    Rect clip;        ///< pixels
    double size = 0;  ///< of lines and dots, pixels
    bool dashed = false;
    bool blended = false;
    bool smoothLines = false;
    bool smoothPolygons = false;
    bool glyphs = false;  ///< quads that show the glyph atlas
    bool faded = false;   ///< quads of smoothed lines, their edges faded by the ramp
    /// Unblended, a glyph's pixel is inked from this coverage on.
    double inkedCoverage = 0;

    bool operator==(const BatchStyle&) const = default;
};

/// The program's only door to OpenGL, of which it needs version 1.1. A change of state is dear,
/// most of all in a software renderer, so vertices arrive transformed and coloured and are drawn in
/// batches.
class GlDevice {
public:
    void beginFrame(const Rect& window, const Rect& viewport, const FrameStyle& style);

    /// Where to append vertices, given in the eye's coordinates, that are to be drawn in `style`.
    std::vector<Vertex>& batch(const BatchStyle& style);

    void drawMesh(const BatchStyle& style, const Matrix& transform,
                  std::span<const Vertex> vertices);

    /// A glyph, or a smoothed line, in the ink of its corners, `texels` being the same corners in
    /// the atlas or the fade ramp.
    void addQuad(const BatchStyle& style, std::span<const Vertex, 4> corners,
                 std::span<const Point, 4> texels);

    /// Needs no context: the picture is handed over when it is first drawn.
    void loadGlyphs(AlphaPicture atlas);
    void loadTexture(Texture texture, const RgbPicture& picture);
    void drawPicture(Texture texture, const Rect& clip, std::span<const Vertex> corners,
                     const TexturedQuad& quad);

    /// Waits until all is drawn; returns OpenGL's error code, 0 for none.
    unsigned finish();

    static DriverInfo driverInfo();

private:
    struct TextureSlot {
        unsigned name = 0;
        int width = 0;
        int height = 0;
        std::string waiting;  ///< pixels that OpenGL does not have yet
    };

    struct Texel {
        float s = 0;
        float t = 0;
    };

    void flush();
    void drawTextured();
    bool bindGlyphs();
    void bindFadeRamp();
    bool bind(TextureSlot& slot) const;
    /// Binds the slot's texture, making it first; returns the pixels that OpenGL does not have yet.
    static std::string bound(TextureSlot& slot);

    Rect viewport_;
    BatchStyle style_;
    std::vector<Vertex> vertices_;
    std::vector<Texel> texels_;  ///< of each vertex, while the batch is textured
    TextureSlot glyphAtlas_;
    unsigned fadeRamp_ = 0;
    std::array<TextureSlot, 2> textures_;
    bool smoothPictures_ = false;
};

}  // namespace zar
