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
    Rect ink;  ///< ems, what the glyph covers of the cell

    /// The part of the cell within `reach` ems of the ink, no more than the whole.
    GlyphCell within(double reach) const;
};

/// The filled glyphs of a font as pictures of their coverage, so that small text comes out grey
/// where a stroke is thinner than a pixel instead of losing it.
struct GlyphAtlas {
    AlphaPicture picture;
    double pixelsPerEm = 0;  ///< of the finest picture
    std::array<std::optional<GlyphCell>, 256> cells;

    const GlyphCell* cell(char character) const {
        const auto& found = cells[static_cast<unsigned char>(character)];
        return found ? &*found : nullptr;
    }

    /// How far past a glyph's ink, in ems, its coverage can reach when the atlas is read with
    /// `texelsPerPixel` of the finest picture to a pixel (the larger across or up the screen) and
    /// trilinear filtering: a mipmap's texel spreads the ink by up to one of its texels, and the
    /// linear filter by one more. Infinite where the text is not known to lie flat.
    double inkReach(double texelsPerPixel) const;
};

/// Draws every glyph's triangles, supersampled, into an atlas whose sides are powers of two.
GlyphAtlas makeGlyphAtlas(const Font& font);

}  // namespace zar
