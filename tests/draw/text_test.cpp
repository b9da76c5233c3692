#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>

#include <gmock/gmock.h>

#include "tests/support/easel.h"
#include "zar/draw/font_atlas.h"

namespace zar {
namespace {

struct TextTest : testing::Test, Easel {};

Rect inkOf(const Font& font, char character) { return bounds(font.glyph(character)->triangles); }

double areaOf(std::span<const Point> triangles) {
    double area = 0;
    for (std::size_t i = 0; i + 3 <= triangles.size(); i += 3) {
        const Point u = triangles[i + 1] - triangles[i];
        const Point v = triangles[i + 2] - triangles[i];
        area += std::abs(u.x * v.y - u.y * v.x) / 2;
    }
    return area;
}

/// The square pixels of full ink that the pixels in `area` add up to.
double inkArea(const Frame& frame, const Rect& area) {
    double ink = 0;
    for (double y = area.bottom + 0.5; y < area.top(); ++y) {
        for (double x = area.left + 0.5; x < area.right(); ++x) ink += frame.pixel({x, y}).red;
    }
    return ink;
}

/// Whether the pixel at `place` is inked at all.
bool inked(const Frame& frame, Point place) {
    const Colour pixel = frame.pixel(place);
    return std::max({pixel.red, pixel.green, pixel.blue}) > 0;
}

TEST(Font, EveryCapitalAndDigitFillsItsCell) {
    const Font font = Font::builtIn(1);
    for (const char character : std::string_view("0123456789ABCDEFGHIJKLMNOPRSTUVWXYZ")) {
        SCOPED_TRACE(character);
        const Rect ink = inkOf(font, character);
        EXPECT_NEAR(ink.bottom, 0, 0.02);
        EXPECT_NEAR(ink.top(), kCapitalHeight, 0.02);
        EXPECT_GE(ink.left, 0);
        EXPECT_LE(ink.right(), kGlyphAdvance);
    }
    EXPECT_NEAR(inkOf(font, '.').centre().x, kGlyphAdvance / 2, 0.03);
    EXPECT_GT(inkOf(font, '\xB0').bottom, 0.25);
}

TEST(Font, EveryPrintableCharacterKeepsAShapeOfItsOwn) {
    // No glyph stands in for another, filled or outlined, in the built-in font or one read from a
    // file: a digit drawn with a punctuation mark's shape would misread every figure it is in.
    const Font builtIn = Font::builtIn(1);
    const Font fromFile = Font::fromFile(builtInFontFile(), 0).value();
    for (const Font* font : {&builtIn, &fromFile}) {
        for (int first = '!'; first <= '~'; ++first) {
            const Glyph& one = *font->glyph(static_cast<char>(first));
            for (int second = first + 1; second <= '~'; ++second) {
                const Glyph& other = *font->glyph(static_cast<char>(second));
                EXPECT_NE(one.triangles, other.triangles)
                    << static_cast<char>(first) << static_cast<char>(second);
                EXPECT_NE(one.contours, other.contours)
                    << static_cast<char>(first) << static_cast<char>(second);
            }
        }
    }
}

TEST(GlyphAtlas, HoldsEachGlyphsShapeAsCoverageInACellOfItsOwn) {
    const Font font = Font::builtIn(1);
    const GlyphAtlas atlas = makeGlyphAtlas(font);
    const AlphaPicture& picture = atlas.picture;
    EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(picture.width)));
    EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(picture.height)));
    ASSERT_EQ(picture.bytes.size(), static_cast<std::size_t>(picture.width * picture.height));

    std::vector<Rect> taken;
    for (int code = 0; code < 256; ++code) {
        const char character = static_cast<char>(code);
        SCOPED_TRACE(code);
        const Glyph* glyph = font.glyph(character);
        const GlyphCell* cell = atlas.cell(character);
        ASSERT_EQ(cell != nullptr, glyph && !glyph->triangles.empty());
        if (!cell) continue;

        const Rect ink = bounds(glyph->triangles);
        EXPECT_TRUE(cell->ems.contains(ink.lowerLeft()) && cell->ems.contains(ink.upperRight()));
        const Rect pixels{cell->texels.left * picture.width, cell->texels.bottom * picture.height,
                          cell->texels.width * picture.width, cell->texels.height * picture.height};
        EXPECT_TRUE(Rect(0, 0, picture.width, picture.height).contains(pixels.upperRight()));
        for (const Rect& other : taken) {
            const Rect shared = overlap(pixels, other);
            EXPECT_TRUE(shared.width <= 0 || shared.height <= 0);
        }
        taken.push_back(pixels);

        double coverage = 0;
        for (auto y = static_cast<int>(pixels.bottom); y < pixels.top(); ++y) {
            for (auto x = static_cast<int>(pixels.left); x < pixels.right(); ++x) {
                coverage +=
                    static_cast<unsigned char>(picture.bytes[y * picture.width + x]) / 255.0;
            }
        }
        // Coverage is sampled eight times up a pixel, so a horizontal edge may be that far out.
        const double pixelsPerEm = pixels.width / cell->ems.width;
        const double area = areaOf(glyph->triangles);
        const double sampling = ink.width / (8 * pixelsPerEm);
        EXPECT_NEAR(coverage / (pixelsPerEm * pixelsPerEm), area, area * 0.01 + sampling);
    }
}

/// Text as small as eight pixels an em reads the atlas three mipmaps down, where a texel is eight
/// of the finest; what a glyph's quad reads there, filtered, must not reach another glyph's ink.
TEST(GlyphAtlas, TheCoarserMipmapsThatSmallTextReadsKeepTheGlyphsApart) {
    constexpr int kLevel = 3;
    constexpr double kTexel = 1 << kLevel;
    const Font font = Font::builtIn(1);
    const GlyphAtlas atlas = makeGlyphAtlas(font);
    const Point size{static_cast<double>(atlas.picture.width), atlas.picture.height * 1.0};
    const auto inPixels = [&](const GlyphCell& cell, const Rect& ems) {
        const Point perEm{cell.texels.width * size.x / cell.ems.width,
                          cell.texels.height * size.y / cell.ems.height};
        const Point low{cell.texels.left * size.x + (ems.left - cell.ems.left) * perEm.x,
                        cell.texels.bottom * size.y + (ems.bottom - cell.ems.bottom) * perEm.y};
        return Rect{low.x, low.y, ems.width * perEm.x, ems.height * perEm.y};
    };
    // The finest texels that a linear filter may take in, at that level, from inside `quad`.
    const auto read = [](const Rect& quad) {
        const auto from = [](double edge) { return (std::floor(edge / kTexel - 0.5)) * kTexel; };
        const auto to = [](double edge) { return (std::floor(edge / kTexel - 0.5) + 2) * kTexel; };
        return Rect::between({from(quad.left), from(quad.bottom)},
                             {to(quad.right()), to(quad.top())});
    };
    std::vector<std::pair<int, Rect>> inks;
    std::vector<std::pair<int, Rect>> reads;
    for (int code = 0; code < 256; ++code) {
        const GlyphCell* cell = atlas.cell(static_cast<char>(code));
        if (!cell) continue;
        inks.emplace_back(code, inPixels(*cell, inkOf(font, static_cast<char>(code))));
        reads.emplace_back(code, read(inPixels(*cell, cell->ems)));
    }
    for (const auto& [code, reach] : reads) {
        for (const auto& [other, ink] : inks) {
            if (other == code) continue;
            const Rect shared = overlap(reach, ink);
            EXPECT_TRUE(shared.width <= 0 || shared.height <= 0) << code << " reaches " << other;
        }
    }
}

/// The built-in font file with every advance cut to `1 / by`: read so that its digits fill the
/// cell, its glyphs come out `by` times as wide.
std::string narrowedAdvances(int by) {
    std::string file(builtInFontFile());
    const auto number = [&](std::size_t at, int bytes) {
        std::size_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | static_cast<unsigned char>(file[at + i]);
        return value;
    };
    std::size_t header = 0;
    std::size_t metrics = 0;
    for (std::size_t table = 0; table < number(4, 2); ++table) {
        const std::size_t entry = 12 + 16 * table;
        if (file.compare(entry, 4, "hhea") == 0) header = number(entry + 8, 4);
        if (file.compare(entry, 4, "hmtx") == 0) metrics = number(entry + 8, 4);
    }
    for (std::size_t glyph = 0; glyph < number(header + 34, 2); ++glyph) {
        const std::size_t at = metrics + 4 * glyph;
        const std::size_t advance = number(at, 2) / by;
        file[at] = static_cast<char>(advance >> 8);
        file[at + 1] = static_cast<char>(advance & 0xFF);
    }
    return file;
}

/// A glyph's quad is cut to what the mipmaps that text of its size reads can carry of its ink: a
/// texel of a mipmap holds ink wherever one of the finest texels under it does, and a linear filter
/// reads a texel from up to one of its own widths away. Only the glyph's own ink counts here; that
/// of its neighbours is kept out of its cell by the margin.
void cutQuadsLoseNothing(const Font& font) {
    constexpr int kLevels = 4;
    constexpr int kCoarsest = 1 << kLevels;  // finest texels a texel
    const GlyphAtlas atlas = makeGlyphAtlas(font);
    const AlphaPicture& picture = atlas.picture;
    for (int code = 0; code < 256; ++code) {
        const GlyphCell* cell = atlas.cell(static_cast<char>(code));
        if (!cell) continue;
        const Rect texels{cell->texels.left * picture.width, cell->texels.bottom * picture.height,
                          cell->texels.width * picture.width, cell->texels.height * picture.height};
        // The glyph's inked texels, in a window of whole coarsest texels one wider than the cell.
        const auto edge = [](double finest, int by) {
            return (static_cast<int>(std::floor(finest / kCoarsest)) + by) * kCoarsest;
        };
        const int left = edge(texels.left, -1);
        const int bottom = edge(texels.bottom, -1);
        int width = edge(texels.right(), 2) - left;
        int height = edge(texels.top(), 2) - bottom;
        std::vector<bool> mask(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int u = left + x;
                const int v = bottom + y;
                const bool own = u + 1 > texels.left && u < texels.right() &&
                                 v + 1 > texels.bottom && v < texels.top();
                mask[static_cast<std::size_t>(y) * width + x] =
                    own && picture.bytes[static_cast<std::size_t>(v) * picture.width + u] != 0;
            }
        }
        const Point perEm{texels.width / cell->ems.width, texels.height / cell->ems.height};
        const auto ems = [&](Point finest) {
            return Point{cell->ems.left + (finest.x - texels.left) / perEm.x,
                         cell->ems.bottom + (finest.y - texels.bottom) / perEm.y};
        };
        for (int level = 0; level <= kLevels; ++level) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", code " << code);
            if (level > 0) {
                std::vector<bool> coarser(mask.size() / 4);
                const auto at = [&](int x, int y) {
                    return mask[static_cast<std::size_t>(y) * width + x];
                };
                for (int y = 0; y < height / 2; ++y) {
                    for (int x = 0; x < width / 2; ++x) {
                        coarser[static_cast<std::size_t>(y) * (width / 2) + x] =
                            at(2 * x, 2 * y) || at(2 * x + 1, 2 * y) || at(2 * x, 2 * y + 1) ||
                            at(2 * x + 1, 2 * y + 1);
                    }
                }
                mask = std::move(coarser);
                width /= 2;
                height /= 2;
            }
            const double texel = std::exp2(level);  // in the finest texels
            const Rect kept = cell->within(atlas.inkReach(std::exp2(level - 1))).ems;
            const auto inside = [&](Point p) {
                constexpr double kSlack = 1e-9;
                return p.x >= kept.left - kSlack && p.x <= kept.right() + kSlack &&
                       p.y >= kept.bottom - kSlack && p.y <= kept.top() + kSlack;
            };
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    if (!mask[static_cast<std::size_t>(y) * width + x]) continue;
                    const Point centre{left + (x + 0.5) * texel, bottom + (y + 0.5) * texel};
                    // Where, within the whole cell, a linear filter reads this texel.
                    const Rect read = overlap(Rect::between(ems(centre - Point{texel, texel}),
                                                            ems(centre + Point{texel, texel})),
                                              cell->ems);
                    if (read.width <= 0 || read.height <= 0) continue;
                    ASSERT_TRUE(inside(read.lowerLeft()) && inside(read.upperRight()))
                        << "ink at " << centre.x << ", " << centre.y;
                }
            }
            const Rect& ink = cell->ink;
            EXPECT_TRUE(kept.contains(ink.lowerLeft()) && kept.contains(ink.upperRight()));
        }
    }
}

TEST(GlyphAtlas, AQuadCutToTheInksReachLosesNothingThatTheMipmapsCarry) {
    // The second font's widest glyphs reach past the largest ink that a cell is laid out for.
    {
        SCOPED_TRACE("the built-in font");
        cutQuadsLoseNothing(Font::builtIn(1));
    }
    {
        SCOPED_TRACE("a font of wide glyphs");
        cutQuadsLoseNothing(Font::fromFile(narrowedAdvances(5), 1).value());
    }
    const GlyphAtlas atlas = makeGlyphAtlas(Font::builtIn(1));
    EXPECT_EQ(atlas.inkReach(std::numeric_limits<double>::infinity()),
              std::numeric_limits<double>::infinity());
}

TEST_F(TextTest, AStackedColonIsDrawnAsTwoFullStops) {
    const Rect stop = inkOf(Font::builtIn(1), '.');
    const Point upperStop = stop.centre() * 100 + Point{0, 30};
    const auto colon = [&] { return render([&] { paint.glText(":", {}, 100); }); };
    EXPECT_EQ(colon().hueAt(upperStop), Hue::Black);
    paint.stackColon();
    const Frame stacked = colon();
    EXPECT_EQ(stacked.hueAt(stop.centre() * 100), Hue::White);
    EXPECT_EQ(stacked.hueAt(upperStop), Hue::White);
}

TEST_F(TextTest, ACodeWithoutAGlyphTakesACellAndOneOutsideTheFontTakesNone) {
    const auto cells = [&](const std::string& text) {
        return draw([&] { paint.glText(text, {}, 20); }).texts().first().box().width / 9;
    };
    EXPECT_NEAR(cells("1 2"), 3, 1e-6);
    EXPECT_NEAR(cells({'1', '\x81', '2'}), 3, 1e-6);
    EXPECT_NEAR(cells({'1', '\x01', '\xF0', '2'}), 2, 1e-6);
}

/// The pictures of the glyphs turn, mirror and dim with the text, blended or not.
TEST_F(TextTest, GlyphsAreFilledAndKeepTheirHolesUnderEveryTransform) {
    struct Case {
        std::string_view name;
        std::function<Placement(Painter&)> place;
        std::function<Point(Point)> moves;
    };
    const std::array<Case, 4> kCases{{
        {"unmoved", [](Painter& paint) { return paint.saved(); }, [](Point p) { return p; }},
        {"turned", [](Painter& paint) { return paint.rotated(90); },
         [](Point p) {
             return Point{-p.y, p.x};
         }},
        {"mirrored", [](Painter& paint) { return paint.scaled(-1, 1); },
         [](Point p) {
             return Point{-p.x, p.y};
         }},
        {"halved", [](Painter& paint) { return paint.scaled(0.5); },
         [](Point p) { return p * 0.5; }},
    }};
    cockpit.display.brightness = 0.6;
    for (const bool blended : {true, false}) {
        cockpit.settings.qualityHi = blended;
        cockpit.program.lineSmoothing = cockpit.program.blending = blended;
        cockpit.program.textBlending = blended;
        for (const auto& [name, place, moves] : kCases) {
            SCOPED_TRACE(testing::Message() << name << (blended ? " blended" : ""));
            const Frame frame = render([&] {
                const Placement placed = place(paint);
                paint.glGreen();
                paint.glText(" O", {0, 0}, 200);
            });
            const Colour ink = frame.text("O").first().ink.colour;
            EXPECT_EQ(toRgba(frame.pixel(moves({135, 115}))), toRgba(ink));
            EXPECT_EQ(frame.hueAt(moves({135, 60})), Hue::Black);
            EXPECT_EQ(frame.hueAt(moves({45, 115})), Hue::Black);
        }
    }
}

/// Blended, a small glyph's pixels hold as much ink as its shape, however it falls on them; without
/// blending, no stroke is lost.
TEST_F(TextTest, SmallTextKeepsItsThinStrokesWhereverItFallsOnThePixels) {
    struct Case {
        char character;
        double across;                    ///< a column through its strokes, ems
        std::vector<double> strokesUpIt;  ///< the middles of those strokes, ems
    };
    const std::array kCases{Case{'E', 0.25, {0.046, 0.325, 0.555}}, Case{'F', 0.3, {0.325, 0.555}},
                            Case{'3', 0.225, {0.083, 0.396, 0.568}},
                            Case{'A', 0.225, {0.216, 0.557}}};
    const Font font = Font::builtIn(1);
    for (const bool blended : {true, false}) {
        cockpit.settings.qualityHi = blended;
        cockpit.program.lineSmoothing = cockpit.program.blending = blended;
        cockpit.program.textBlending = blended;
        for (const double size : {8, 10}) {
            for (const auto& [character, across, strokesUpIt] : kCases) {
                for (const double offset : {0.0, 0.25, 0.5, 0.75}) {
                    SCOPED_TRACE(testing::Message()
                                 << character << " of size " << size << (blended ? " blended" : "")
                                 << " at " << offset);
                    const Frame frame = render([&] {
                        paint.glText(std::string(1, character), {0, offset}, size);
                    });
                    if (blended) {
                        const double ink = inkArea(frame, {-3, -5, 14, 16}) / (size * size);
                        EXPECT_NEAR(ink, areaOf(font.glyph(character)->triangles), ink * 0.05);
                        continue;
                    }
                    for (const double up : strokesUpIt) {
                        EXPECT_TRUE(inked(frame, Point{across, up} * size + Point{0, offset}));
                    }
                }
            }
        }
    }
}

TEST_F(TextTest, IsPlacedByItsStartItsCentreOrOnACompassCard) {
    cockpit.settings.fontFactor = 2;
    const Frame frame = draw([&] {
        paint.glText("UP", {10, 20}, 7, 90);
        paint.glTextCenter(" MID", {0, -100}, 7);
        paint.glTextRotated("9", 110, {4, 10}, 90, 7);
        paint.glText("   ", {}, 7);
        paint.glTextBox("M", {200, 0}, 11, "wra", 20, 10);
    });
    EXPECT_THAT(frame.texts().strings(), testing::ElementsAre("UP", "MID", "9", "M"));
    EXPECT_NEAR(frame.text("UP").at({10, 20}).ofSize(14).first().direction(), 90, 0.01);
    EXPECT_TRUE(frame.text("MID").at({-12.2, -104}));
    EXPECT_NEAR(frame.text("9").at({100, 4}).first().direction(), -90, 0.01);
    EXPECT_TRUE(frame.filled({190, -5}, {210, 5}).in(Hue::Red));
    EXPECT_TRUE(frame.line({190, 5}, {210, 5}).in(Hue::Amber));
    EXPECT_TRUE(frame.text("M").centredOn({200, 0}).in(Hue::White));
}

TEST_F(TextTest, ARimKeepsTheColourAndSmoothingLeavesItsWidth) {
    cockpit.settings.fontLineSmoothOff = false;
    cockpit.settings.smoothLineWidth = 0.8;
    const Frame frame = draw([&] {
        paint.glYellow();
        paint.glTextHalo("3500", {}, 11, 14);
        paint.glLine({0, 0}, {1, 1});
    });
    EXPECT_TRUE(frame.text("3500").in(Hue::Yellow));
    EXPECT_DOUBLE_EQ(frame.lines().first().ink.lineWidth, 0.8);
}

TEST_F(TextTest, AHaloIsSizedByItsOwnWidthAndHeightAloneWhateverTheFontFactor) {
    cockpit.settings.fontFactor = 2;
    const Frame frame = draw([&] {
        paint.glTextHalo("3500", {}, 11, 14);
        paint.glText("ALT", {0, 40}, 10);
    });
    const Marks halo = frame.text("3500").ofSize(14);
    ASSERT_TRUE(halo);
    EXPECT_NEAR(halo.box().width, 4 * 0.45 * 11, 0.1);
    EXPECT_TRUE(frame.text("ALT").ofSize(20));
}

/// Each code keeps the glyph of its own character when the font is built: no code borrows another.
TEST_F(TextTest, ATwoIsDrawnWithItsOwnGlyphAfterTheFontIsBuilt) {
    paint.CreateOutlineFont();
    const Rect two = inkOf(Font::builtIn(1), '2');
    // The foot of the 2, near its left end: the exclamation mark has no ink there.
    const Point foot = Point{two.left + 0.15 * two.width, two.bottom + 0.03} * 100;
    EXPECT_EQ(render([&] { paint.glText("2", {}, 100); }).hueAt(foot), Hue::White);
    EXPECT_EQ(render([&] { paint.glText("!", {}, 100); }).hueAt(foot), Hue::Black);
}

TEST_F(TextTest, ABrokenFontFileIsLoggedAndTheBuiltInFontUsed) {
    const std::string_view whole = builtInFontFile();
    paint.CreateOutlineFont(whole);
    EXPECT_EQ(logText(), "");

    paint.CreateOutlineFont(whole.substr(0, whole.size() / 2));
    EXPECT_THAT(logText(), testing::HasSubstr("Error Creating Font"));
    EXPECT_EQ(render([&] { paint.glText("O", {0, 0}, 200); }).hueAt({45, 115}), Hue::White);
}

}  // namespace
}  // namespace zar
