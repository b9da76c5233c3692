#include "zar/primary/approach_reference.h"

#include "zar/base/angles.h"
#include "zar/base/geodesy.h"
#include "zar/base/number_text.h"
#include "zar/base/text.h"
#include "zar/data/system_variables.h"
#include "zar/draw/painter.h"
#include "zar/draw/scene.h"
#include "zar/link/sim_link.h"
#include "zar/primary/receiver.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kRunwayReach = 50;  // NM

/// "IABC/093" and the degree sign.
std::string identAndCourse(std::string_view ident, double course, const Settings& settings) {
    return join(ident, "/", HeadingText(FixAngle(course), "000", settings.north360), "\xB0");
}

enum class DistanceState { Valid, Failed };

/// Two white lines with the kind of approach below them.
void drawBlock(Scene& scene, std::string_view name, std::string_view distance,
               std::string_view source, DistanceState state = DistanceState::Valid) {
    Painter& paint = scene.paint;
    const double lift = scene.cockpit.settings.newPFDNDRatio ? 10 : 5;
    paint.glWhite();
    paint.glText(name, {-92, 127 + lift}, 12);
    if (state == DistanceState::Failed) paint.glDimmedAmber();
    paint.glText(distance, {-92, 114 + lift}, 12);
    paint.glWhite();
    paint.glText(source, {-92, 100}, 16);
}

void drawRunway(Scene& scene, double distance) {
    const Cockpit& cockpit = scene.cockpit;
    const double course = cockpit.cdu.cduRunwayCourse + cockpit.flight.magVar;
    drawBlock(scene,
              identAndCourse(trimmedRight(cockpit.cdu.cduRunwayIdent), course, cockpit.settings),
              join(cockpit.map.planRunwayName, " ", formatNumber(distance, "0.0")), "FMC");
}

void drawIls(Scene& scene, const NavReceiver& receiver) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const double localiserCourse = scene.link.fsILS().value_or(reading::IlsStation{}).course;
    const std::string distance = "DME " + dmeText(receiver.dme, LeadingNuls::UpToTwo);

    if (cockpit.aircraft.is747) {
        paint.glGreen();
        paint.glText(receiver.ident, {-100, 125}, 13);
        paint.glText(distance, {-100, 113}, 13);
    } else if (cockpit.aircraft.is737) {
        const std::string name = identAndCourse(receiver.ident, receiver.course, cockpit.settings);
        if (!scene.sysVars.isOn("bkr_dme1")) return drawBlock(scene, name, distance, "ILS");
        drawBlock(scene, name, "DME ---", "ILS", DistanceState::Failed);
    } else {
        const double course = localiserCourse + cockpit.flight.magVar;
        paint.glMagenta();
        paint.glText(identAndCourse(receiver.ident, course, cockpit.settings), {-96, 137}, 12);
        paint.glText(distance, {-96, 126}, 12);
        if (cockpit.nav.deviationExcess) paint.glText("ILS", {-96, 113}, 14);
    }
}

}  // namespace

void drawApproachReference(Scene& scene, const NavReceiver& receiver) {
    const Cockpit& cockpit = scene.cockpit;
    if (cockpit.autopilot.cduState != 0) {
        const double distance = GreatCircle({cockpit.flight.latitude, cockpit.flight.longitude},
                                            {cockpit.cdu.cduRunwayLat, cockpit.cdu.cduRunwayLon});
        if (distance < kRunwayReach) return drawRunway(scene, distance);
    }
    if (receiver.hasGlideslope && !receiver.ident.empty()) drawIls(scene, receiver);
}

}  // namespace zar
