#include "zar/artwork/builders.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/draw/palette.h"
#include "zar/primary/flight_director_cues.h"
#include "zar/primary/primary_memory.h"
#include "zar/primary/receiver.h"
#include "zar/standby/attitude_ball.h"
#include "zar/standby/drums.h"
#include "zar/standby/panel_767.h"
#include "zar/standby/small_speed_tape.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kTubeY = -160;

/// The readouts are laid out in the panel's units, round a horizon at its default place.
Placement inPanelUnits(Painter& paint) { return paint.scaled(1 / 0.45).translated({-29, -104}); }

void drawFrame(Scene& scene) {
    if (scene.cockpit.aircraft.steamGauges) return drawBezel(scene, 8, {}, 4.2);
    for (const int y : {47, -53, -83}) drawBezel(scene, 5, {-10, y}, 1.95);
    drawBezel(scene, 4, {-10, 127}, 1.95);
    drawBezel(scene, 6, {-10, -150}, 1.95);
}

/// A length of the inclinometer's tube, shaded to look round.
void drawRoundedBand(Painter& paint, double from, double to, const Colour& edge,
                     const Colour& middle) {
    for (const int side : kBothSides) {
        const double y = kTubeY + 5 * side;
        paint.shadedPolygon(
            {{{from, y}, edge}, {{to, y}, edge}, {{to, kTubeY}, middle}, {{from, kTubeY}, middle}});
    }
}

void drawTube(Painter& paint, const Colour& background) {
    paint.plainColour(Colour::grey(0.5));
    paint.fillRect(Rect::around({0, kTubeY}, 140, 10));
    for (const int end : kBothSides) drawRoundedBand(paint, 50 * end, 70 * end, background, kWhite);
}

void drawSlipBall(Painter& paint, double x, const Colour& background) {
    const Point centre{x, kTubeY};
    std::vector<ShadedPoint> fan{{centre, Colour::grey(0.7)}};
    for (const double angle : steps(0, 360, 10)) {
        fan.push_back({centre + compassPoint(4.5, angle), background});
    }
    paint.shadedPolygon(fan);
}

void drawTubeGlass(Painter& paint) {
    const auto translucent = paint.blended();
    drawRoundedBand(paint, -50, 50, {0.2, 0.2, 0.2, 0.3}, {0.5, 0.5, 0.5, 0.3});
    paint.plainColour(Colour::grey(0.3));
    paint.glBoxWH(Rect::around({0, kTubeY}, 140, 10));
    paint.glBoxWH(Rect::around({0, kTubeY}, 12, 10));
}

/// In the bezel of the mechanical horizon it is shorter and thicker.
void drawInclinometer(Painter& paint, const Cockpit& cockpit) {
    const bool inBezel = cockpit.settings.framedVar && cockpit.aircraft.steamGauges;
    const Point stretch = inBezel ? Point{0.7, 1.5} : Point{1, 1};
    const Colour background = backgroundColour(cockpit);

    const auto placed = paint.translated({0, inBezel ? 100 : 0}).scaled(stretch.x, stretch.y);
    drawTube(paint, background);
    {
        const auto round = paint.scaled(stretch.y / stretch.x, 1);
        drawSlipBall(paint, cockpit.flight.slipBall * (inBezel ? 32 : 42) / 128, background);
    }
    drawTubeGlass(paint);
}

void drawAttitude(Scene& scene, PrimaryMemory& primary) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const auto saved = paint.saved();
    if (!cockpit.systems.irsAligned()) return drawAttitudeFlag(paint);

    drawFrame(scene);
    drawInclinometer(paint, cockpit);
    clipHere(paint, kAttitudeWindow);
    if (cockpit.settings.analogHorizon767 || cockpit.aircraft.steamGauges) {
        return CoolHorizon(scene, primary.sphere);
    }
    drawBall(paint, cockpit.flight, {List::SkyAndGround, List::PitchLadder});
    drawBankPointer(paint, cockpit.flight.bank, 1.1);
    crtFD(scene, primary.flightDirector, primary.annunciator.modes);
    paint.call(cockpit.aircraft.efisEADI ? List::ClassicHorizonMaskWithBars
                                         : List::ClassicHorizonMask);
    paint.glWhite();
    paint.scissorreset();
    paint.call(List::ClassicBankScale);
}

/// The radio altitude from `start`, and the decision height above it.
void drawHeights(Painter& paint, const Cockpit& cockpit, Point start) {
    const double radioAlt = cockpit.flight.radioAlt;
    if (radioAlt < 2500) {
        const double shown = radioAlt > 200 ? 10.0 * nearest(radioAlt / 10) : radioAlt;
        paint.glText(formatNumber(shown, "0"), start, 7);
    }
    if (cockpit.display.baroMinimumsSelected()) return;
    paint.glGreen();
    paint.glText("DH" + plainText(cockpit.display.minimums), start + Point{0, 7}, 7);
}

void drawFastSlowReadouts(Painter& paint, const Cockpit& cockpit) {
    const auto placed = inPanelUnits(paint);
    paint.glWhite();
    paint.call(List::Horizon767ScalesWithSpeed);
    paint.glText(formatNumber(cockpit.flight.groundSpeed, "0"), {-23.7, 145.4}, 7);
    drawHeights(paint, cockpit, {70, 145});

    const double tooFast = limited(cockpit.flight.ias - cockpit.autopilot.selectedAirspeed(), 10);
    paint.glMagenta();
    paint.Mygllinewidth(1.5);
    paint.glBoxWH({-27, 101 + 2.4 * tooFast, 5, 5});
    paint.glWhite();
}

void drawSpeedTapeReadouts(Painter& paint, Cockpit& cockpit) {
    SimFlightData& flight = cockpit.flight;
    const auto instrumentFrame = paint.clipFrame();
    const auto placed = inPanelUnits(paint);
    paint.call(List::Horizon767Scales);
    {
        const auto tape = paint.translated({0, 100});
        paint.ScissorSet({-200, -94, 100, 190});
        drawSmallSpeedScale(paint, flight.ias, cockpit.settings.minIAS, &Painter::glWhite);
        paint.scissorreset();
    }
    drawSmallSpeedBox(paint, -35, &Painter::glWhite);
    {
        const auto counter = mounted(paint, {{-49.3, 99.5}, 0.35});
        paint.ScissorSet({-200, -21, 100, 29});
        drawSpeedDrum(paint, flight.ias, {.tenths = Tenths::Rounded});
        paint.scissorreset();
    }

    paint.Mygllinewidth(1.2);
    paint.glText("GS", {-8, 52}, 7);
    paint.strip({{-10, 43}, {-10, 60}, {-50, 60}});
    paint.lines({{-30, 60}, {-30, 147}, {-50, 147}, {-10, 147}});
    if (flight.mach > 0.44) paint.glText(PadFormat(flight.mach, ".000"), {-38, 45}, 10);
    paint.glText(formatNumber(flight.groundSpeed, "0"), {-8, 45}, 7);
    drawHeights(paint, cockpit, {75, 45});
}

void drawModesAndReadouts(Scene& scene, PrimaryMemory& primary) {
    Cockpit& cockpit = scene.cockpit;
    const bool speedTape = cockpit.aircraft.efisEADI;
    crtPFDFMA(scene, primary.annunciator, speedTape ? Point{-10, 130} : Point{0, 150});
    scene.paint.scissorreset();
    if (speedTape) return drawSpeedTapeReadouts(scene.paint, cockpit);
    if (!cockpit.settings.analogHorizon767) drawFastSlowReadouts(scene.paint, cockpit);
}

bool onFinalApproach(const Cockpit& cockpit) {
    const SimFlightData& flight = cockpit.flight;
    return flight.pitch < 7 && flight.vs < 300 && flight.radioAlt < 1000 && flight.ias > 100 &&
           hasToFrom(cockpit.nav.nav1ToFrom);
}

void drawDeviations(Painter& paint, const Cockpit& cockpit) {
    const NavReceiver receiver = cockpit.nav.nav1();
    if (receiver.hasGlideslope) {
        const double y = -55.0 * glideslopeNeedle(receiver.needleWord) / 117;
        paint.glMagenta();
        paint.Mygllinewidth(2);
        paint.loop({{130, y + 22}, {146, y + 14}, {130, y + 6}});
    }
    if (!localiserPointerShown(cockpit)) return;
    // Without a glideslope the localiser pointer takes the width in force.
    const double x = 40.0 * localiserNeedle(receiver.needleWord) / 127;
    paint.glMagenta();
    paint.loop({{x - 4, -123}, {x - 4, -58}, {x, -53}, {x + 4, -58}, {x + 4, -123}});
    if (!onFinalApproach(cockpit)) return;
    paint.glGreen();
    drawRisingRunway(paint, {1.5 * x, risingRunwayTop(cockpit.flight)});
    paint.glWhite();
}

void drawBanner(Scene& scene) {
    if (!scene.cockpit.link.repositioning()) return drawFreezeBanner(scene, 30);
    scene.paint.glDimmedYellow();
    scene.paint.glTextCenter("REPOSITIONING", {0, -31}, 30, TextEdge::Outlined);
}

}  // namespace

void crt767Horizon(Scene& scene, PrimaryMemory& primary, const Mount& mount) {
    Painter& paint = scene.paint;
    const bool electronic = !scene.cockpit.aircraft.steamGauges;
    recordCentre(scene.cockpit, elHorizon767, mount.centre);
    {
        const auto placed = mounted(paint, mount);
        drawAttitude(scene, primary);
        if (electronic) drawModesAndReadouts(scene, primary);
    }

    // The mechanical horizon has no screen, so its banners stand in the middle of the panel.
    const Mount overlay{mount.centre + Point{0.3, -5}, 0.875 * mount.scale};
    const auto placed = mounted(paint, electronic ? overlay : Mount{});
    if (electronic) drawDeviations(paint, scene.cockpit);
    drawBanner(scene);
    drawSelectionRing(scene, elHorizon767, 180, RingStyle::InForce);
}

}  // namespace zar
