#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "zar/draw/scene.h"

namespace zar {

inline constexpr int kMenuLines = 60;

struct MenuLine {
    std::string text{};             ///< One that begins with ">" leads further.
    std::optional<bool> ticked{};   ///< The check box of a toggle.
    std::function<void()> click{};  ///< Without one, a click does nothing.
};

/// By line number: 1 to 22 are the left column. Entry 0 takes the clicks that hit no line.
using MenuPage = std::array<MenuLine, kMenuLines + 1>;

/// The page that `menuPage` names, as the settings stand now.
MenuPage currentMenuPage(Scene& scene);

}  // namespace zar
