#pragma once

#include <array>
#include <optional>

#include "zar/draw/font.h"
#include "zar/draw/primitives.h"

namespace zar {

/// Where the picture of one glyph lies: a rectangle in ems from the left end of its base line, and
/// the same rectangle in the atlas, where the atlas runs from 0 to 1 either way.
struct GlyphCell {
    Rect ems;
    Rect texels;
};

/// The filled glyphs of a font as pictures of their coverage, so that small text comes out grey
/// where a stroke is thinner than a pixel instead of losing it.
struct GlyphAtlas {
    AlphaPicture picture;
    std::array<std::optional<GlyphCell>, 256> cells;

    const GlyphCell* cell(char character) const {
        const auto& found = cells[static_cast<unsigned char>(character)];
        return found ? &*found : nullptr;
    }
};

/// Draws every glyph's triangles, supersampled, into an atlas whose sides are powers of two.
GlyphAtlas makeGlyphAtlas(const Font& font);

}  // namespace zar
