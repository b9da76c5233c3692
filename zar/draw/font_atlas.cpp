#include "zar/draw/font_atlas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace zar {
namespace {

/// Fine enough for the largest text a display shows; smaller text reads the mipmaps.
constexpr int kFinestPixelsPerEm = 64;
constexpr int kCoarsestPixelsPerEm = 8;
/// Every driver in use takes a texture of this side.
constexpr int kLargestSide = 2048;
/// Room round each glyph, in ems: the soft edge of text a few pixels high stays inside its quad,
/// and the coarser mipmaps that such text reads do not reach the next glyph.
constexpr double kMargin = 0.2;
/// A font's glyph that reaches beyond this is cut, so that it cannot make the atlas useless.
constexpr Rect kLargestInk{-1, -1, 3, 3};
/// Coverage is exact across a pixel, and sampled this many times up it.
constexpr int kRowsPerPixel = 8;

struct Layout {
    double pixelsPerEm = 0;
    Rect cell;  ///< ems, alike for every glyph
    int cellWidth = 0;
    int cellHeight = 0;
    int columns = 0;
    int width = 0;
    int height = 0;
};

std::optional<Layout> layOut(const Rect& ink, int glyphs) {
    for (int pixelsPerEm = kFinestPixelsPerEm; pixelsPerEm >= kCoarsestPixelsPerEm;
         pixelsPerEm /= 2) {
        const auto pixels = [&](double ems) {
            return static_cast<int>(std::ceil((ems + 2 * kMargin) * pixelsPerEm));
        };
        Layout layout{.pixelsPerEm = static_cast<double>(pixelsPerEm),
                      .cellWidth = pixels(ink.width),
                      .cellHeight = pixels(ink.height),
                      .columns = kLargestSide / pixels(ink.width)};
        if (layout.columns == 0) continue;
        const int rows = (glyphs + layout.columns - 1) / layout.columns;
        if (rows * layout.cellHeight > kLargestSide) continue;
        layout.cell = {ink.left - kMargin, ink.bottom - kMargin,
                       layout.cellWidth / layout.pixelsPerEm,
                       layout.cellHeight / layout.pixelsPerEm};
        const auto side = [](int pixels) {
            return static_cast<int>(std::bit_ceil(static_cast<unsigned>(pixels)));
        };
        layout.width = side(std::min(glyphs, layout.columns) * layout.cellWidth);
        layout.height = side(rows * layout.cellHeight);
        return layout;
    }
    return std::nullopt;
}

/// `area` widened by `by` on every side.
Rect grown(const Rect& area, double by) {
    return {area.left - by, area.bottom - by, area.width + 2 * by, area.height + 2 * by};
}

/// Where along the edge from `low` to `high` (the higher) a row at `y` crosses it. Both
/// triangles at an edge see it from the same end, so they meet without a gap or an overlap.
double crossing(Point low, Point high, double y) {
    return low.x + (y - low.y) * (high.x - low.x) / (high.y - low.y);
}

/// Accumulates the part of each pixel that triangles cover, in a picture of one double a pixel.
class Coverage {
public:
    Coverage(int width, int height)
        : width_(width), parts_(static_cast<std::size_t>(width) * height) {}

    /// Adds `triangle`, in pixels, as far as it lies in `area`.
    void add(std::array<Point, 3> triangle, const Rect& area) {
        std::ranges::sort(triangle,
                          [](Point a, Point b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
        const auto [low, middle, high] = triangle;
        if (!(high.y > low.y)) return;
        const double firstRow = std::floor(std::max(low.y, area.bottom));
        const double endRow = std::ceil(std::min(high.y, area.top()));
        for (double row = firstRow; row < endRow; ++row) {
            for (int sample = 0; sample < kRowsPerPixel; ++sample) {
                const double y = row + (sample + 0.5) / kRowsPerPixel;
                if (y < low.y || y >= high.y) continue;
                const double across = crossing(low, high, y);
                const double side =
                    y < middle.y ? crossing(low, middle, y) : crossing(middle, high, y);
                addSpan(static_cast<int>(row), std::max(std::min(across, side), area.left),
                        std::min(std::max(across, side), area.right()));
            }
        }
    }

    std::string bytes() const {
        std::string bytes(parts_.size(), '\0');
        std::ranges::transform(parts_, bytes.begin(), [](double part) {
            return static_cast<char>(std::lround(std::clamp(part, 0.0, 1.0) * 255));
        });
        return bytes;
    }

private:
    void addSpan(int row, double from, double to) {
        constexpr double kWeight = 1.0 / kRowsPerPixel;
        double* const line = &parts_[static_cast<std::size_t>(row) * width_];
        for (double column = std::floor(from); column < to; ++column) {
            const double inside = std::min(to, column + 1) - std::max(from, column);
            line[static_cast<std::size_t>(column)] += kWeight * inside;
        }
    }

    std::size_t width_;
    std::vector<double> parts_;
};

}  // namespace

GlyphCell GlyphCell::within(double reach) const {
    const Rect near = overlap(grown(ink, reach), ems);
    if (near.width <= 0 || near.height <= 0) return *this;
    const Point perEm{texels.width / ems.width, texels.height / ems.height};
    const auto texel = [&](Point at) {
        return Point{texels.left + (at.x - ems.left) * perEm.x,
                     texels.bottom + (at.y - ems.bottom) * perEm.y};
    };
    return {near, Rect::between(texel(near.lowerLeft()), texel(near.upperRight())), ink};
}

double GlyphAtlas::inkReach(double texelsPerPixel) const {
    if (!(texelsPerPixel > 0) || !std::isfinite(texelsPerPixel) || pixelsPerEm <= 0) {
        return std::numeric_limits<double>::infinity();
    }
    // The level of detail that the driver works out may come out a little finer or coarser; the
    // coarser of the two pictures that it blends is at most one past the level rounded down.
    constexpr double kLevelSlack = 0.1;
    const double level = std::max(0.0, std::floor(std::log2(texelsPerPixel) + kLevelSlack) + 1);
    const double texelEms = std::exp2(level) / pixelsPerEm;
    return 2 * texelEms + 1 / pixelsPerEm;
}

GlyphAtlas makeGlyphAtlas(const Font& font) {
    std::vector<std::pair<char, Rect>> drawn;  // each glyph with its ink
    std::vector<Point> allInk;
    for (int code = 0; code < 256; ++code) {
        const char character = static_cast<char>(code);
        const Glyph* glyph = font.glyph(character);
        if (!glyph || glyph->triangles.size() < 3) continue;
        const Rect ink = overlap(bounds(glyph->triangles), kLargestInk);
        drawn.emplace_back(character, ink);
        allInk.insert(allInk.end(), {ink.lowerLeft(), ink.upperRight()});
    }
    GlyphAtlas atlas;
    const std::optional<Layout> layout = layOut(bounds(allInk), static_cast<int>(drawn.size()));
    if (!layout) return atlas;

    Coverage coverage(layout->width, layout->height);
    const Point scale{1.0 / layout->width, 1.0 / layout->height};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const auto& [character, ink] = drawn[i];
        const int column = static_cast<int>(i) % layout->columns;
        const int row = static_cast<int>(i) / layout->columns;
        const Point corner{column * layout->cellWidth, row * layout->cellHeight};
        const auto inPixels = [&](Point ems) {
            return corner + (ems - layout->cell.lowerLeft()) * layout->pixelsPerEm;
        };
        const Rect area{corner.x, corner.y, layout->cellWidth, layout->cellHeight};
        const std::vector<Point>& triangles = font.glyph(character)->triangles;
        for (std::size_t t = 0; t + 3 <= triangles.size(); t += 3) {
            coverage.add(
                {inPixels(triangles[t]), inPixels(triangles[t + 1]), inPixels(triangles[t + 2])},
                area);
        }
        const Rect ems = overlap(grown(ink, kMargin), layout->cell);
        const Point low = inPixels(ems.lowerLeft());
        const Point high = inPixels(ems.upperRight());
        // A glyph that reaches past the largest ink still covers its cell up to the cell's edges.
        atlas.cells[static_cast<unsigned char>(character)] = GlyphCell{
            ems,
            Rect::between({low.x * scale.x, low.y * scale.y}, {high.x * scale.x, high.y * scale.y}),
            overlap(bounds(triangles), ems)};
    }
    atlas.picture = {layout->width, layout->height, coverage.bytes()};
    atlas.pixelsPerEm = layout->pixelsPerEm;
    return atlas;
}

}  // namespace zar
