#include <cmath>
#include <optional>

#include "zar/base/atmosphere.h"
#include "zar/base/number_text.h"
#include "zar/navdata/cdu_route.h"
#include "zar/navdata/holding_pattern.h"

namespace zar {
namespace {

constexpr double kVectorLength = 900;  // NM
constexpr double kInterceptLength = 2000;

/// From a name such as "#HLD/1.5/L/270/220": minutes (or minus miles), turns, course and speed.
Hold holdOf(const PlanLeg& leg, double magVar) {
    const auto number = [&](int field) { return valueOf(SlashField(leg.legName, field)); };
    const double outbound = number(2);
    const double tas = CalcMachTAS(nearest(number(5)), std::abs(leg.legAltitude));
    return {
        .fix = leg.position,
        .inboundCourse = number(4) - magVar,
        .leftTurns = SlashField(leg.legName, 3) == "L",
        .tas = tas,
        .outboundSeconds = outbound > 0 ? nearest(outbound * 60) : secondsToFly(-outbound, tas)};
}

void addSection(RouteDrawing& drawing, const RouteOutline& outline, const PlanLegs& planLegs) {
    if (outline.sectionLast == 0) return;
    drawing.beginLine(RouteStroke::PlainRoute);
    for (int number = outline.sectionFirst; number <= outline.sectionLast; ++number) {
        if (const PlanLeg* leg = planLegs.at(number)) drawing.lineTo(leg->position);
    }
}

/// One walk along the active route's path.
class PathPass {
public:
    PathPass(RouteDrawing& drawing, double magVar, bool suppressed)
        : drawing_(drawing), magVar_(magVar), pathSuppressed_(suppressed) {
        drawing_.beginLine(stroke_);
    }

    void add(const PlanLeg& leg) {
        if (contains(leg.legName, "#HLD")) addHold(leg);

        if (leg.isPathPoint()) {
            if (!pathSuppressed_) drawing_.lineTo(leg.position);
            lastPoint_ = leg.position;
        } else if (leg.isBreak() || leg.isVector()) {
            addBreak(leg);
        } else {
            addWaypoint(leg);
        }

        if (leg.legType == "APP") beginApproach(leg);
    }

private:
    void begin(RouteStroke stroke) {
        stroke_ = stroke;
        drawing_.beginLine(stroke);
    }

    void addHold(const PlanLeg& leg) {
        if (++holds_ > kMostHolds) return;
        const auto track = flyHold(holdOf(leg, magVar_));
        if (track.empty()) return;

        drawing_.lineTo(leg.position);
        begin(RouteStroke::DashedPath);
        for (const GeoPoint point : track) drawing_.lineTo(point);
        drawing_.lineTo(leg.position);
        begin(RouteStroke::Path);
        lastPoint_ = leg.position;
    }

    void addBreak(const PlanLeg& leg) {
        pathSuppressed_ = true;
        if (leg.isVector() && leg.legCourse != 0) {
            lastPoint_ = pointAlong(leg.position, leg.legCourse - leg.legMagVar, kVectorLength);
            drawing_.segments(stroke_, {leg.position, *lastPoint_});
        }
        begin(stroke_);
    }

    void addWaypoint(const PlanLeg& leg) {
        pathSuppressed_ = false;
        if (!hasAny(leg.legFlags, leg_flag::kIntercept) || !(leg.legCourse > 0)) return;
        drawing_.lineTo(leg.position);
        drawing_.lineTo(pointAlong(leg.position, leg.legCourse - magVar_ + 180, kInterceptLength));
        begin(stroke_);
        lastPoint_ = leg.position;
    }

    void beginApproach(const PlanLeg& leg) {
        begin(RouteStroke::DashedPath);
        if (lastPoint_) drawing_.lineTo(*lastPoint_);
        drawing_.lineTo(leg.position);
        lastPoint_ = leg.position;
    }

    RouteDrawing& drawing_;
    double magVar_;
    bool pathSuppressed_;  ///< Until the next waypoint.
    RouteStroke stroke_ = RouteStroke::Path;
    std::optional<GeoPoint> lastPoint_;
    int holds_ = 0;
};

}  // namespace

void addRouteLines(RouteDrawing& drawing, std::span<const PlanLeg> records,
                   const RouteOutline& outline, const PlanLegs& planLegs, double magVar) {
    addSection(drawing, outline, planLegs);
    PathPass path(drawing, magVar, outline.activeCourseLeg);
    for (std::size_t i = 1; i < records.size(); ++i) path.add(records[i]);
}

}  // namespace zar
