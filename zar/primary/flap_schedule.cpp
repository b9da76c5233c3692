#include "zar/primary/flap_schedule.h"

#include <utility>

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/draw/painter.h"
#include "zar/primary/speed_scale.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kFlapCeiling = 20000;  // ft
constexpr double kMarkReach = 140;      // from the pointer

/// A mark of the 737's schedule, at the extension speed of a detent.
struct DetentMark {
    std::string_view label;
    int detent = 0;
};

struct Schedule737 {
    int nextPlacardDetent;  ///< 0 for simply the next one.
    DetentMark second;
    DetentMark third;
};

/// For the detents from 2 on.
constexpr Schedule737 k737Schedules[] = {
    {4, {"1", 3}, {}},
    {4, {"1", 2}, {"2", 3}},
    {6, {"1", 2}, {"5", 4}},
    {6, {"1", 2}, {"10", 5}},
    {8, {"5", 5}, {"15", 6}},
    {8, {"15", 6}, {"25", 7}},
    {9, {}, {}},
    {9, {}, {}},
    {0, {}, {}},
};

/// The speed at which the flaps may be up, kt: of the last up detent that the lever has reached,
/// which in a table out of order need not be the first. 0 when there is none.
double cleanSpeed(const AircraftType& aircraft, int lastDetent, int flapLeverPos) {
    for (int number = lastDetent; number >= 1; --number) {
        const FlapDetent detent = aircraft.flapDetent(number);
        if (detent.flpset == 0 && detent.flppos <= flapLeverPos) {
            return detent.vret != 0 ? detent.vret : detent.vext;
        }
    }
    return 0;
}

/// Marks the speed to retract to the detent before, and the speed of this one.
FlapSchedule tableSchedule(const AircraftType& aircraft, int number, int flapLeverPos) {
    if (number == 0) return {};
    const FlapDetent detent = aircraft.flapDetent(number);
    const bool last = number == aircraft.flapCount;

    FlapSchedule schedule;
    schedule.minimum = detent.vmin;
    schedule.placard = detent.vmax;
    schedule.nextPlacard = last ? detent.vmax : aircraft.flapDetent(number + 1).vmax;
    schedule.first = {detent.flpset == 0 ? "UP" : "", detent.vret};
    schedule.second.knots = nearest(detent.vext);
    if (number == 1) return schedule;

    const double settingBefore = aircraft.flapDetent(number - 1).flpset;
    schedule.first.label = settingBefore != 0 ? plainText(settingBefore)
                           : aircraft.is747   ? "UP"
                                              : "";
    schedule.second.label = last || detent.flpset == 0 ? "UP" : plainText(detent.flpset);
    if (const double clean = cleanSpeed(aircraft, number, flapLeverPos); last && clean != 0) {
        schedule.second.knots = clean;
    }
    return schedule;
}

/// The marks stand at fixed margins above the reference speed for flaps 40.
void useVref40Marks(FlapSchedule& schedule, const Cockpit& cockpit) {
    const double vref40 = cockpit.aircraft.vref40;
    const double setting = valueOf(cockpit.handover.currentFlapsText);
    if (setting <= 5) {
        schedule.first = {"UP", vref40 + 70};
        schedule.second = {"1", vref40 + 50};
        if (setting > 1) schedule.third = {"5", vref40 + 30};
    }
    if (cockpit.systems.flapPosition() == 0) schedule.second = schedule.third = {};
}

void use737Marks(FlapSchedule& schedule, const AircraftType& aircraft, int number,
                 int flapLeverPos) {
    if (number == 1) schedule.first.label = "UP";
    const Schedule737* row = elementAt(k737Schedules, number - 2);
    if (row == nullptr) return;

    const auto markOf = [&aircraft](const DetentMark& mark) -> FlapMark {
        if (mark.detent == 0) return {};
        return {std::string(mark.label), std::nearbyint(aircraft.flapDetent(mark.detent).vext)};
    };
    if (row->nextPlacardDetent != 0) {
        schedule.nextPlacard = aircraft.flapDetent(row->nextPlacardDetent).vmax;
    }
    schedule.first = {"UP", cleanSpeed(aircraft, number, flapLeverPos)};
    schedule.second = markOf(row->second);
    schedule.third = markOf(row->third);
    if (number == 3 && schedule.third.knots == schedule.second.knots) schedule.third = {};
}

void correctForWeight(FlapSchedule& schedule, const AircraftType& aircraft) {
    if (aircraft.grossWeight < aircraft.flpAdd1) return;
    const double added =
        aircraft.grossWeight < aircraft.flpAdd2 ? aircraft.flpKts1 : aircraft.flpKts2;
    for (double* knots : {&schedule.minimum, &schedule.first.knots, &schedule.second.knots}) {
        if (*knots != 0) *knots += added;
    }
}

}  // namespace

void setFlapLeverPos(DrawerHandover& handover, double word) {
    handover.flapLeverPosPrev =
        std::exchange(handover.flapLeverPos, nearest(flapFraction(word) * 40));
}

int detentAt(const AircraftType& aircraft, int flapLeverPos) {
    int number = aircraft.flapCount;
    while (number > 0 && aircraft.flapDetent(number).flppos > flapLeverPos) --number;
    return number;
}

std::string detentText(const FlapDetent& detent) {
    return detent.flpset == 0 ? "UP" : numberText(detent.flpset);
}

FlapSchedule flapSchedule(const Cockpit& cockpit, int detent, double landingSpeed) {
    const AircraftType& aircraft = cockpit.aircraft;
    const int flapLeverPos = cockpit.handover.flapLeverPos;
    FlapSchedule schedule = tableSchedule(aircraft, detent, flapLeverPos);
    if (cockpit.settings.newFlapSpeed) {
        useVref40Marks(schedule, cockpit);
    } else if (aircraft.is737) {
        use737Marks(schedule, aircraft, detent, flapLeverPos);
    }
    if (!aircraft.is737 && !aircraft.is747) schedule.first.label.clear();
    correctForWeight(schedule, aircraft);

    const double margin = aircraft.flapDetent(detent).flpset == 40 ? 3 : 0;
    if (nearest(landingSpeed) + margin > schedule.second.knots) schedule.second = {};
    return schedule;
}

void drawFlapMarks(Painter& paint, const Cockpit& cockpit, const FlapSchedule& schedule) {
    if (cockpit.flight.altitude >= kFlapCeiling || cockpit.cdu.cduWeightNoFuel <= 1000) return;

    const auto draw = [&](std::string_view label, double knots, double labelX = 52) {
        const double height = tapeHeight(knots, cockpit.flight.ias);
        if (knots == 0 || std::abs(height) >= kMarkReach) return;
        paint.glText(label, {labelX, height - 3}, 11);
        // A label smoothed by lines leaves the width of its outline.
        paint.Mygllinewidth(2);
        paint.glLine({44, height}, {51, height});
    };
    const FlapMark& first = schedule.first;
    const FlapMark& second = schedule.second;
    const FlapMark& third = schedule.third;
    const bool landingFlaps = second.label == "30" || second.label == "40";

    paint.glLightGreen();
    draw(first.label, first.knots);
    draw(third.label, third.knots, std::abs(first.knots - third.knots) < 3 ? 62 : 52);
    if (second.knots != first.knots) draw(landingFlaps ? "" : second.label, second.knots);
}

}  // namespace zar
