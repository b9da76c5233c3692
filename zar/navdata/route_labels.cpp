#include <algorithm>
#include <cmath>

#include "zar/base/number_text.h"
#include "zar/navdata/cdu_route.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

// The CDU tells the kind of a record by what its ident contains.
constexpr std::string_view kRunway = " RWY";
constexpr std::string_view kTopOfClimb = "T/C";
constexpr std::string_view kDeceleration = " DCL";
constexpr std::string_view kFinalApproachFix = "FAF-";
constexpr std::string_view kFirstFix = " FX";
constexpr std::string_view kSecondFix = " F2";

constexpr double kShortestRunway = 1.2;  // NM

bool isEmptyRecord(const PlanLeg& leg) { return leg.isPathPoint() || leg.ident.starts_with('\0'); }
bool isAirport(const PlanLeg& leg) { return trimmed(leg.ident) == "RWY"; }

/// Points that the CDU has numbered itself, such as ABCD12, get no label.
bool isNumberedPoint(const PlanLeg& leg) {
    const std::string_view name = leg.name();
    return name.size() >= 6 && within(name[4], '1', '9') && within(name[5], '0', '9');
}

void trimIdent(PlanLeg& leg) { leg.ident = padRight(trimmed(leg.ident), kIdentLength); }

std::string altitudeText(double altitude, std::string_view leadOfDigits) {
    const double hundreds = std::floor(std::abs(altitude) / 100);
    if (std::abs(altitude) > 10000) return "FL" + plainText(hundreds);
    return join(leadOfDigits, plainText(hundreds * 100));
}

void addFix(RouteDrawing& drawing, const PlanLeg& fix, RouteStroke stroke) {
    constexpr int kRadialSteps = 11;
    drawing.label(RouteMark::Fix, mid(fix.ident, 4, 5), fix.position);
    if (!(fix.legDistance > 0)) return;

    drawing.ring(stroke, fix.position, fix.legDistance);
    std::vector radial{fix.position};
    for (int step = 0; step < kRadialSteps; ++step) {
        const double distance = 1 + step * fix.legDistance / kRadialSteps;
        if (distance > fix.legDistance) break;
        radial.push_back(pointAlong(fix.position, fix.legCourse, distance));
    }
    radial.resize(radial.size() / 2 * 2);
    drawing.segments(stroke, std::move(radial));
}

/// Whether a record belongs to the vertical profile, which starts at the active leg.
bool inProfile(const PlanLeg& leg, bool profileStarted) {
    if (isEmptyRecord(leg) || leg.isBreak()) return false;
    if (leg.identHas(" DCL ") || leg.identHas("DCL/")) return false;
    return profileStarted || leg.legMark != 0 || leg.identHas("T/D ") || leg.identHas("T/C ");
}

/// One walk along the active route.
class LabelPass {
public:
    LabelPass(RouteDrawing& drawing, FlightPlan& plan, Cockpit& cockpit, int topsOfClimb)
        : drawing_(drawing), plan_(plan), cockpit_(cockpit), topsOfClimbAhead_(topsOfClimb) {}

    const RouteOutline& outline() const { return outline_; }

    void addRunway(PlanLeg& leg) {
        if (isAirport(leg))
            return drawing_.label(RouteMark::Airport, leg.airportIdent, leg.position);

        cockpit_.map.planRunwayName = join("RW", mid(trimmed(leg.ident), 4, kIdentLength));
        leg.legDistance = std::max(leg.legDistance, kShortestRunway);
        glRunway(drawing_, leg.position, leg.legDistance, leg.runwayHeading,
                 cockpit_.settings.runwayLineNM);
        drawing_.label(RouteMark::RunwayNumber, mid(leg.ident, 5, 3), leg.position);
    }

    void addLeg(PlanLeg& leg) {
        if (leg.isBreak()) {
            plan_.planLegs.append(leg);
        } else if (!isEmptyRecord(leg)) {
            label(leg);
            list(leg);
        }
        if (inProfile(leg, !plan_.tempPlanLegs.empty())) trimIdent(plan_.tempPlanLegs.append(leg));
    }

private:
    void label(PlanLeg& leg) {
        const bool neverActive = leg.identHas(kFinalApproachFix) || leg.identHas(kRunway);
        if (neverActive && hasAny(leg.legMark, kActiveLegMark)) leg.legMark = 0;

        const bool active = hasAny(leg.legMark, kActiveLegMark);
        activeSeen_ = activeSeen_ || active;
        if (active && !leg.identHas(kFirstFix) && !leg.identHas(kDeceleration)) {
            labelActiveWaypoint(leg);
        } else {
            labelByKind(leg);
        }
    }

    void labelActiveWaypoint(const PlanLeg& leg) {
        const bool onCourse = hasAny(leg.legFlags, leg_flag::kOnCourse | leg_flag::kIntercept);
        // Negated so that a course that is no number still settles the flag.
        if (onCourse && !(leg.legCourse < 0 && cockpit_.map.routeListState == 0)) {
            outline_.activeCourseLeg = leg.legCourse > 0 && !leg.identHas("VECTOR");
        }

        DisplayState& display = cockpit_.display;
        display.routeDataShown =
            display.efis.switchedOn(efis_switch::kRouteData) != display.routeDataByKey;
        drawing_.label(RouteMark::ActiveWaypoint, leg.ident, leg.position);
        if (!display.routeDataShown) return;
        drawing_.label(RouteMark::ActiveTime, etaText(leg), leg.position);
        drawing_.label(RouteMark::ActiveAltitude, altitudeText(leg.legAltitude, " "), leg.position);
    }

    void labelByKind(const PlanLeg& leg) {
        if (leg.identHas(kDeceleration)) {
            drawing_.label(RouteMark::ApproachPoint, "DECEL", leg.position);
        } else if (leg.identHas("/")) {
            // Nothing of the vertical path is marked before its last top of climb.
            if (leg.identHas(kTopOfClimb)) --topsOfClimbAhead_;
            if (topsOfClimbAhead_ <= 0)
                drawing_.label(RouteMark::ProfileTop, leg.ident, leg.position);
        } else if (leg.identHas(kFinalApproachFix)) {
            drawing_.label(RouteMark::ApproachPoint, leg.ident, leg.position);
        } else if (leg.identHas(kFirstFix)) {
            addFix(drawing_, leg, RouteStroke::FirstFix);
        } else if (leg.identHas(kSecondFix)) {
            addFix(drawing_, leg, RouteStroke::SecondFix);
        } else if (!leg.identHas(kRunway)) {
            labelWaypoint(leg);
        } else if (!isAirport(leg) && cockpit_.link.systemsPresent) {
            cockpit_.map.planRunwayElevation = nearest(std::abs(leg.legAltitude));
        }
    }

    void labelWaypoint(const PlanLeg& leg) {
        if (!activeSeen_ || leg.isVector() || isNumberedPoint(leg)) return;
        drawing_.label(RouteMark::Waypoint, leg.ident, leg.position);
        if (!cockpit_.display.routeDataShown) return;
        drawing_.label(RouteMark::Altitude, altitudeText(leg.legAltitude, ""), leg.position);
        drawing_.label(RouteMark::Time, etaText(leg), leg.position);
    }

    std::string etaText(const PlanLeg& leg) const {
        return ZuluMake(leg.etaSeconds(), cockpit_.cdu.cduTimeValue);
    }

    /// Puts a waypoint or a runway into `planLegs`.
    void list(PlanLeg& leg) {
        PlanLegs& legs = plan_.planLegs;
        const bool named = !leg.ident.starts_with(' ');
        const bool runway = !named && leg.identHas("RWY");
        if (runway && legs.empty()) {  // the departure runway is the first leg to fly
            leg.legMark = ~0;
            trimIdent(leg);
        }
        if (runway || (named && !leg.identHas("/"))) {
            PlanLeg& listed = legs.append(leg);
            if (listed.isHold()) listed.legFlags = leg_flag::kHold;
            if (named && leg.sectionMark != 0) extendSection(legs.count());
        }
        if (leg.legMark != 0) cockpit_.map.planReloadCount = legs.count();
    }

    void extendSection(int leg) {
        (outline_.sectionFirst == 0 ? outline_.sectionFirst : outline_.sectionLast) = leg;
    }

    RouteDrawing& drawing_;
    FlightPlan& plan_;
    Cockpit& cockpit_;
    RouteOutline outline_;
    int topsOfClimbAhead_;
    bool activeSeen_ = false;
};

}  // namespace

RouteOutline addRouteLabels(RouteDrawing& drawing, std::span<PlanLeg> records, FlightPlan& plan,
                            Cockpit& cockpit) {
    const auto from = [&](std::size_t first) {
        return records.subspan(std::min(first, records.size()));
    };
    const auto topsOfClimb = std::ranges::count_if(
        from(2), [](const PlanLeg& leg) { return leg.identHas(kTopOfClimb); });

    MapState& map = cockpit.map;
    map.planReloadCount = std::min(map.planReloadCount, 0);
    map.planRunwayElevation = kNoRunwayElevation;

    LabelPass pass(drawing, plan, cockpit, static_cast<int>(topsOfClimb));
    for (PlanLeg& leg : from(1)) {
        if (leg.identHas(kRunway)) pass.addRunway(leg);
    }
    for (PlanLeg& leg : from(2)) pass.addLeg(leg);
    return pass.outline();
}

}  // namespace zar
