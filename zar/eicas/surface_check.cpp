#include "zar/eicas/surface_check.h"

#include <algorithm>
#include <cmath>

#include "zar/base/clock.h"
#include "zar/base/text.h"
#include "zar/eicas/engine_pages.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

// Seconds
constexpr double kShownAfter = 5;
constexpr double kAtRestUntil = 7;
constexpr double kResultShownFor = 10;

constexpr double kClearMovement = 2000;  ///< Of a control's 16384 each way.

constexpr double kLeft = -130;
constexpr double kTextSize = 12;

constexpr std::array<std::string_view, ControlTest::kControls> kRowTexts{
    "ELEVATOR  ...........", "AILERON   ...........", "RUDDER    ..........."};

constexpr double rowY(std::size_t row) { return 58 - 12 * static_cast<double>(row); }

/// The file's name with the folder that holds it.
std::string_view endOfPath(std::string_view path) {
    const std::size_t last = path.rfind('\\');
    if (last == 0 || last == std::string_view::npos) return path;
    const std::size_t before = path.rfind('\\', last - 1);
    return before == std::string_view::npos ? path : path.substr(before);
}

void drawPanel(Painter& paint) {
    constexpr Rect kPanel = Rect::between({-150, 100}, {120, -70});
    const Scope translucent = paint.blended();
    paint.plainColour({0, 0, 0, 0.3});
    paint.fillRect(kPanel);
    paint.glWhite();
    paint.rawLineWidth(1);
    paint.glBoxWH(kPanel);
    paint.glGreen();
    paint.glText("CONTROL SURFACE TEST", {kLeft, 80}, kTextSize);
}

void drawFlightModelCheck(Painter& paint, std::string_view craftPath) {
    paint.glGreen();
    paint.glText("X PLANE", {kLeft, -10}, kTextSize);
    if (contains(craftPath, "7377QV.ACF") || contains(craftPath, "737KDW.ACF")) {
        return paint.glText("FLIGHT MODEL FILE OK", {kLeft, -30}, kTextSize);
    }
    paint.glRed();
    paint.glText("WARNING FLIGHT MODEL FILE UNKNOWN", {kLeft, -30}, kTextSize);
    paint.glText(join(" ", endOfPath(craftPath)), {kLeft, -40}, kTextSize);
}

}  // namespace

bool ControlTest::update(const Cockpit& cockpit, double now) {
    over_ = over_ || !cockpit.settings.doCst || cockpit.link.standAloneMode ||
            cockpit.display.lowerEicasPage == kStatusEnginePage ||
            completedAt_.expired(kResultShownFor, now);
    if (over_) return false;

    if (!startedAt_.isSet()) startedAt_.set(now);
    if (!startedAt_.expired(kShownAfter, now) || !cockpit.flight.onGround()) return false;
    if (!complete()) watchControls(cockpit, now);
    return true;
}

void ControlTest::watchControls(const Cockpit& cockpit, double now) {
    const SimSystemsData& systems = cockpit.systems;
    const std::array inputs{systems.elevator(), systems.aileron(), systems.rudderInput};
    if (!certBaseline_ || startedAt_.within(kAtRestUntil, now)) certBaseline_ = inputs;

    for (std::size_t i = 0; i < kControls; ++i) {
        if (std::abs(inputs[i] - (*certBaseline_)[i]) > kClearMovement) moved_[i] = true;
    }
    if (std::ranges::count(moved_, false) == 0) completedAt_.set(now);
}

void crtCertTest(Scene& scene, ControlTest& test) {
    if (!test.update(scene.cockpit, scene.clock.now())) return;
    // For the rest of the frame; the data cycle reads the word again.
    double& trim = scene.cockpit.systems.simOut14;
    trim = std::min(trim, kRawFullScale);

    Painter& paint = scene.paint;
    drawPanel(paint);
    test.complete() ? paint.glGreen() : paint.glWhite();
    for (std::size_t row = 0; row < kRowTexts.size(); ++row) {
        paint.glText(kRowTexts[row], {kLeft, rowY(row)}, kTextSize);
        paint.glText(test.moved(row) ? "OK" : "MOVE CTRL", {30, rowY(row)}, kTextSize);
    }
    if (test.complete()) paint.glText("TEST COMPLETE", {kLeft, rowY(4)}, kTextSize);
    if (scene.cockpit.link.simFlag100) drawFlightModelCheck(paint, scene.cockpit.link.craftPath);
}

}  // namespace zar
