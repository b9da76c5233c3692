#include "zar/frame/frame_time_indicator.h"

#include <cmath>
#include <utility>

#include "zar/base/angles.h"
#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/draw/overlays.h"

namespace zar {

void FrameTimeIndicator::draw(Scene& scene) {
    constexpr double kOrbit = 80;
    constexpr double kDegreesPerMillisecond = 0.01;
    Painter& paint = scene.paint;

    // The ring advances by the frame before's interval; the text shows this frame's.
    if (previous_ != 0 && latest_ != 0) {
        angle_ = FixAngle(angle_ + std::abs(static_cast<double>(previous_ - latest_)) *
                                       kDegreesPerMillisecond);
    }
    previous_ = std::exchange(latest_, scene.clock.milliseconds());
    const auto interval = static_cast<double>(latest_ - previous_);

    const auto placed = paint.translated({0, -kOrbit * windowShape(scene)}, -350);
    paint.scissorreset();
    paint.glWhite();
    paint.rawLineWidth(1);
    paint.glCircle(Point{MyCos(angle_), MySin(angle_)} * kOrbit, 10);
    paint.glText(plainText(-interval), {0, std::abs(interval)}, 12);
}

}  // namespace zar
