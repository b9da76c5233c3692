#include "zar/frame/frame_time_indicator.h"

#include "zar/base/angles.h"
#include "zar/base/clock.h"
#include "zar/base/number_text.h"

namespace zar {

void FrameTimeIndicator::draw(Scene& scene) {
    constexpr double kOrbit = 80;
    constexpr double kDegreesPerMillisecond = 0.01;
    Painter& paint = scene.paint;

    const std::int64_t now = scene.clock.milliseconds();
    const auto interval = static_cast<double>(now - lastFrame_.value_or(now));
    lastFrame_ = now;
    angle_ = FixAngle(angle_ + interval * kDegreesPerMillisecond);

    const Rect window = paint.window();
    const auto placed = paint.translated({0, -kOrbit * window.width / window.height}, -350);
    paint.scissorreset();
    paint.glWhite();
    paint.rawLineWidth(1);
    paint.glCircle(Point{MyCos(angle_), MySin(angle_)} * kOrbit, 10);
    paint.glText(plainText(-interval), {0, interval}, 12);
}

}  // namespace zar
