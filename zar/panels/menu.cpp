#include "zar/panels/menu.h"

#include <cmath>
#include <optional>
#include <utility>

#include "zar/base/clock.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/draw/overlays.h"
#include "zar/panels/menu_pages.h"
#include "zar/panels/pointer.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kDepth = -350;
constexpr double kDrop = 80;  ///< Of the menu's centre below the viewport's.
constexpr double kOpeningSeconds = 0.5;
constexpr double kMessageSeconds = 10;

constexpr std::size_t kRows = 22;  ///< Of the left column.
constexpr double kColumnDivide = -10;
constexpr double kCrossWidth = 2;  ///< Of the check boxes' crosses, in pixels.

constexpr Point startOf(std::size_t line) {
    const bool left = line <= kRows;
    return {left ? -170 : 10, 140 - 14 * static_cast<int>(left ? line : line - kRows)};
}

/// The two lowest lines on the left reach across, unless a text stands beside them.
bool reachesPointer(const MenuPage& page, std::size_t line, double x) {
    if (x < kColumnDivide) return line <= kRows;
    return line > kRows || (line >= kRows - 1 && page[line + kRows].text.empty());
}

/// 0 for none. Rows overlap, and the upper one wins.
std::size_t lineAt(const MenuPage& page, Point pointer) {
    for (std::size_t line = 1; line < page.size(); ++line) {
        const bool level = std::abs(pointer.y - 4 - startOf(line).y) < 10;
        if (level && reachesPointer(page, line, pointer.x)) return line;
    }
    return 0;
}

void drawShadow(Painter& paint, std::string_view text, Point start, double size) {
    paint.glDefaultColor();
    paint.glText(text, start + Point{1, -1}, size);
}

void glMenuText(Painter& paint, std::string_view text, Point start, double size) {
    drawShadow(paint, text, start, size);
    paint.plainColour({0.3, 0.3, 1});
    paint.glText(text, start, size);
}

void drawCheckBox(Painter& paint, Point textStart, bool ticked) {
    const Rect box = Rect{-8, 0.5, 6, 6} + textStart;
    const auto [lowLeft, lowRight, highRight, highLeft] = box.corners();
    paint.glBoxWH(box);
    paint.rawLineWidth(kCrossWidth);  // the line's text left the width of its outlines
    if (ticked) paint.lines({lowLeft, highRight, lowRight, highLeft});
}

/// The width that the texts and boxes leave; none when they set none. The menu's list is run once
/// as it is compiled and then called, and only the call is seen, so its corners take this width.
std::optional<double> widthLeftBy(const MenuPage& page, const Settings& settings) {
    const bool outlined = !settings.fontLineSmoothOff;
    std::optional<double> width;
    if (outlined) width = settings.smoothLineWidth;  // "EXIT" and the title
    for (std::size_t number = 1; number < page.size(); ++number) {
        const MenuLine& line = page[number];
        if (outlined && !trimmedRight(line.text).empty()) width = settings.smoothLineWidth;
        if (line.ticked && !line.text.empty()) width = kCrossWidth;
    }
    return width;
}

void drawLines(Painter& paint, const MenuPage& page, std::size_t selection) {
    for (std::size_t number = 1; number < page.size(); ++number) {
        const MenuLine& line = page[number];
        if (line.text.empty()) continue;
        glMenuItem(paint, capitals(line.text), startOf(number), 12, number == selection);
        if (line.ticked) drawCheckBox(paint, startOf(number), *line.ticked);
    }
}

}  // namespace

void glMenuItem(Painter& paint, std::string_view text, Point start, double size, bool pointedAt,
                bool shadow) {
    if (shadow) drawShadow(paint, text, start, size);
    if (text.starts_with('>')) {
        paint.plainColour({0.7, pointedAt ? 1 : 0.7, 0});
    } else {
        paint.plainColour(pointedAt ? Colour{0, 0.7, 0} : Colour{0.7, 0.7, 1});
    }
    paint.glText(text, start, size);
}

void drawMenuPanel(Painter& paint, const Rect& panel) {
    constexpr double kBevel = 5;
    const auto outer = panel.corners();
    const auto inner =
        Rect::around(panel.centre(), panel.width - 2 * kBevel, panel.height - 2 * kBevel).corners();
    const Scope translucent = paint.blended();

    paint.plainColour({0, 0, 0, 0.6});
    paint.fillRect(panel);
    paint.glLine(outer[1], inner[1]);
    paint.plainColour({1, 1, 1, 0.6});
    paint.glLine(outer[3], inner[3]);
    for (std::size_t side = 0; side < 4; ++side) {  // bottom, right, top, left
        const std::size_t next = (side + 1) % 4;
        paint.plainColour({1, 1, 1, side < 2 ? 0.1 : 0.4});
        paint.glQuad(outer[side], inner[side], inner[next], outer[next]);
    }
}

void DoMenu(Scene& scene, MenuMemory& memory) {
    Painter& paint = scene.paint;
    InputState& input = scene.cockpit.input;
    const Settings& settings = scene.cockpit.settings;
    memory.menuShadow = true;
    // No message is shown while the menu is open, so the same text raised later is a new one.
    memory.menuMessagePrev.clear();

    const Point centre{settings.menuX, settings.menuY - kDrop};
    const double depth = settings.menuZ + kDepth;
    const MenuPage page = currentMenuPage(scene);
    const Point pointer = underPointer(scene, centre, depth);
    input.readoutX = pointer.x;
    input.readoutY = pointer.y;
    const std::size_t selection = lineAt(page, pointer);
    const double grown = limited(input.menuOpenTime.age(scene.clock.now()) / kOpeningSeconds, 0, 1);

    const auto placed = paint.translated(centre, depth).scaled(grown);
    if (const auto width = widthLeftBy(page, settings)) paint.rawLineWidth(*width);
    drawMenuPanel(paint, {-200, -200, 400, 400});
    glMenuItem(paint, "EXIT", {150, 180}, 14, false);
    glMenuText(paint, input.menuPage.empty() ? "PROGRAM OPTIONS" : input.menuPage, {-60, 150}, 18);
    drawLines(paint, page, selection);

    if (std::exchange(input.menuClick, false) && page[selection].click) page[selection].click();
}

void glMenuMessage(Scene& scene, MenuMemory& memory) {
    Painter& paint = scene.paint;
    std::string& message = scene.cockpit.input.menuMessage;
    const auto length = static_cast<double>(message.size());

    const auto placed = paint.translated({0, -kDrop * windowShape(scene)}, kDepth);
    const Scope translucent = paint.blended();
    paint.plainColour({0.3, 0.3, 0.3, 0.4});
    paint.fillRect({-5 * length, 20}, {5 * length, -10});
    glMenuItem(paint, capitals(message), {-4 * length, 0}, 16, false, memory.menuShadow);

    const double now = scene.clock.now();
    if (message != memory.menuMessagePrev) {
        memory.menuMessageTime.set(now);
    } else if (memory.menuMessageTime.expired(kMessageSeconds, now)) {
        message.clear();
    }
    memory.menuMessagePrev = message;
}

}  // namespace zar
