#include "zar/primary/flight_path_vector.h"

#include "zar/base/smoothing.h"
#include "zar/draw/painter.h"
#include "zar/draw/scene.h"
#include "zar/primary/pitch_scale.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kUnitsPerDegreeOfDrift = 3;

void drawSymbol(Painter& paint, double finWidth, double bodyWidth) {
    paint.Mygllinewidth(finWidth);
    paint.lines({{0, 15}, {0, 7}, {15, 0}, {7, 0}, {-15, 0}, {-7, 0}});
    paint.Mygllinewidth(bodyWidth);
    paint.glCircle({0, 0}, 7);
}

}  // namespace

void FlightPathVector::draw(Scene& scene, double angleOfAttack, Point stretch) {
    DisplayState& display = scene.cockpit.display;
    const SimAutopilotData& autopilot = scene.cockpit.autopilot;
    display.fpvShown = display.captainSide ? autopilot.fpvSwitchCapt : autopilot.fpvSwitchFo;
    if (!display.fpvShown) return;

    const SimFlightData& flight = scene.cockpit.flight;
    // The path is the pitch less the angle of attack in every frame, also while the pitch limit
    // is hidden: taken as 0 there, it would put the symbol on the pitch in cruise and drop it
    // by the angle of attack when the flaps come out.
    const double path = flight.onGround() ? flight.groundSpeedCalc : flight.pitch - angleOfAttack;
    const double drift =
        kUnitsPerDegreeOfDrift * AngleDiff(flight.magneticTrack(), flight.magHeading);
    fpvPathSmoothed_ = eased(fpvPathSmoothed_, path, 20);
    fpvDriftSmoothed_ = eased(fpvDriftSmoothed_, drift, 20);

    Painter& paint = scene.paint;
    const double height = pitchHeight(fpvPathSmoothed_, flight.pitch) + drift * MyTan(flight.bank);
    const auto placed = paint.translated({fpvDriftSmoothed_, height}).scaled(stretch.x, stretch.y);
    paint.glDefaultColor();
    drawSymbol(paint, 4.4, 3.7);
    paint.glWhite();
    drawSymbol(paint, 4, 2.3);
}

}  // namespace zar
