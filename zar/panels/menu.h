#pragma once

#include <string>

#include "zar/draw/scene.h"
#include "zar/state/stamp.h"

namespace zar {

struct MenuMemory {
    bool menuShadow = false;  ///< Texts have a shadow once the menu has been open.
    std::string menuMessagePrev;
    Stamp menuMessageTime;
};

/// Draws the current page of the menu, and carries out a waiting click.
void DoMenu(Scene& scene, MenuMemory& memory);

/// Draws `menuMessage`, and empties it after ten seconds.
void glMenuMessage(Scene& scene, MenuMemory& memory);

/// A text in the colour of a menu line: green while it is `pointedAt`.
void glMenuItem(Painter& paint, std::string_view text, Point start, double size, bool pointedAt,
                bool shadow = true);

/// The translucent, bevelled ground of a menu. Its corner lines take the width in force.
void drawMenuPanel(Painter& paint, const Rect& panel);

}  // namespace zar
