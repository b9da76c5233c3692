#include "zar/standby/standby_dials.h"

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/draw/overlays.h"
#include "zar/link/sim_link.h"
#include "zar/primary/attitude_sphere.h"
#include "zar/primary/classic_speed_scale.h"
#include "zar/standby/attitude_ball.h"
#include "zar/standby/drums.h"
#include "zar/standby/rmi.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

/// From the centre of the altimeter's dial to the origin of its counter.
constexpr Point kToCounter{-38, -33};
constexpr Mount kAltimeterInCombined{{0, 35}, 0.65};
/// A hair below 1013 / 29.92: 14.96 in shows 506.
constexpr double kHectopascalsPerInchStandby = 33.85695187;

struct PressureWindow {
    Point hectopascalCaption, inchCaption;
    std::string_view inchUnit;
    double captionSize;
    Point hectopascals, inches;
    double size;
};
constexpr PressureWindow kCompactWindow{{-42, 35}, {22, 35}, "IN", 14, {-44, 20}, {14, 20}, 16};
constexpr PressureWindow kWideWindow{{-126, -44}, {102, -44}, "IN HG", 16,
                                     {-134, -65}, {98, -65},  20};

void drawElectronicHorizon(Painter& paint, const Cockpit& cockpit) {
    const Settings& settings = cockpit.settings;
    drawBall(paint, cockpit.flight, {List::StandbyHorizon}, settings.fdAlignCenter ? 3 : 0);
    drawBankPointer(paint, cockpit.flight.bank);
    if (settings.standbyHorizonCorners) paint.call(List::StandbyHorizonMask);
    if (settings.fdCross) {
        paint.call(List::AircraftSymbolFill);
        paint.call(List::AircraftSymbolOutline);
    } else {
        paint.call(cockpit.aircraft.is747 ? List::DeltaAircraftSymbol : List::SplitAircraftSymbol);
    }
}

void drawAltimeterFace(Scene& scene, double stbyBaroInHg, const AltitudeDrumStyle& drum,
                       const PressureWindow& window) {
    Painter& paint = scene.paint;
    const double altitude = standbyAltitude(scene.cockpit, stbyBaroInHg);
    {
        const auto counter = paint.translated(kToCounter);
        paint.glWhite();
        drawAltitudeDrum(paint, altitude, drum);
        paint.glDefaultColor();
        paint.fillRect({-25, -40}, {100, -12});
        paint.fillRect({-25, 40}, {100, 15});
    }
    paint.glWhite();
    paint.call(List::StandbyAltimeterDial);
    paint.glBox({-25, -45}, {25, -18});

    const PressureSetting setting = standbySetting(scene.cockpit, stbyBaroInHg);
    paint.glBlue();
    paint.glText("HPA", window.hectopascalCaption, window.captionSize);
    paint.glText(window.inchUnit, window.inchCaption, window.captionSize);
    paint.glWhite();
    paint.glText(setting.hectopascals(kHectopascalsPerInchStandby), window.hectopascals,
                 window.size);
    paint.glText(setting.inches(), window.inches, window.size);
    drawNeedle(paint, List::StandbyNeedle, turnAngle(altitude, 1000));
}

void drawAirspeedFace(Painter& paint, SimFlightData& flight) {
    {
        const auto counter = paint.translated({-19, 29});
        paint.glWhite();
        drawSpeedDrum(paint, flight.ias, {.tenths = Tenths::Rounded});
        paint.glDefaultColor();
        paint.fillRect({-25, -50}, {100, -11});
        paint.fillRect({-25, 50}, {100, 14});
    }
    paint.glWhite();
    paint.call(List::StandbyNeedleHub);
    paint.call(List::StandbyAirspeedDial);
    drawNeedle(paint, List::StandbyNeedle, standbySpeedAngle(flight.ias, flight.rawIas));
    paint.glBox({-25, 43}, {25, 18});
}

void drawMovingSpeedScale(Painter& paint, double ias) {
    constexpr double kUnitsPerKnot = 1.5;
    const double mark = 20 * std::floor(ias / 20);
    const auto scrolled = paint.translated({kUnitsPerKnot * (mark - ias), 0});
    double knots = mark - 20;
    for (const int x : {-39, -10, 20, 49}) {
        paint.glText(plainText(knots), {x, -55}, 14);
        knots += 20;
    }
    for (int above = -30; above <= 50; above += 2) {
        const double top = above % 20 == 0 ? -60 : above % 10 == 0 ? -62 : -63;
        paint.glLine({kUnitsPerKnot * above, -65}, {kUnitsPerKnot * above, top});
    }
}

/// The lower part of the combined instrument, and the rim of its case.
void drawSpeedSector(Painter& paint, double ias) {
    paint.glWhite();
    paint.glLine({-93, -30}, {93, -30});
    paint.glTriangle({0, -70}, {4, -89}, {-4, -89});
    paint.glText("IAS", {-28, -82}, 14);
    drawMovingSpeedScale(paint, ias);

    paint.glDefaultColor();
    paint.fillRect({-80, -70}, {-50, -40});
    paint.fillRect({50, -70}, {80, -40});
    paint.glBlue();
    paint.glText("KNOTS", {10, -80}, 10);
    paint.myglColor5f(Colour::grey(0.2));
    paint.glCircle({}, 100);
}

void drawPlainHorizon(Painter& paint, const Cockpit& cockpit) {
    const bool corners = cockpit.settings.standbyHorizonCorners;
    drawBankPointer(paint, cockpit.flight.bank);
    if (corners) paint.call(List::StandbyHorizonMask);
    paint.call(List::AircraftSymbolFill);
    if (!corners) paint.call(List::SkyAndGroundMask);
    paint.glWhite();
    paint.scissorreset();
}

}  // namespace

double standbyAltitude(const Cockpit& cockpit, double stbyBaroInHg) {
    constexpr double kFeetPerInch = 300 / 0.2992;
    if (stbyBaroInHg == 0) return cockpit.flight.altitude;
    return cockpit.flight.altitude + (stbyBaroInHg - cockpit.nav.baroInHg) * kFeetPerInch;
}

double standbySpeedAngle(double ias, double rawIas) {
    if (ias > 80) return calc767spd(ias);
    return rawIas > 30 && rawIas <= 80 ? (ias - 30) / 2 : 0;
}

Point standbyCentre(const Cockpit& cockpit, int element) {
    constexpr int kDropBelowHorizon[] = {0, 210, 410, 510, 530};
    const StandbyPlacement& place = cockpit.layout.standbyOf(element);
    const int* drop = elementAt(kDropBelowHorizon, element - elStandbyHorizon);
    return Point{place.standbyX, place.standbyY} - Point{0, drop ? *drop : 0};
}

Mount standbyMount(Cockpit& cockpit, int element) {
    StandbyPlacement& place = cockpit.layout.standbyOf(element);
    const bool isDial = element == elStandbyAltimeter || element == elStandbySpeed;
    if (isDial && place.zoomBelowATenth()) place.standbyZoom = 1;
    return {standbyCentre(cockpit, element), place.standbyZoom};
}

void crtStbyHorizon(Scene& scene, SphereMemory& sphere, const Mount& mount, bool analog) {
    Painter& paint = scene.paint;
    if (!analog && !standbyPowered(scene.cockpit)) {
        // Dark, but it leaves what a lit one leaves for the instruments below it.
        paint.scissorreset();
        return paint.glWhite();
    }

    const auto placed = mounted(paint, mount);
    clipHere(paint, kAttitudeWindow);
    if (analog) {
        CoolHorizon(scene, sphere);
        veilDisc(scene, 110);
    } else {
        drawElectronicHorizon(paint, scene.cockpit);
    }
    paint.scissorreset();
    drawSelectionRing(scene, elStandbyHorizon);
    paint.glWhite();
}

void crtStbyAltimeter(Scene& scene, const Mount& mount, double stbyBaroInHg, double zoomAsFound) {
    // Saved arrangements rely on this zoom acting twice, and about the counter's origin. The first
    // comes before a zoom too small to see is mended, so on that frame the dial is drawn small.
    const auto zoomed = scene.paint.translated(kToCounter).scaled(zoomAsFound);
    const auto placed = mounted(scene.paint, mount).translated(-kToCounter);
    drawAltimeterFace(scene, stbyBaroInHg, kStandbyDrum, kCompactWindow);
    veilDisc(scene);
    EffectInstrRound(scene, {}, 2.7);
}

void crtStbySpeed(Scene& scene, const Mount& mount) {
    const auto placed = mounted(scene.paint, mount);
    drawSelectionRing(scene, elStandbySpeed);
    drawAirspeedFace(scene.paint, scene.cockpit.flight);
    veilDisc(scene);
    EffectInstrRound(scene, {}, 2.8);
}

void crtStbySpdAlt(Scene& scene, const Mount& mount, double stbyBaroInHg) {
    Painter& paint = scene.paint;
    const auto placed = mounted(paint, mount);
    drawSelectionRing(scene, elStandbyAltimeter);
    paint.Mygllinewidth(2);
    paint.glDefaultColor();
    paint.glCircleFill({}, 100);
    drawSpeedSector(paint, scene.cockpit.flight.ias);

    const auto reduced = mounted(paint, kAltimeterInCombined);
    drawAltimeterFace(scene, stbyBaroInHg, kCombinedDrum, kWideWindow);
    veilDisc(scene, 155, {0, -50});
    EffectInstrRound(scene, {0, -50}, 4.2);
}

void crtStbyIntegrated(Scene& scene, Point offset) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    if (!standbyPowered(cockpit)) return;
    const bool combined = cockpit.settings.standbySpdAltRMI;
    const Point across{offset.x, 0};

    const auto placed = paint.translated(offset + standbyMount(cockpit, elStandbyHorizon).centre);
    paint.Mygllinewidth(1);
    clipHere(paint, kAttitudeWindow);
    drawBall(paint, cockpit.flight, {List::SkyAndGround});
    paint.translate(across);
    drawPlainHorizon(paint, cockpit);

    paint.translate(across);
    {
        const auto second = mounted(paint, standbyMount(cockpit, elStandbyAltimeter));
        if (combined) drawSpeedSector(paint, cockpit.flight.ias);
        const auto reduced = mounted(paint, combined ? kAltimeterInCombined : Mount{});
        drawAltimeterFace(scene, scene.link.fsStbyGauges(), kCombinedDrum,
                          combined ? kWideWindow : kCompactWindow);
    }
    const auto third = mounted(paint, standbyMount(cockpit, elStandbySpeed));
    combined ? drawPlainRmi(paint, cockpit) : drawAirspeedFace(paint, cockpit.flight);
}

}  // namespace zar
