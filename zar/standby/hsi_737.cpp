#include "zar/artwork/builders.h"
#include "zar/base/angles.h"
#include "zar/base/rounding.h"
#include "zar/primary/receiver.h"
#include "zar/standby/panel_737.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr Rect kWholeCard{-100, -110, 190, 200};
constexpr Rect kUpperHalf{-100, -10, 190, 100};
constexpr double kFullDeflection = 60;

void drawFixedMarks(Painter& paint) {
    paint.glWhite();
    paint.call(List::RoseAircraft);
    drawTicks(paint, steps(-90, 90, 45), 80, 87);
    paint.glTriangle({0, 80}, {-6, 92}, {6, 92});
    drawTicks(paint, {-90, 90}, 70, 85);
}

/// The bar is filled while the aircraft is close to a localiser.
void drawCoursePointer(Painter& paint, const NavReceiver& receiver, double magHeading) {
    const auto turned = paint.rotated(magHeading - receiver.course);
    paint.Mygllinewidth(2);
    paint.call(List::RoseCoursePointer);
    if (!receiver.hasSignal()) return;

    const auto moved = paint.translated({deviationBarOffset(receiver), 0});
    paint.call(List::RoseDeviationBar);
    if (receiver.isLocaliser() && std::abs(localiserNeedle(receiver.needleWord)) < 55) {
        paint.fillRect({-4, -48}, {4, 48});
        paint.call(List::RoseDeviationBar);
    }
}

}  // namespace

double deviationBarOffset(const NavReceiver& receiver) {
    if (receiver.isLocaliser()) return kFullDeflection * localiserNeedle(receiver.needleWord) / 127;
    double degrees = AngleDiff(receiver.course, receiver.radial);
    const bool oppositeRadial = std::abs(degrees) > 100;
    if (oppositeRadial) degrees = 180 * sign(degrees) - degrees;
    return kFullDeflection * limited(degrees, 10) / 10;
}

void drawSquareCase(Scene& scene, double scale) {
    if (scene.cockpit.settings.efis737NoBox) return;
    const auto sized = scene.paint.scaled(scale);
    scene.paint.call(List::SquareInstrumentCase);
}

void crt737HSI(Scene& scene, const Mount& mount) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const double magHeading = cockpit.flight.magHeading;
    const Rect window = (cockpit.aircraft.efis737Old ? kWholeCard : kUpperHalf) + mount.centre;

    const auto panelFrame = paint.clipFrame();
    const auto placed = mounted(paint, mount);
    selectWhite(paint, 1.5);
    paint.ScissorSet(window);
    drawSquareCase(scene, 0.75);
    {
        const auto turned = paint.rotated(magHeading);
        paint.call(List::Hsi737Card);
    }
    paint.scissorreset();
    drawFixedMarks(paint);

    paint.ScissorSet(window);
    const auto reduced = paint.scaled(0.6);
    drawRimMarker(paint, List::RoseHeadingBug, cockpit.autopilot.selectedHeading() - magHeading, 0);
    const NeedleSource source = cockpit.display.efis.vorAdfSel1;
    if (source == NeedleSource::Vor || source == NeedleSource::Unset) {
        drawCoursePointer(paint, cockpit.nav.nav1(), magHeading);
    }
    paint.scissorreset();
}

}  // namespace zar
