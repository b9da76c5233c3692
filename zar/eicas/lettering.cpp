#include "zar/eicas/lettering.h"

#include "zar/base/number_text.h"
#include "zar/base/text.h"
#include "zar/state/cockpit.h"

namespace zar {

void drawEicasLabels(Painter& paint, Several<EicasLabel> labels) {
    for (const auto& [text, start, size] : labels) paint.glText(text, start, size);
}

void drawSpoolLabel(Painter& paint, std::string_view spool, Point start, double indexSize) {
    paint.glText("N", start, 10);
    paint.glText(spool, start + Point{6, -4}, indexSize);
}

void selectLabelColour(Scene& scene) {
    if (scene.cockpit.aircraft.non737Type) return scene.paint.glBlue();
    scene.paint.glLightBlue();
}

std::string_view fuelFlowLabel(const Cockpit& cockpit) {
    return cockpit.display.fuelUsedShown ? "FU" : "FF";
}

std::string wholeReadout(double value, std::string_view pattern) {
    std::string digits = formatNumber(value, trimmedLeft(pattern));
    return digits.size() > pattern.size() ? digits : PadFormat(value, pattern);
}

void drawEngineReadout(Scene& scene, double value, std::string_view pattern, Point start,
                       double size) {
    constexpr double kDigitWidth = 0.45;
    const std::string text = wholeReadout(value, pattern);
    const auto extraDigits = static_cast<double>(text.size() - pattern.size());
    const double overhang = extraDigits * kDigitWidth * size * scene.cockpit.settings.fontFactor;
    scene.paint.glText(text, start - Point{overhang, 0}, size);
}

void drawPaddedReadout(Painter& paint, double value, std::string_view pattern, Point start,
                       double size) {
    paint.glText(PadFormat(value, pattern), start, size);
}

}  // namespace zar
