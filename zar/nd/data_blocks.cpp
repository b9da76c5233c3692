#include "zar/nd/data_blocks.h"

#include "zar/base/number_text.h"
#include "zar/base/text.h"
#include "zar/data/system_variables.h"
#include "zar/navdata/navigation_data.h"
#include "zar/nd/radio_symbols.h"
#include "zar/primary/receiver.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kTextSize = 14;
constexpr Point kSecondLine{0, -12};
constexpr Point kThirdLine{0, -24};

/// "VOR 1" and "ADF 2", or on a 747 "VOR-L" and "ADF-R".
std::string receiverLabel(const Cockpit& cockpit, std::string_view kind, bool first) {
    if (cockpit.aircraft.is747) return join(kind, first ? "-L" : "-R");
    return join(kind, first ? " 1" : " 2");
}

/// A "1" before the word's last four hexadecimal digits, in MHz: a word of 0 reads 010.00.
std::string frequencyText(int word) {
    const std::string digits = join("00", hexText(static_cast<std::uint32_t>(word)));
    return PadFormat(valueOf(join("1", rightOf(digits, 4))) / 100, "000.00");
}

std::string stationText(const NavReceiver& receiver) {
    if (receiver.hasSignal() && !receiver.ident.empty()) return std::string(receiver.ident);
    return frequencyText(receiver.frequency);
}

bool firstDmeFailed(Scene& scene) { return scene.sysVars.isOn("bkr_dme1"); }

std::string milesTo(const Cockpit& cockpit, GeoPoint position) {
    return formatNumber(GreatCircle(aircraftPosition(cockpit), position), "0.0");
}

void drawVorHeading(Scene& scene, const NavReceiver& receiver, bool first) {
    Painter& paint = scene.paint;
    paint.glDGreen();
    paint.glText(receiverLabel(scene.cockpit, receiver.isLocaliser() ? "ILS" : "VOR", first), {},
                 kTextSize);
    paint.glText(stationText(receiver), kSecondLine, kTextSize);
}

void drawDistance(Painter& paint, std::string_view miles, double indent) {
    paint.glText("DME", kThirdLine, kTextSize);
    paint.glText(miles, kThirdLine + Point{indent, 0}, kTextSize);
}

void drawDmeFlag(Painter& paint) {
    const auto placed = paint.translated(kThirdLine);
    paint.glDefaultColor();
    paint.fillRect({0, -1}, {70, 10});
    paint.glAmber();
    paint.Mygllinewidth(2);
    paint.glBox({0, -1}, {25, 10});
    paint.glText("DME1", {}, kTextSize);
}

void drawFirstVor(Scene& scene) {
    SimNavData& nav = scene.cockpit.nav;
    if (!nav.nav1().hasSignal()) nav.nav1NavaidId.clear();
    drawVorHeading(scene, nav.nav1(), true);

    // Unlike the station block above, these blocks take one NUL from either receiver's text.
    const std::string miles = dmeText(nav.dme1Dist, LeadingNuls::One);
    if (!firstDmeFailed(scene)) return drawDistance(scene.paint, miles, 34);
    if (!ILSFrq(navFrequency(nav.nav1Freq))) return drawDmeFlag(scene.paint);
    scene.paint.glAmber();
    drawDistance(scene.paint, "---", 34);
}

void drawSecondVor(Scene& scene) {
    const SimNavData& nav = scene.cockpit.nav;
    drawVorHeading(scene, nav.nav2(), false);
    drawDistance(scene.paint, dmeText(nav.dme2Dist, LeadingNuls::One), 36);
}

void drawAdf(Scene& scene, std::string_view ident, bool first) {
    scene.paint.glBlue();
    scene.paint.glText(receiverLabel(scene.cockpit, "ADF", first), {}, kTextSize);
    scene.paint.glText(ident, kSecondLine, kTextSize);
}

/// A hold gives the time of the leg that leaves it, except in the classic 737 panel.
double shownEta(const Cockpit& cockpit, const PlanLegs& legs, int number) {
    const bool leavesHold = legs.at(number)->isHold() && !cockpit.aircraft.efis737;
    const PlanLeg* leg = legs.at(leavesHold ? number + 1 : number);
    return leg ? leg->etaSeconds() : 0;
}

}  // namespace

void drawStationBlock(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const NavReceiver receiver = ownReceiver(cockpit);
    const bool first = cockpit.display.captainSide;
    const bool ils = hasAny(receiver.flags, 1);

    paint.glGreen();
    paint.glText(receiverLabel(cockpit, ils ? "ILS" : "VOR", first), {57, 170}, kTextSize);
    paint.glWhite();
    paint.glText(stationText(receiver), {94, 170}, kTextSize);
    paint.glText("CRS", {94, 158}, 12);
    paint.glText(HeadingText(receiver.course, "000", cockpit.settings.north360), {120, 158},
                 kTextSize);

    const bool failed = first && firstDmeFailed(scene);
    if (failed) paint.glAmber();
    if (failed && !ils) return paint.glText("DME1", {94, 146}, 12);
    paint.glText("DME", {94, 146}, 12);
    const LeadingNuls removed = first ? LeadingNuls::UpToTwo : LeadingNuls::One;
    paint.glText(failed ? "---" : dmeText(receiver.dme, removed), {120, 146}, kTextSize);
}

void drawActiveWaypoint(Scene& scene, Point shift) {
    const Cockpit& cockpit = scene.cockpit;
    const PlanLegs& legs = scene.navData.plan.planLegs;
    const PlanLeg* leg = legs.at(cockpit.map.activeLeg());
    if (!leg || !cockpit.autopilot.cduRunning()) return;

    Painter& paint = scene.paint;
    const auto placed = paint.translated(shift + Point{89, 170});
    paint.glMagenta();
    paint.glText(join(leg->name(), leg->isHold() ? " HOLD" : ""), {}, 16);

    const std::string time =
        ZuluMake(shownEta(cockpit, legs, cockpit.map.activeLeg()), cockpit.cdu.cduTimeValue);
    const std::string miles = milesTo(cockpit, leg->position);
    paint.glWhite();
    paint.glText(leftOf(time, 6), kSecondLine, 16);
    paint.glText("Z", kSecondLine + Point{48, 0}, 12);
    paint.glText(miles, kThirdLine, 16);
    paint.glText("NM", kThirdLine + Point{8 * miles.size(), 0}, 12);
}

void clearNeedleBlocks(Painter& paint) {
    paint.glDefaultColor();
    paint.fillRect({-155, -105}, {-90, -139});
    paint.fillRect({161, -105}, {100, -139});
}

void drawNeedleBlocks(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    const EfisState& efis = cockpit.display.efis;
    Painter& paint = scene.paint;
    const bool embedded = cockpit.handover.ndEmbeddedInZar;

    const auto placed = paint.translated({-150, -115});
    if (embedded) paint.translate({cockpit.display.ndScissorScale != 0 ? -30 : -73, 80});
    if (selectsVor(efis.vorAdfSel1)) drawFirstVor(scene);
    if (efis.vorAdfSel1 == NeedleSource::Adf) drawAdf(scene, cockpit.nav.adf1NavaidId, true);

    paint.translate(embedded ? Point{0, -50} : Point{250, 0});
    if (selectsVor(efis.vorAdfSel2)) drawSecondVor(scene);
    if (efis.vorAdfSel2 == NeedleSource::Adf) drawAdf(scene, cockpit.nav.adf2NavaidId, false);
}

void drawMarkedWaypoint(Scene& scene) {
    const MapState& map = scene.cockpit.map;
    const PlanLegs& route = scene.navData.plan.planLegsAux;
    Painter& paint = scene.paint;
    const auto drawLine = [&](std::string_view text, double y) {
        paint.glText(text, {-222, y}, kTextSize);
    };
    const auto drawMiles = [&](GeoPoint position) {
        drawLine(milesTo(scene.cockpit, position) + " NM", 41);
    };

    const int index = map.markedWaypointIndex;
    paint.glMagenta();
    if (!map.markedWaypointName.empty()) {
        drawLine(map.markedWaypointName, 52);
        if (const PlanLeg* leg = route.at(index)) drawMiles(leg->position);
    } else if (index != 0) {
        if (const PlanLeg* nearest = route.at(-index)) drawLine(nearest->name(), 52);
        if (const auto* navaid = scene.navData.navaidList.at(index)) drawLine(navaid->ident(), 64);
        drawMiles({map.markedPointLat, map.markedPointLon});
    }
}

}  // namespace zar
