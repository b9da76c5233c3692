#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "zar/draw/geometry.h"

namespace zar {

/// The cell of every character, in ems. The displays' boxes and drums are laid out for it.
inline constexpr double kGlyphAdvance = 0.45;
inline constexpr double kCapitalHeight = 0.6;

/// The offset that centres `text`, at size 14, in a column of the mode annunciator.
constexpr double TestLen(std::string_view text) {
    constexpr double kColumnWidth = 72;
    return (kColumnWidth - 14 * kGlyphAdvance * static_cast<double>(text.size())) / 2;
}

using Contour = std::vector<Point>;

/// The shape of a character in ems, from the left end of its base line.
struct Glyph {
    std::vector<Contour> contours;
    std::vector<Point> triangles;
};

/// A monospaced font, ready to draw.
class Font {
public:
    /// `fontDeviation` runs from 0, the finest curves, to 1, the fewest triangles.
    static Font builtIn(double fontDeviation);

    /// From a TrueType or OpenType file, scaled so that its digits fill the cell.
    static std::optional<Font> fromFile(std::string_view file, double fontDeviation);

    /// Null for a code that takes no room.
    const Glyph* glyph(char character) const;

    /// Makes the filled colon of two full stops; false when it already was.
    bool stackColon();

private:
    Glyph& at(char character);

    std::vector<Glyph> glyphs_;
    bool colonStacked_ = false;
};

/// The file of B612 Mono Bold, which the build embeds.
std::string_view builtInFontFile();

}  // namespace zar
