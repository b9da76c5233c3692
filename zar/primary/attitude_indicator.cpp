#include "zar/primary/attitude_indicator.h"

#include <cmath>

#include "zar/draw/painter.h"
#include "zar/draw/scene.h"
#include "zar/primary/angle_of_attack.h"
#include "zar/primary/approach_reference.h"
#include "zar/primary/attitude_overlays.h"
#include "zar/primary/flight_director_cues.h"
#include "zar/primary/pitch_scale.h"
#include "zar/primary/primary_memory.h"
#include "zar/primary/radio_altitude.h"
#include "zar/primary/receiver.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kExcessiveBank = 32;         // degrees
constexpr double kUnitsPerSlip = 20.0 / 128;  // of the ball's travel
constexpr Point kSquareLayoutStretch{0.92, 0.94};
constexpr int kSpeedBracketBit = 0x200;  // of the active mode nibbles

/// How far the horizon reaches, before it is stretched.
struct HorizonStyle {
    std::optional<Rect> window;  ///< Without one it fills whatever the caller has left open.
    Rect ladderWindow;
    double bankScaleSize = 1;
    bool hasBankScale = true;
    bool isSquare = false;  ///< It has corners, to be filled with sky and rounded off.
};

HorizonStyle horizonStyle(const Cockpit& cockpit) {
    constexpr Rect kWideLadder{-200, -105, 400, 185};
    const bool style787 = cockpit.display.display787;
    if (cockpit.settings.customerLayout2) {
        // The 787 style keeps its own, lower top for the ladder.
        const bool shallow = cockpit.display.ndScissorScale != 0;
        return {.window = shallow ? Rect{-190, -80, 393, 253} : Rect{-190, -127, 393, 320},
                .ladderWindow = style787 ? kWideLadder : Rect{-190, -105, 380, 195},
                .bankScaleSize = 1.1};
    }
    if (style787) return {.window = {}, .ladderWindow = kWideLadder, .hasBankScale = false};
    return {.window = Rect{-100, -100, 200, 200},
            .ladderWindow = {-100, -100, 200, 185},
            .isSquare = true};
}

/// The operator's stretch factors, unless the square layout needs the room.
Point horizonStretch(Cockpit& cockpit) {
    Settings& settings = cockpit.settings;
    if (settings.horizonX == 0) settings.horizonX = 1;
    if (settings.horizonY == 0) settings.horizonY = 1;
    if (cockpit.handover.zarTapeShift != 0) return kSquareLayoutStretch;
    return {settings.horizonX, settings.horizonY};
}

void drawShadedSkyAndGround(Painter& paint) {
    constexpr Colour kZenith{0, 0, 0.3};
    constexpr Colour kLowSky{0.2, 0.2, 1};
    constexpr Colour kFarGround{1, 0.6, 0.3};
    constexpr Colour kNearGround{0.4, 0.2, 0.1};
    paint.shadedPolygon(
        {{{-550, 300}, kZenith}, {{590, 300}, kZenith}, {{590, 0}, kLowSky}, {{-550, 0}, kLowSky}});
    paint.shadedPolygon({{{-550, 0}, kFarGround},
                         {{550, 0}, kFarGround},
                         {{550, -300}, kNearGround},
                         {{-550, -300}, kNearGround}});
    paint.rawLineWidth(2);
}

void drawHorizon(Painter& paint, const Cockpit& cockpit, const HorizonStyle& style) {
    const SimFlightData& flight = cockpit.flight;
    const auto moved = paint.rotated(flight.bank).translated({0, pitchHeight(0, flight.pitch)});
    if (cockpit.settings.customerLayout2) {
        drawShadedSkyAndGround(paint);
    } else {
        paint.call(List::SkyAndGround);
    }
    paint.ScissorSet(style.ladderWindow);
    paint.call(List::PitchLadder);
    paint.scissorreset();
}

void drawBankPointer(Painter& paint, const SimFlightData& flight, const HorizonStyle& style) {
    const auto turned = paint.scaled(style.bankScaleSize).rotated(flight.bank);
    paint.Mygllinewidth(1.5);
    std::abs(flight.bank) > kExcessiveBank ? paint.glRed() : paint.glWhite();
    paint.call(List::BankPointer);

    const double slip = flight.slipBall * kUnitsPerSlip;
    paint.glBox({slip - 7, 75}, {slip + 7, 78});
    paint.glWhite();
}

void drawBankScale(Painter& paint, const SimFlightData& flight, const HorizonStyle& style) {
    if (style.isSquare && flight.pitch > -10) {
        if (flight.bank < 15) paint.call(List::SkyCornersLeftBank);
        if (flight.bank > -15) paint.call(List::SkyCornersRightBank);
    }
    if (!style.hasBankScale) return;
    const auto sized = paint.scaled(style.bankScaleSize);
    paint.call(List::BankScale);
}

void drawFailure(Painter& paint, const Cockpit& cockpit, const HorizonStyle& style) {
    if (style.isSquare) paint.call(List::BankScale);
    paint.glDimmedAmber();
    paint.Mygllinewidth(2);
    paint.glBox({-16, 50}, {17, 31});
    paint.glText("ATT", {-12, 35}, 18);
    drawAttitudeAircraftSymbol(paint, cockpit);
}

/// The part that is stretched: the horizon and the symbols that fly on it.
void drawAttitude(Scene& scene, PrimaryMemory& memory, Point stretch) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const HorizonStyle style = horizonStyle(cockpit);
    const auto stretched = paint.scaled(stretch.x, stretch.y);
    const auto clipFrame = paint.clipFrame();
    if (style.window) paint.ScissorSet(*style.window);
    if (!cockpit.systems.irsAligned()) return drawFailure(paint, cockpit, style);

    drawHorizon(paint, cockpit, style);
    drawBankPointer(paint, cockpit.flight, style);

    const AnnunciatedModes& modes = memory.annunciator.modes;
    const bool directing = updateFlightDirector(scene, memory.flightDirector, modes);
    drawPitchLimit(scene, memory.flightDirector, memory.attitude.angleOfAttack);
    drawAttitudeAircraftSymbol(paint, cockpit);
    // What the cues do not draw, the corner masks included, is drawn at width 2.
    paint.Mygllinewidth(2);
    takeExternalCommands(cockpit);
    // The cross-bar symbol stands where the bars cross it, from the next frame on.
    cockpit.settings.fdAlignCenter = true;
    if (directing) drawFlightDirector(scene, modes);

    drawBankScale(paint, cockpit.flight, style);
    memory.attitude.pathVector.draw(scene, memory.attitude.angleOfAttack, stretch);
}

/// Minimums, angle of attack and radio altitude.
void drawReadouts(Scene& scene, PrimaryMemory& memory) {
    const bool captainSide = scene.cockpit.display.captainSide;
    drawBaroMinimums(scene, memory.altitudeTape.baroMinimums.of(captainSide));

    const auto lifted = scene.paint.translated({0, readoutLift(scene.cockpit)});
    drawRadioMinimums(scene, memory.attitude.radioMinimums.of(captainSide));
    memory.attitude.angleOfAttack = readAngleOfAttackAndLoad(scene);
    drawAngleOfAttackDial(scene, memory.attitude.angleOfAttack);
    drawRadioAltitude(scene);
}

}  // namespace

void crtZARAttitude(Scene& scene, PrimaryMemory& memory, Point centre) {
    Cockpit& cockpit = scene.cockpit;
    const NavReceiver receiver = selectedReceiver(scene);
    const Point stretch = horizonStretch(cockpit);
    const auto placed = scene.paint.translated(centre);

    drawAttitude(scene, memory, stretch);
    if (!cockpit.systems.irsAligned()) {
        drawSimulatorBanner(scene, BannerStyle::AttitudeFailed);
        return scene.paint.scissorreset();
    }

    drawDeviationScales(scene, memory.attitude.deviations,
                        {receiver, stretch, memory.annunciator.singleChannelShown});
    drawMarkerBeacon(scene.paint, cockpit.nav.markerBeacon);
    drawReadouts(scene, memory);
    drawApproachReference(scene, receiver);
    drawPitchZones(scene.paint, cockpit.alerts);
    drawSimulatorBanner(scene, BannerStyle::Normal);
    drawControlPositions(scene.paint, cockpit.systems);

    cockpit.handover.speedBracketMode = hasAny(cockpit.autopilot.apModes1 / 10, kSpeedBracketBit);
}

}  // namespace zar
