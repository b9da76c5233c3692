#include "zar/standby/rmi.h"

#include "zar/artwork/builders.h"
#include "zar/base/angles.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/draw/overlays.h"
#include "zar/primary/receiver.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kCardScale = 0.65;
constexpr double kParked = 0;

enum class Needle { Thin, Wide };

struct Bearing {
    double angle;
    bool received;

    double target() const { return received ? angle : kParked; }
};

Bearing bearingOf(const Cockpit& cockpit, Needle needle, NeedleSource source) {
    const SimNavData& nav = cockpit.nav;
    const bool first = needle == Needle::Thin;
    if (source == NeedleSource::Adf) return {90 - (first ? nav.adfNeedle : nav.adf2Needle()), true};
    const NavReceiver receiver = first ? nav.nav1() : nav.nav2();
    return {90 - (receiver.radial + 180 - cockpit.flight.magHeading), receiver.isVor()};
}

void takeEfisSources(Cockpit& cockpit) {
    if (cockpit.settings.doubleAVSelect) return;
    cockpit.display.rmiSource1 = cockpit.display.efis.vorAdfSel1;
    cockpit.display.rmiSource2 = cockpit.display.efis.vorAdfSel2;
}

/// The standby instrument has selectors of its own, which start where the EFIS panel's stand.
void takeStandbySources(Cockpit& cockpit) {
    DisplayState& display = cockpit.display;
    const auto unset = [&display] {
        return display.stbyRmiSel1 == NeedleSource::Unset &&
               display.stbyRmiSel2 == NeedleSource::Unset;
    };
    if (cockpit.settings.standbyRMICapt || unset()) {
        display.stbyRmiSel1 = display.efis.vorAdfSel1;
        display.stbyRmiSel2 = display.efis.vorAdfSel2;
    }
    if (unset()) return takeEfisSources(cockpit);
    display.rmiSource1 = display.stbyRmiSel1;
    display.rmiSource2 = display.stbyRmiSel2;
}

void drawCard(Painter& paint, double magHeading) {
    const auto turned = paint.scaled(kCardScale).rotated(magHeading);
    paint.glWhite();
    paint.call(List::RmiCard);
}

void drawWideNeedle(Painter& paint) {
    paint.loop({{-60, 0}, {-50, 6}, {50, 6}, {60, 0}, {50, -6}, {-50, -6}});
    paint.glLine({-60, 0}, {-73, 0});
    paint.loop({{78, 0}, {60, 12}, {60, -12}});
}

void drawThinNeedle(Painter& paint, Several<double> dashStarts, double dashLength) {
    for (const double x : dashStarts) {
        paint.lines({{x, 1}, {x + dashLength, 1}, {x, -1}, {x + dashLength, -1}});
    }
    paint.glTriangle({76, 0}, {60, 10}, {60, -10});
}

void drawBearingNeedle(Painter& paint, Needle needle, double angle) {
    const auto turned = paint.rotated(angle);
    needle == Needle::Thin ? drawThinNeedle(paint, {-73.0}, 133) : drawWideNeedle(paint);
}

/// What a needle whose selector is off points to.
enum class WhenOff { Parks, ShowsVor };

void moveAndDrawNeedles(Scene& scene, RmiNeedles& needles, WhenOff whenOff) {
    const Cockpit& cockpit = scene.cockpit;
    const auto show = [&](Needle needle, NeedleSource source, double& angle) {
        const bool parks = source == NeedleSource::Off && whenOff == WhenOff::Parks;
        const double target = parks ? kParked : bearingOf(cockpit, needle, source).target();
        angle = followBearing(angle, target, cockpit.flight.cycleTimeFactor);
        drawBearingNeedle(scene.paint, needle, angle);
    };
    scene.paint.glWhite();
    show(Needle::Thin, cockpit.display.rmiSource1, needles.rmiNeedle1);
    show(Needle::Wide, cockpit.display.rmiSource2, needles.rmiNeedle2);
}

enum class MarkEdge { Bare, Outlined };

void drawIndexMarks(Painter& paint, double halfWidth, double outerRadius, MarkEdge edge) {
    for (const double angle : allRound(45)) {
        const auto turned = paint.rotated(angle);
        const Point corners[] = {{0, 100}, {halfWidth, outerRadius}, {-halfWidth, outerRadius}};
        edge == MarkEdge::Outlined ? paint.outlinedPolygon(corners) : paint.polygon(corners);
    }
}

/// Two texts, either side of the centre line; `right` is the centre of the second.
void drawPair(Painter& paint, std::string_view first, std::string_view second, Point right,
              double size) {
    paint.glTextCenter(first, {-right.x, right.y}, size);
    paint.glTextCenter(second, right, size);
}

// Both windows take up to two NULs, so that a two-character distance shows in either.
std::string firstDmeText(const SimNavData& nav) {
    return dmeText(nav.dme1Dist, LeadingNuls::UpToTwo);
}
std::string secondDmeText(const SimNavData& nav) {
    return dmeText(nav.dme2Dist, LeadingNuls::UpToTwo);
}

/// A receiver's text shows only while its needle's selector is on a VOR.
std::string selectedDmeText(std::string text, NeedleSource selector) {
    const bool onVor = selector != NeedleSource::Adf && selector != NeedleSource::Off;
    return onVor ? text : "---";
}

void selectSourceColour(Painter& paint, NeedleSource source) {
    source == NeedleSource::Adf ? paint.glBlue() : paint.glGreen();
}

/// The 737 hides a needle that has no station.
void moveAndDrawNeedle737(Scene& scene, Needle needle, NeedleSource source, double& angle) {
    if (source == NeedleSource::Off) return;
    const Bearing bearing = bearingOf(scene.cockpit, needle, source);
    angle = followBearing(angle, bearing.target(), scene.cockpit.flight.cycleTimeFactor);
    if (!bearing.received) return;

    Painter& paint = scene.paint;
    const auto turned = paint.rotated(angle).scaled(1.2);
    selectSourceColour(paint, source);
    needle == Needle::Thin ? drawThinNeedle(paint, steps(-73, 46, 17), 8) : drawWideNeedle(paint);
}

void drawSourceCaption(Painter& paint, NeedleSource source, std::string_view number, double x) {
    if (source == NeedleSource::Off) return;
    selectSourceColour(paint, source);
    paint.glTextCenter(join(source == NeedleSource::Adf ? "ADF" : "VOR", number), {x, -100}, 18);
}

}  // namespace

double followBearing(double needle, double target, double cycleTimeFactor) {
    constexpr double kSnapsWithin = 4;
    const double error = AngleDiff(target, needle);
    if (std::abs(error) <= kSnapsWithin) return FixAngle(target);
    // A slow frame may carry the needle past its target, into the snap. One that would carry it
    // further would swing it across for ever, so that step ends on the target.
    const bool swings = cycleTimeFactor - std::abs(error) > kSnapsWithin;
    return FixAngle(swings ? target : needle + sign(error) * cycleTimeFactor);
}

void crtStbyRMI(Scene& scene, RmiNeedles& needles, const Mount& mount) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    takeStandbySources(cockpit);

    const auto placed = mounted(paint, mount);
    drawSelectionRing(scene, elStandbySpeed);
    paint.glWhite();
    {
        const auto reduced = paint.scaled(kCardScale);
        drawPair(paint, "DME1", "DME2", {115, 170}, 18);
        drawPair(paint, selectedDmeText(firstDmeText(cockpit.nav), cockpit.display.stbyRmiSel1),
                 selectedDmeText(secondDmeText(cockpit.nav), cockpit.display.stbyRmiSel2),
                 {105, 150}, 28);
    }
    drawCard(paint, cockpit.flight.magHeading);
    paint.Mygllinewidth(2);
    drawIndexMarks(paint, 5, 112, MarkEdge::Bare);
    moveAndDrawNeedles(scene, needles, WhenOff::Parks);

    veilDisc(scene);
    veilRect(scene, {-100, 90}, {100, 120});
    EffectInstrRound(scene, {}, 3.2);
}

void crt767RMI(Scene& scene, RmiNeedles& needles, const Mount& mount) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    recordCentre(cockpit, elRMI767, mount.centre);
    takeEfisSources(cockpit);

    const auto placed = mounted(paint, mount);
    drawBezel(scene, 2, {0, 20}, 4.5);
    drawCard(paint, cockpit.flight.magHeading);
    paint.Mygllinewidth(1);
    moveAndDrawNeedles(scene, needles, WhenOff::ShowsVor);
    drawHub(paint, 12, 8);

    paint.glWhite();
    drawPair(paint, "DME-L", "DME-R", {85, 100}, 16);
    drawIndexMarks(paint, 4, 108, MarkEdge::Outlined);
    paint.polygon({{-6, 112}, {6, 112}, {0, 100}});
    paint.plainColour(Colour::grey(0.5));
    paint.glCircle({}, 100);
    paint.glWhite();
    drawPair(paint, firstDmeText(cockpit.nav), secondDmeText(cockpit.nav), {75, 120}, 35);

    EffectInstrRound76(scene, {}, 3.2);
    drawSelectionRing(scene, elRMI767, 100, RingStyle::Green);
}

void crt737RMI(Scene& scene, RmiNeedles& needles, const Mount& mount) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const DisplayState& display = cockpit.display;
    takeEfisSources(cockpit);

    const auto placed = mounted(paint, mount);
    selectWhite(paint, 2);
    paint.glCircle({}, 100);
    paint.glTriangle({0, 100}, {-7, 112}, {7, 112});
    drawTicks(paint, steps(-90, 90, 45), 100, 110);
    drawCard(paint, cockpit.flight.magHeading);

    paint.Mygllinewidth(1.5);
    moveAndDrawNeedle737(scene, Needle::Thin, display.rmiSource1, needles.rmiNeedle1);
    moveAndDrawNeedle737(scene, Needle::Wide, display.rmiSource2, needles.rmiNeedle2);
    drawHub(paint, 12, 8);

    paint.glWhite();
    drawPair(paint, "DME1", "DME2", {85, 100}, 18);
    drawPair(paint, firstDmeText(cockpit.nav), secondDmeText(cockpit.nav), {75, 120}, 28);
    drawSourceCaption(paint, display.rmiSource1, "1", -85);
    drawSourceCaption(paint, display.rmiSource2, "2", 85);
}

void drawPlainRmi(Painter& paint, const Cockpit& cockpit) {
    // Unlike the full instruments, either needle on ADF points at the first ADF.
    const auto show = [&](Needle needle, NeedleSource source) {
        if (source == NeedleSource::Off) return;
        const bool adf = source == NeedleSource::Adf;
        const double angle =
            adf ? 90 - cockpit.nav.adfNeedle : bearingOf(cockpit, needle, source).angle;
        drawBearingNeedle(paint, needle, angle);
    };
    drawCard(paint, cockpit.flight.magHeading);
    paint.Mygllinewidth(2);
    show(Needle::Thin, cockpit.display.efis.vorAdfSel1);
    show(Needle::Wide, cockpit.display.efis.vorAdfSel2);
}

}  // namespace zar
