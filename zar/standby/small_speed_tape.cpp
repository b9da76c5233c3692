#include "zar/standby/small_speed_tape.h"

#include <algorithm>
#include <cmath>

#include "zar/base/number_text.h"
#include "zar/draw/painter.h"

namespace zar {
namespace {

/// The stored ticks begin at `minIAS` and end at 200 kt. Used round and round every 100 kt they
/// would leave the foot of the tape bare under a raised `minIAS` (at 105 kt with `minIAS` 60, no
/// tick from 60 to 90 kt) and its head bare short of each hundred (no 250 at 195 kt). So from
/// 100 kt on each tick in reach is drawn where its speed stands, the same line as the stored one.
void drawFastTicks(Painter& paint, double ias, int minIAS) {
    constexpr double kReach = 100;
    const int lowest = std::max(minIAS, 0) / 10 * 10;
    const int first = std::max(lowest, static_cast<int>(std::ceil((ias - kReach) / 10)) * 10);
    paint.Mygllinewidth(1.2);
    for (int knots = first; knots <= ias + kReach; knots += 10) {
        paint.glLine({-30, knots - ias}, {-35, knots - ias});
    }
}

}  // namespace

void drawSmallSpeedScale(Painter& paint, double ias, int minIAS, void (Painter::*colour)()) {
    (paint.*colour)();
    if (ias < 100) {
        const auto scrolled = paint.translated({0, -ias});
        paint.call(List::ClassicSpeedTicks);
    } else {
        drawFastTicks(paint, ias, minIAS);
    }
    (paint.*colour)();
    for (int step = -4; step <= 4; ++step) {
        const double knots = 20 * (std::floor(ias / 20) + step);
        const double base = knots - ias - 2.5;
        if (knots >= 100) {
            paint.glText(PadFormat(knots, "000"), {-48, base}, 8);
        } else if (knots >= 0 && knots > minIAS) {
            paint.glText(PadFormat(knots, "00"), {-42, base}, 8);
        }
    }
}

void drawSmallSpeedBox(Painter& paint, double tipX, void (Painter::*colour)()) {
    paint.glDefaultColor();
    paint.fillRect({-50, 93}, {-35, 107});
    (paint.*colour)();
    paint.loop(
        {{-50, 93}, {-36.5, 93}, {-36.5, 98}, {tipX, 100}, {-36.5, 102}, {-36.5, 107}, {-50, 107}});
}

}  // namespace zar
