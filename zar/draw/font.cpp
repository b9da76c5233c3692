#include "zar/draw/font.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <stb/stb_truetype.h>

#include "zar/draw/colour.h"
#include "zar/draw/tessellate.h"

namespace zar {
namespace {

constexpr int kFirstCode = 10;
constexpr int kLastCode = 207;

/// The built-in font has its punctuation at the left of the cell, which would read "87. 6".
struct Nudge {
    char character;
    double ems;
};
constexpr double kEmsPerUnit = kGlyphAdvance / 1300;
constexpr std::array<Nudge, 5> kNudges{{{'.', 350 * kEmsPerUnit},
                                        {',', 350 * kEmsPerUnit},
                                        {':', 350 * kEmsPerUnit},
                                        {';', 350 * kEmsPerUnit},
                                        {'\xB0', 150 * kEmsPerUnit}}};

std::uint64_t bigEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

/// The font reader trusts the table directory, so a file that was cut short must not reach it.
bool holdsItsTables(std::string_view file) {
    constexpr std::size_t kHeaderSize = 12;
    constexpr std::size_t kEntrySize = 16;
    if (file.size() < kHeaderSize) return false;
    const auto tables = static_cast<std::size_t>(bigEndian(file.substr(4, 2)));
    if (file.size() < kHeaderSize + tables * kEntrySize) return false;
    for (std::size_t table = 0; table < tables; ++table) {
        const auto entry = file.substr(kHeaderSize + table * kEntrySize, kEntrySize);
        const std::uint64_t end = bigEndian(entry.substr(8, 4)) + bigEndian(entry.substr(12, 4));
        if (end > file.size()) return false;
    }
    return true;
}

/// Continues `contour` along a cubic curve, in straight pieces that stay within `tolerance` of it.
void addCurve(Contour& contour, Point pull1, Point pull2, Point end, double tolerance) {
    const Point start = contour.back();
    const auto length = [](Point p) { return std::hypot(p.x, p.y); };
    const double bend =
        std::max(length(start - pull1 * 2 + pull2), length(pull1 - pull2 * 2 + end));
    const int pieces =
        static_cast<int>(std::clamp(std::ceil(std::sqrt(0.75 * bend / tolerance)), 1.0, 64.0));
    for (int piece = 1; piece <= pieces; ++piece) {
        const double t = static_cast<double>(piece) / pieces;
        const double u = 1 - t;
        contour.push_back(start * (u * u * u) + pull1 * (3 * u * u * t) + pull2 * (3 * u * t * t) +
                          end * (t * t * t));
    }
}

std::vector<Contour> flatten(std::span<const stbtt_vertex> path, Point emsPerUnit,
                             double tolerance) {
    const auto inEms = [&](int x, int y) { return Point{x * emsPerUnit.x, y * emsPerUnit.y}; };
    std::vector<Contour> contours;
    for (const stbtt_vertex& step : path) {
        const Point end = inEms(step.x, step.y);
        if (step.type == STBTT_vmove || contours.empty()) {
            contours.push_back({end});
            continue;
        }
        Contour& contour = contours.back();
        if (step.type == STBTT_vline) {
            contour.push_back(end);
        } else if (step.type == STBTT_vcubic) {
            addCurve(contour, inEms(step.cx, step.cy), inEms(step.cx1, step.cy1), end, tolerance);
        } else {
            const Point pull = inEms(step.cx, step.cy) * (2.0 / 3);
            addCurve(contour, contour.back() * (1.0 / 3) + pull, end * (1.0 / 3) + pull, end,
                     tolerance);
        }
    }
    for (Contour& contour : contours) {
        if (contour.size() > 1 && contour.back() == contour.front()) contour.pop_back();
    }
    return contours;
}

Glyph readGlyph(const stbtt_fontinfo& face, int code, Point emsPerUnit, double tolerance) {
    const int index = stbtt_FindGlyphIndex(&face, code);
    if (index == 0) return {};
    stbtt_vertex* path = nullptr;
    const auto steps = static_cast<std::size_t>(stbtt_GetGlyphShape(&face, index, &path));
    Glyph glyph;
    glyph.contours = flatten({path, steps}, emsPerUnit, tolerance);
    glyph.triangles = tessellate(glyph.contours);
    stbtt_FreeShape(&face, path);
    return glyph;
}

/// The scale at which a digit fills the cell. The seven has a flat top, so no overshoot.
std::optional<Point> cellScale(const stbtt_fontinfo& face) {
    int advance = 0;
    int height = 0;
    stbtt_GetCodepointHMetrics(&face, '7', &advance, nullptr);
    stbtt_GetCodepointBox(&face, '7', nullptr, nullptr, nullptr, &height);
    if (advance <= 0 || height <= 0) return std::nullopt;
    return Point{kGlyphAdvance / advance, kCapitalHeight / height};
}

void shift(std::vector<Point>& points, Point by) {
    for (Point& point : points) point = point + by;
}

}  // namespace

Font Font::builtIn(double fontDeviation) {
    Font font = fromFile(builtInFontFile(), fontDeviation).value();
    for (const auto& [character, ems] : kNudges) {
        Glyph& glyph = font.at(character);
        shift(glyph.triangles, {ems, 0});
        for (Contour& contour : glyph.contours) shift(contour, {ems, 0});
    }
    return font;
}

std::optional<Font> Font::fromFile(std::string_view file, double fontDeviation) {
    stbtt_fontinfo face{};
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    if (!holdsItsTables(file) || !stbtt_InitFont(&face, bytes, 0)) return std::nullopt;
    const std::optional<Point> emsPerUnit = cellScale(face);
    if (!emsPerUnit) return std::nullopt;

    const double tolerance = 0.001 + 0.004 * saturated(fontDeviation);
    Font font;
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        font.glyphs_.push_back(readGlyph(face, code, *emsPerUnit, tolerance));
    }
    return font;
}

const Glyph* Font::glyph(char character) const {
    const auto index = static_cast<std::size_t>(static_cast<unsigned char>(character) - kFirstCode);
    return index < glyphs_.size() ? &glyphs_[index] : nullptr;
}

Glyph& Font::at(char character) {
    return glyphs_.at(static_cast<std::size_t>(static_cast<unsigned char>(character) - kFirstCode));
}

bool Font::stackColon() {
    if (colonStacked_) return false;
    colonStacked_ = true;
    const std::vector<Point>& stop = at('.').triangles;
    std::vector<Point>& colon = at(':').triangles;
    colon = stop;
    shift(colon, {0, 0.3});
    colon.insert(colon.end(), stop.begin(), stop.end());
    return true;
}

}  // namespace zar
