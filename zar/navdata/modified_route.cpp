#include <algorithm>
#include <cmath>

#include "zar/base/atmosphere.h"
#include "zar/base/number_text.h"
#include "zar/navdata/cdu_route.h"
#include "zar/navdata/holding_pattern.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kInterceptLength = 600;  // NM

/// Marks a route that has been entered but not activated.
bool isRestartMarker(const PlanLeg& leg) { return leg.legType == "CYA"; }
bool isFlagged(const PlanLeg& leg) { return hasAny(leg.legFlags, leg_flag::kIntercept); }
bool hasCourse(const PlanLeg& leg) { return isFlagged(leg) && leg.legCourse >= 0; }
bool hasPosition(const PlanLeg& leg) { return leg.position.lat != 0; }
bool isMarker(const PlanLeg& leg) { return static_cast<unsigned char>(leg.ident.front()) < 20; }
bool breaksLine(const PlanLeg& leg) { return isMarker(leg) || leg.ident.starts_with('('); }

void addRunway(RouteDrawing& drawing, const PlanLeg& leg, int& runwayRecordCount,
               Cockpit& cockpit) {
    constexpr double kLeastVref = 40;  // kt
    if (valueOf(leftOf(leg.ident, 2)) == 0 && !leg.ident.starts_with("RW")) {
        return drawing.label(RouteMark::Airport, leg.ident, leg.position);
    }
    // With a landing speed entered, the departure runway lies far behind.
    if (++runwayRecordCount == 1 && cockpit.autopilot.vrefSpeed > kLeastVref) return;
    glRunway(drawing, leg.position, leg.legDistance, leg.runwayHeading,
             cockpit.settings.runwayLineNM);
    drawing.label(RouteMark::RunwayNumber, leg.ident, leg.position);
}

void addLabels(RouteDrawing& drawing, std::span<const PlanLeg> legs, PlanLegs& planLegs,
               Cockpit& cockpit) {
    int runwayRecordCount = 0;
    bool cyaSeen = false;
    for (const PlanLeg& leg : legs) {
        if (isRestartMarker(leg)) {
            cyaSeen = true;
        } else if (leg.legType == " RW") {
            addRunway(drawing, leg, runwayRecordCount, cockpit);
        } else {
            if (!leg.legType.starts_with('\0')) planLegs.append(leg);
            if (!hasPosition(leg) || leg.isPathPoint() || isMarker(leg)) continue;
            if (!breaksLine(leg)) drawing.label(RouteMark::Waypoint, leg.ident, leg.position);
            if (cyaSeen && leg.legMark != 0) planLegs.clear();
        }
    }
}

Hold holdOf(const PlanLeg& leg) {
    const double tas = CalcMachTAS(leg.holdSpeed, std::abs(leg.legAltitude));
    const double seconds =
        leg.holdTime != 0 ? leg.holdTime * 60 : secondsToFly(leg.holdDistance, tas);
    return {.fix = leg.position,
            .inboundCourse = static_cast<double>(leg.holdCourse),
            .variation = leg.legMagVar,
            .leftTurns = trimmedRight(leg.legName) == "L",
            .tas = tas,
            .outboundSeconds = std::nearbyint(seconds)};
}

/// One walk along the dashed line.
class LinePass {
public:
    LinePass(RouteDrawing& drawing, RouteStroke stroke, double magVar)
        : drawing_(drawing), stroke_(stroke), magVar_(magVar) {
        drawing_.beginLine(stroke_);
    }

    void add(const PlanLeg& leg, bool skipVertex) {
        if (leg.legType == "HLD" && ++holds_ <= kMostHolds) addHold(leg);
        if (hasCourse(leg) && !leg.isPathPoint()) {
            skipVertex = false;
            drawing_.lineTo(leg.position);
            drawing_.lineTo(
                pointAlong(leg.position, leg.legCourse - magVar_ + 180, kInterceptLength));
        }
        if (breaksLine(leg)) {
            drawing_.beginLine(stroke_);
        } else if (!skipVertex && hasPosition(leg)) {
            drawing_.lineTo(leg.position);
        }
    }

private:
    void addHold(const PlanLeg& leg) {
        const auto track = flyHold(holdOf(leg));
        if (track.empty()) return;

        // From a hold on, an inactive route too is drawn as a modified one.
        if (stroke_ != RouteStroke::Modified) {
            drawing_.lineTo(track.front());
            stroke_ = RouteStroke::Modified;
            drawing_.beginLine(stroke_);
        }
        for (const GeoPoint point : track) drawing_.lineTo(point);
    }

    RouteDrawing& drawing_;
    RouteStroke stroke_;
    double magVar_;
    int holds_ = 0;
};

}  // namespace

void addModifiedRoute(RouteDrawing& drawing, std::span<const PlanLeg> records, FlightPlan& plan,
                      Cockpit& cockpit) {
    if (records.empty()) return;
    const auto legs = records.subspan(1);
    for (const PlanLeg& leg : legs) plan.planViewLegs.append(leg);
    addLabels(drawing, legs, plan.planLegs, cockpit);

    const bool inactive = std::ranges::any_of(legs, isRestartMarker);
    const bool joinsCourse = std::ranges::any_of(
        legs, [](const PlanLeg& leg) { return hasCourse(leg) && !leg.identHas("VECTOR"); });
    const auto flagged = std::ranges::find_if(legs, isFlagged);
    const auto flown = flagged == legs.end() ? records : std::span(flagged, legs.end());

    LinePass line(drawing, inactive ? RouteStroke::InactiveRoute : RouteStroke::Modified,
                  cockpit.flight.magVar);
    for (const PlanLeg& leg : flown) line.add(leg, joinsCourse && &leg == &flown.front());
}

}  // namespace zar
