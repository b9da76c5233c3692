#include "zar/standby/head_up_display.h"

#include "zar/artwork/builders.h"
#include "zar/base/angles.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/standby/drums.h"
#include "zar/standby/small_speed_tape.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kAxis = 13.5;  // halfway between the brackets
constexpr double kUnitsPerPitchDegree = 14.4;
constexpr double kUnitsPerHeadingDegree = 16;
constexpr double kFeetPerUnit = 4;
constexpr double kRadioScaleBelow = 2500;  // ft
constexpr Point kTopIndex[] = {{0, 54}, {-4, 61}, {4, 61}};

void drawBrackets(Painter& paint) {
    paint.glHUDGreen();
    paint.strip({{-190, 80}, {-156, 80}, {-156, -80}, {-190, -80}});
    paint.strip({{231, 80}, {183, 80}, {183, -80}, {231, -80}});
}

void drawHorizonLine(Painter& paint, double magHeading, bool north360) {
    paint.glLine({-300, 0}, {300, 0});
    for (int offset = -40; offset <= 60; offset += 5) {
        const double heading = 10 * std::floor(magHeading / 10) + offset;
        const double x = kUnitsPerHeadingDegree * (heading - magHeading);
        paint.glLine({x, 0}, {x, 4});
        if (offset % 10 != 0) continue;
        const int tens = intDiv(FixAngle(heading), 10);
        paint.glTextCenter(plainText(tens == 0 && north360 ? 36 : tens), {x, 9}, 12);
    }
    paint.loop({{0, 0}, {-4, 7}, {4, 7}});
}

/// Solid above the horizon and dashed below; the ends point to the horizon.
void drawPitchLadder(Painter& paint) {
    for (int degrees = -40; degrees <= 40; degrees += 5) {
        if (degrees == 0) continue;
        const double y = kUnitsPerPitchDegree * degrees;
        for (const int side : kBothSides) {
            const auto at = [&](double x) { return Point{x * side, y}; };
            paint.glTextCenter(plainText(degrees), at(68), 12);
            paint.glLine(at(55), at(55) - Point{0, 5 * sign(degrees)});
            if (degrees > 0) {
                paint.glLine(at(55), at(25));
            } else {
                paint.lines({at(55), at(45), at(40), at(35), at(30), at(25)});
            }
        }
    }
}

void drawAircraftSymbol(Painter& paint) {
    const auto placed = paint.translated({0, -4});
    paint.rawLineWidth(2);
    paint.glDefaultColor();
    paint.glQuad({9.5, 4}, {13.5, 0}, {13.5, 4.5}, {10, 8});
    paint.glQuad({17, 4}, {13.5, 0}, {13.5, 4.5}, {16.5, 8});
    paint.glQuad({16.5, 8}, {44, 8}, {44, 4}, {17, 4});
    paint.fillRect({-17, 4}, {10, 8});
    paint.glHUDGreen();
    paint.loop({{9.5, 4},
                {13.5, 0},
                {17, 4},
                {44, 4},
                {44, 8},
                {16.5, 8},
                {13.5, 4.5},
                {10, 8},
                {-17, 8},
                {-17, 4}});
}

void drawAttitude(Painter& paint, const SimFlightData& flight, bool north360) {
    paint.ScissorSet({-140, -85, 310, 300});
    const auto placed = paint.translated({0, 50});
    {
        const Point horizon{kAxis, -kUnitsPerPitchDegree * flight.pitch};
        const auto moved = paint.rotated(flight.bank).translated(horizon);
        paint.Mygllinewidth(2);
        drawHorizonLine(paint, flight.magHeading, north360);
        drawPitchLadder(paint);
    }
    drawAircraftSymbol(paint);
}

void drawAltitudeScale(Painter& paint, double feet, bool radio) {
    paint.ScissorSet({150, -80, 100, 160});
    const auto scrolled = paint.translated({183, radio ? -feet : -mod(feet, 1000) / kFeetPerUnit});
    if (radio) return paint.call(List::HudRadioAltitudeScale);
    paint.call(feet >= 1000 ? List::HudAltitudeScale : List::HudAltitudeScaleFromZero);
}

/// They stand left of the scale's own three digits.
void drawThousands(Painter& paint, double feet, double rawRadioAlt) {
    paint.ScissorSet({160, -80, 100, 160});
    paint.glHUDGreen();
    for (int step = -3; step <= 3; ++step) {
        const double mark = 200 * (std::floor(feet / 200) + step);
        const double y = nearest(mark - feet - 22) / kFeetPerUnit + 0.5;
        const std::string thousands = plainText(std::floor(mark / 1000));
        if (mark >= 10000) {
            paint.glText(thousands, {193, y}, 14);
        } else if (mark >= 1000 && rawRadioAlt > kRadioScaleBelow) {
            paint.glText(thousands, {201, y}, 14);
        }
    }
}

void drawAltitude(Painter& paint, const SimFlightData& flight) {
    const bool radio = flight.rawRadioAlt < kRadioScaleBelow;
    const double feet = radio ? flight.rawRadioAlt : flight.altitude;
    drawAltitudeScale(paint, feet, radio);
    drawThousands(paint, feet, flight.rawRadioAlt);

    const auto placed = paint.translated({181, 0});
    paint.glDefaultColor();
    paint.fillRect({10, -12}, {95, 12});
    paint.glHUDGreen();
    paint.loop({{50, -11.2},
                {12.4, -11.2},
                {12.4, -3.2},
                {8.4, 0},
                {12.4, 3.2},
                {12.4, 11.2},
                {50, 11.2}});
    paint.ScissorSet({150, -10, 100, 20});
    const auto counter = paint.scaled(0.8);
    drawAltitudeDrum(paint, feet, kHeadUpDrum);
}

void drawSpeed(Painter& paint, double& ias, int minIAS) {
    paint.ScissorSet({-200, -80, 100, 160});
    const auto tape = paint.scaled(1.4).translated({-82, 0});
    drawSmallSpeedScale(paint, ias, minIAS, &Painter::glHUDGreen);
    const auto box = paint.scaled(1.5).translated({11, -100});
    drawSmallSpeedBox(paint, -34, &Painter::glHUDGreen);
    paint.ScissorSet({-200, -14, 100, 28});
    const auto counter = paint.scaled(0.35).translated({-143, 284});
    drawSpeedDrum(paint, ias);
    paint.scissorreset();
}

void drawBankScale(Painter& paint, double bank) {
    const auto placed = paint.translated({kAxis, 110});
    paint.Mygllinewidth(2);
    paint.loop(kTopIndex);
    drawTicks(paint, {-30, -20, -10, 10, 20, 30}, 54, 60);
    const auto turned = paint.rotated(bank);
    paint.loop({{0, 54}, {-4, 47}, {4, 47}});
    paint.loop({{-4.15, 46.5}, {4.15, 46.5}, {8, 40}, {-8, 40}});
}

void drawHeadingRose(Painter& paint, double magHeading) {
    paint.ScissorSet({-140, -172, 310, 300});
    const auto placed = paint.translated({kAxis, -155});
    paint.loop(kTopIndex);
    drawTicks(paint, {-90, 90}, 54, 60);
    const auto turned = paint.scaled(0.36).rotated(magHeading);
    paint.call(List::HudHeadingCard);
    paint.scissorreset();
}

void drawReadouts(Painter& paint, const SimFlightData& flight) {
    paint.glHUDGreen();
    paint.glText("GS", {-124.7, -84.7}, 12);
    paint.glText(formatNumber(flight.groundSpeed, "000"), {-124.7, -94.7}, 12);
    paint.glText(formatNumber(100.0 * nearest(flight.vs / 100), "000"), {99, -99.8}, 17);
    paint.glText("VS", {146.4, -98.8}, 16);
    if (flight.mach >= 0.4) paint.glText(formatNumber(flight.mach, ".000"), {-193.5, -98.4}, 18);
}

}  // namespace

void crtHUD(Scene& scene, Point origin) {
    Painter& paint = scene.paint;
    SimFlightData& flight = scene.cockpit.flight;
    const Settings& settings = scene.cockpit.settings;

    const auto placed = paint.translated(origin);
    const auto clipFrame = paint.clipFrame();
    drawBrackets(paint);
    drawAttitude(paint, flight, settings.north360);
    drawAltitude(paint, flight);
    drawSpeed(paint, flight.ias, settings.minIAS);
    drawBankScale(paint, flight.bank);
    drawHeadingRose(paint, flight.magHeading);
    drawReadouts(paint, flight);
}

}  // namespace zar
