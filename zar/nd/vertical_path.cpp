#include "zar/nd/vertical_path.h"

#include "zar/artwork/builders.h"
#include "zar/base/number_text.h"
#include "zar/base/smoothing.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr int kPathIndicatorOn = 0x100;
constexpr int kHighestPathMode = 9997;
constexpr double kFullScaleFeet = 400;
constexpr double kHalfHeight = 40;

}  // namespace

double pathError(int cduPath) {
    if (cduPath > 20000) return -10.0 * (cduPath - 20000);
    if (cduPath > 10000) return 10.0 * (cduPath - 10000);
    return cduPath - 2000.0;
}

void drawVerticalPath(Scene& scene, double& vnavPointerSmoothed) {
    const SimAutopilotData& autopilot = scene.cockpit.autopilot;
    if (!hasAny(autopilot.cduExtrasFlags, kPathIndicatorOn) || autopilot.cduPath == 0) return;

    const double error = autopilot.cduMode3 > kHighestPathMode ? 0 : pathError(autopilot.cduPath);
    const double target = limited(error / kFullScaleFeet, 1) * kHalfHeight;
    vnavPointerSmoothed = eased(vnavPointerSmoothed, target, 6);

    Painter& paint = scene.paint;
    const auto placed = paint.translated({150, kHalfHeight});
    selectWhite(paint, 2);
    paint.strip({{-4, kHalfHeight}, {0, kHalfHeight}, {0, -kHalfHeight}, {-4, -kHalfHeight}});
    paint.glLine({-7, 0}, {0, 0});

    const double y = vnavPointerSmoothed;
    paint.glMagenta();
    paint.loop({{1, y}, {5, y + 3}, {9, y}, {5, y - 3}});
    if (std::abs(error) > kFullScaleFeet) {
        paint.glText(numberText(limited(std::abs(error), 9999)), {7, error > 0 ? 35 : -45}, 12);
    }
}

}  // namespace zar
