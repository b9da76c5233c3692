#include "zar/standby/small_speed_tape.h"

#include <cmath>

#include "zar/base/number_text.h"
#include "zar/draw/painter.h"

namespace zar {

void drawSmallSpeedScale(Painter& paint, double ias, int minIAS, void (Painter::*colour)()) {
    (paint.*colour)();
    {
        // The ticks end at 200 kt, so from 100 kt on they are used round and round.
        const auto scrolled = paint.translated({0, ias < 100 ? -ias : -std::fmod(ias, 100) - 60});
        paint.call(List::ClassicSpeedTicks);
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
