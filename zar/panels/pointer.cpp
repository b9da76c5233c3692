#include "zar/panels/pointer.h"

#include <algorithm>
#include <cmath>

#include "zar/base/number_text.h"
#include "zar/base/text.h"
#include "zar/state/cockpit.h"

namespace zar {

Point underPixel(const Scene& scene, Point pixel, double distance) {
    const Rect window = scene.paint.window();
    const double side = std::max({window.width, window.height, 1.0});
    const double height = std::max(side * scene.cockpit.settings.stretchYAxis, 1.0);
    return Point{2 * pixel.x / side - 1, 2 * (window.height - pixel.y) / height - 1} * distance;
}

Point underPointer(const Scene& scene, Point shift, double depth) {
    const InputState& input = scene.cockpit.input;
    return underPixel(scene, {input.lastMouseX, input.lastMouseY}, std::abs(depth)) - shift;
}

bool hits(Point point, Point centre, Point reach) {
    return std::abs(point.x - centre.x) < reach.x && std::abs(point.y - centre.y) < reach.y;
}

void drawPointerCoordinates(Scene& scene) {
    constexpr double kDepth = -500;
    const InputState& input = scene.cockpit.input;
    Painter& paint = scene.paint;

    const auto placed = paint.translated(underPointer(scene, {}, kDepth), kDepth);
    paint.scissorreset();
    paint.glWhite();
    paint.glText(
        join(formatNumber(input.readoutX, "0.0"), " ", formatNumber(input.readoutY, "0.0")), {4, 4},
        12);
}

}  // namespace zar
