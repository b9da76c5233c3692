// The vertical speed indicators of the two classic panels. Their rings have a radius of 28.

#include "zar/artwork/builders.h"
#include "zar/base/rounding.h"
#include "zar/draw/overlays.h"
#include "zar/standby/panel_737.h"
#include "zar/standby/panel_767.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kLevel = -90;  // compass angle
constexpr double kNeedleScale = 0.3;

struct Numeral {
    std::string_view text;
    double deflection;
};
constexpr Numeral kNumerals[] = {{".5", 32}, {"1", 64}, {"2", 106.1}, {"4", 146.5}};
constexpr Numeral kThree{"3", 129.5};

double climbDeflection(double rate) {
    constexpr double kAt1000 = 1000 / 15.5;
    if (rate <= 1000) return rate / 15.5;
    if (rate <= 2000) return kAt1000 + (rate <= 1500 ? 65 : 60) * std::log(rate / 1000);
    if (rate <= 3000) return 106.1 + (rate - 2000) / 45;
    if (rate <= 4000) return 106.1 + 1000.0 / 45 + (rate - 3000) / 55;
    return 146.5 + (rate - 4000) / 75;
}

double needleAngle(double feetPerMinute) { return kLevel + verticalSpeedDeflection(feetPerMinute); }

void drawGraduations(Painter& paint, double radius, double longTick) {
    for (int rate = -6000; rate <= 6000; rate += 100) {
        const bool fine = std::abs(rate) <= 1000;
        if (!fine && rate % 500 != 0) continue;
        const bool major = rate % (fine ? 500 : 1000) == 0;
        paint.glArcLine({}, radius, needleAngle(rate), major ? longTick : longTick / 2);
    }
}

void drawNumeral(Painter& paint, const Numeral& numeral, double radius) {
    for (const int side : kBothSides) {
        paint.glTextCenter(numeral.text, compassPoint(radius, kLevel + side * numeral.deflection),
                           6);
    }
}

void drawNumerals(Painter& paint, double radius, double radiusOfSix) {
    paint.glTextCenter("0", {-radius, 0}, 6);
    for (const Numeral& numeral : kNumerals) drawNumeral(paint, numeral, radius);
    paint.glTextCenter("6", {radiusOfSix, 0}, 6);
}

}  // namespace

double verticalSpeedDeflection(double feetPerMinute) {
    return sign(feetPerMinute) * limited(climbDeflection(std::abs(feetPerMinute)), 0, 180);
}

void crt767VSI(Scene& scene, const Mount& mount) {
    Painter& paint = scene.paint;
    recordCentre(scene.cockpit, elVSI767, mount.centre);

    const auto placed = mounted(paint, mount);
    drawBezel(scene, 1, {}, 1.3);
    paint.glBlue();
    paint.glTextCenter("VERTICAL", {0, 12}, 6);
    paint.glTextCenter("SPEED", {0, 5.5}, 6);
    paint.glTextCenter("1000 FPM", {0, -8.6}, 6);
    selectWhite(paint, 1);
    paint.glCircle({}, 28);
    paint.glCircle({}, 28.5);
    drawGraduations(paint, 28, 6);
    drawNumerals(paint, 37, 37);
    drawNumeral(paint, kThree, 37);

    EffectInstrRound76(scene, {}, 1.2);
    drawSelectionRing(scene, elVSI767, 40, RingStyle::Green);
    paint.glWhite();
    drawNeedle(paint, List::StandbyNeedle, needleAngle(scene.cockpit.flight.vs), kNeedleScale);
    paint.glCircleFill({}, 2);
}

void crt737VSI(Scene& scene, const Mount& mount) {
    Painter& paint = scene.paint;
    const auto placed = mounted(paint, mount);
    selectWhite(paint, 2);
    paint.glCircle({}, 28);
    paint.glLine({}, {-18, 0});
    drawGraduations(paint, 23, 4);
    drawNumerals(paint, 20, 25);
    paint.plainColour(Colour::grey(0.7));
    paint.glCircle({}, 1.53);
    drawNeedle(paint, List::VerticalSpeed737Needle, needleAngle(scene.cockpit.flight.vs),
               kNeedleScale);
}

}  // namespace zar
