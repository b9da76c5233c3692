#include "zar/nd/radio_symbols.h"

#include <array>

#include "zar/base/smoothing.h"
#include "zar/link/sim_link.h"
#include "zar/navdata/navaid_database.h"
#include "zar/nd/nd_memory.h"
#include "zar/nd/orientation.h"
#include "zar/primary/receiver.h"

namespace zar {

NavReceiver ownReceiver(const Cockpit& cockpit) {
    return cockpit.display.captainSide ? cockpit.nav.nav1() : cockpit.nav.nav2();
}

ToFrom shownToFrom(const Cockpit& cockpit) {
    return cockpit.settings.useCoPilotOBS ? ownReceiver(cockpit).toFrom : cockpit.nav.nav1ToFrom;
}

bool readStationForLines(Scene& scene) {
    SimNavData& nav = scene.cockpit.nav;
    const bool wanted = scene.cockpit.display.efis.switchedOn(efis_switch::kVorStations);
    if (!wanted || !nav.nav1().isVor()) return false;

    if (const auto station = scene.link.fsILS()) {
        nav.ilsLat = station->latitude;
        nav.ilsLon = station->longitude;
    }
    return true;
}

double vorDeviation(double course, double radial) {
    const double outbound = AngleDiff(course, radial);
    const bool inbound = std::abs(outbound) > 100;
    return limited(inbound ? 180 * sign(outbound) - outbound : outbound, 10);
}

int heldGlideslopeNeedle(const Cockpit& cockpit, NdNeedles& needles) {
    constexpr double kLowestLiveHeight = 250;
    const int word = ownReceiver(cockpit).needleWord;
    if (cockpit.flight.radioAlt > kLowestLiveHeight) needles.gsDevHeld = word;
    return glideslopeNeedle(cockpit.autopilot.engaged() ? needles.gsDevHeld : word);
}

bool sinkingBelowGlideslope(const Cockpit& cockpit, int needle) {
    return needle < -55 && cockpit.flight.vs < -200;
}

void drawGlideslopePointer(Painter& paint, NdNeedles& needles, double target, Point centre,
                           bool solid) {
    static constexpr std::array<Point, 4> kDiamond{{{-5, 0}, {0, 7}, {5, 0}, {0, -7}}};
    needles.gsPointerSmoothed = eased(needles.gsPointerSmoothed, target, 10);

    const auto placed = paint.translated(centre + Point{0, needles.gsPointerSmoothed});
    paint.glMagenta();
    paint.Mygllinewidth(2.5);
    if (solid) paint.polygon(kDiamond);
    paint.loop(kDiamond);
}

void drawPointer(Painter& paint, List pointer, double angle) {
    const auto turned = paint.rotated(90 - angle);
    paint.Mygllinewidth(2);
    paint.call(pointer);
}

void drawVorPointer(Painter& paint, List pointer, const NavReceiver& receiver, double cardAngle) {
    if (!receiver.hasSignal() || receiver.radial == 0) return;
    // A localiser has no bearing to point at, but it leaves the green and the width all the same.
    paint.glLightGreen();
    paint.Mygllinewidth(2);
    if (!receiver.isLocaliser()) drawPointer(paint, pointer, receiver.radial + 180 - cardAngle);
}

double adfAngle(const Cockpit& cockpit, double needle, const Orientation& orientation) {
    return needle + AngleDiff(cockpit.flight.magHeading, orientation.cardAngle);
}

void drawFmsPointers(Scene& scene, double courseAngle, double trackAngle) {
    Painter& paint = scene.paint;
    {
        const double offset = limited(2 * scene.cockpit.autopilot.fmsCrossTrack, 60);
        const auto turned = paint.rotated(90 - courseAngle);
        paint.glMagenta();
        paint.rawLineWidth(2);
        paint.call(List::RoseFmsPointer);
        paint.glLine({-43, -offset}, {43, -offset});
    }
    const auto turned = paint.rotated(90 - trackAngle);
    paint.glWhite();
    paint.call(List::RoseDesiredTrackPointer);
}

void drawToFromText(Painter& paint, ToFrom toFrom, Point start) {
    paint.glWhite();
    if (toFrom == ToFrom::To) paint.glText("TO", start, 12);
    if (toFrom == ToFrom::From) paint.glText("FROM", start, 12);
}

void drawGlideslopeFlag(Painter& paint, Point centre) {
    const auto placed = paint.translated(centre);
    paint.glDefaultColor();
    paint.fillRect({-6, -60}, {6, 60});
    paint.glAmber();
    paint.glBox({-6, -30}, {6, 30});
    paint.glTextCenter("G", {-1, 15}, 16);
    paint.glTextCenter("/", {-1, 0}, 16);
    paint.glTextCenter("S", {-1, -15}, 16);
}

void drawLocaliserFlag(Painter& paint, Point centre) {
    const Rect box = Rect::around(centre, 40, 12);
    paint.glDefaultColor();
    paint.fillRect(box);
    paint.glAmber();
    paint.Mygllinewidth(2);
    paint.glBoxWH(box);
    paint.glTextCenter("LOC", centre - Point{0, 1}, 16);
}

void drawFrequencyDisagreement(Scene& scene, Point start) {
    const Cockpit& cockpit = scene.cockpit;
    const NdMode mode = cockpit.display.efis.mode();
    if (!isRadioMode(mode) || cockpit.settings.customerLayout) return;

    const bool localiserTuned = ILSFrq(navFrequency(ownReceiver(cockpit).frequency));
    if (localiserTuned == (mode == NdMode::Approach)) return;
    scene.paint.glAmber();
    scene.paint.glText("EFIS MODE/NAV FREQ DISAGREE", start, 16);
}

}  // namespace zar
