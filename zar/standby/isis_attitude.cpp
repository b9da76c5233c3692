#include "zar/standby/isis_attitude.h"

#include "zar/artwork/builders.h"
#include "zar/base/number_text.h"
#include "zar/base/smoothing.h"
#include "zar/primary/receiver.h"
#include "zar/standby/dial.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kUnitsPerDegree = 2.5;
constexpr double kSwingSeconds = 3;
constexpr double kSwingDegrees = 10;

Colour skyColour(const Settings& settings) {
    if (settings.skyRGB != 0) return Colour::packed(settings.skyRGB);
    return settings.skyLight ? Colour{0, 0.6, 0.8} : Colour{0, 0, 1};
}

Colour groundColour(const Settings& settings) {
    if (settings.horRGB != 0) return Colour::packed(settings.horRGB);
    if (settings.horizon == HorizonColour::Red) return {0.6, 0.2, 0.2};
    return settings.horizon == HorizonColour::Brown ? Colour{0.6, 0.4, 0} : Colour{0.3, 0.6, 0};
}

void drawLadder(Painter& paint) {
    paint.glDWhite();
    for (int degrees = -40; degrees <= 40; degrees += 10) {
        if (degrees == 0) continue;
        for (const int side : kBothSides) {
            paint.glTextCenter(plainText(std::abs(degrees)), {33 * side, kUnitsPerDegree * degrees},
                               10);
        }
    }
    paint.Mygllinewidth(3);
    for (int line = -16; line <= 16; ++line) {
        const double reach = line == 0 ? 200 : line % 4 == 0 ? 22 : line % 2 == 0 ? 11 : 5;
        const double y = kUnitsPerDegree * 2.5 * line;
        paint.glLine({-reach, y}, {reach, y});
    }
}

void drawHorizon(Painter& paint, const Settings& settings, const ShownAttitude& attitude) {
    const auto frame = paint.clipFrame();
    const auto moved =
        paint.rotated(attitude.roll).translated({0, -kUnitsPerDegree * attitude.pitch});
    paint.ScissorSet({-70, -70, 140, 140});
    paint.plainColour(skyColour(settings));
    paint.fillRect({-200, 0}, {200, 200});
    paint.plainColour(groundColour(settings));
    paint.fillRect({-200, 0}, {200, -200});
    paint.ScissorSet({-70, -60, 140, 100});
    drawLadder(paint);
    paint.scissorreset();
}

void drawBankScale(Painter& paint, double roll) {
    constexpr Point kIndex[] = {{0, 60}, {-5, 67}, {5, 67}};
    paint.glDWhite();
    paint.Mygllinewidth(3);
    paint.glArc({}, 60, 315, 405);
    drawTicks(paint, {-45, 45}, 60, 65);
    drawTicks(paint, {-20, -10, 10, 20}, 60, 63);
    paint.polygon(kIndex);
    for (const int side : kBothSides) {
        const auto turned = paint.rotated(30 * side);
        paint.loop(kIndex);
    }
    const auto turned = paint.rotated(roll);
    paint.polygon({{0, 60}, {-5, 53}, {5, 53}});
}

void drawAircraftSymbol(Painter& paint) {
    const auto drawShape = [&paint](Points corners) {
        paint.glDefaultColor();
        paint.polygon(corners);
        paint.glDWhite();
        paint.loop(corners);
    };
    paint.Mygllinewidth(2);
    drawShape(Rect::around({}, 4, 4).corners());
    for (const int side : kBothSides) {
        const auto mirrored = paint.scaled(side, 1);
        drawShape({{20, 2}, {20, -8}, {24, -8}, {24, -2}, {40, -2}, {40, 2}});
    }
}

/// Until one of its buttons has been pressed, the instrument finds the approach by itself.
bool approachShown(const Cockpit& cockpit) {
    const DisplayState& display = cockpit.display;
    if (display.isisAppMode == kIsisButtonOn) return true;
    return display.isisAppMode == 0 && display.isisBaroUnit == 0 &&
           cockpit.flight.radioAlt < 8000 && cockpit.nav.nav1().isLocaliser();
}

void drawDeviationScale(Painter& paint, double diamond) {
    paint.glDefaultColor();
    paint.fillRect({42, -35}, {48, 35});
    paint.glMagenta();
    paint.outlinedPolygon({{42.5, diamond}, {45, diamond + 4}, {47.5, diamond}, {45, diamond - 4}});
    paint.glDWhite();
    paint.glBox({42, -0.2}, {48, 0.2});
    selectWhite(paint, 2);
    for (const int y : {-30, -10, 10, 30}) paint.glCircle({45, y}, 2);
}

}  // namespace

ShownAttitude IsisAttitudeReset::update(Cockpit& cockpit, double now) {
    bool& running = cockpit.display.isisAttReset;
    if (!running) {
        isisResetStart_.clear();
        return {cockpit.flight.bank, cockpit.flight.pitch};
    }
    if (!isisResetStart_.isSet()) {
        isisResetStart_.set(now);
        return shown_;
    }

    const double seconds = isisResetStart_.age(now);
    const double swing = seconds <= kSwingSeconds ? kSwingDegrees : -kSwingDegrees;
    const bool settling = seconds > 2 * kSwingSeconds;
    if (settling && std::abs(shown_.roll) < 0.1) running = false;
    shown_.roll = eased(shown_.roll, settling ? 0 : swing, 15);
    shown_.pitch = eased(shown_.pitch, settling ? cockpit.flight.pitch : swing, 15);
    // Once it has ended, the live attitude shows at once.
    if (!running) return {cockpit.flight.bank, cockpit.flight.pitch};
    return shown_;
}

void drawIsisAttitude(Painter& paint, const Cockpit& cockpit, const ShownAttitude& attitude) {
    drawHorizon(paint, cockpit.settings, attitude);
    drawBankScale(paint, attitude.roll);
    drawAircraftSymbol(paint);
}

void drawIsisApproach(Painter& paint, const Cockpit& cockpit) {
    if (!approachShown(cockpit)) return;
    paint.glMagenta();
    paint.glText("APP", {-27, 71}, 14);

    const int needles = cockpit.nav.nav1Deviation;
    const auto enlarged = paint.scaled(1.4);
    {
        const auto inset = paint.translated({-12, 0});
        drawDeviationScale(paint, -33.0 * glideslopeNeedle(needles) / 128);
    }
    const auto alongBottom = paint.rotated(-90);
    drawDeviationScale(paint, 31.0 * localiserNeedle(needles) / 128);
}

}  // namespace zar
