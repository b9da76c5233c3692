#include "zar/navdata/plan_leg.h"

#include <algorithm>
#include <cstdint>

#include "zar/base/bytes.h"

namespace zar {
namespace {

PlanLeg decodeLeg(std::string_view bytes) {
    const auto text = [&](std::size_t at, std::size_t n) {
        return std::string(bytes.substr(at, n));
    };
    const auto word = [&](std::size_t at) { return fieldOrZero<std::int16_t>(bytes, at); };
    const auto single = [&](std::size_t at) { return fieldOrZero<float>(bytes, at); };
    const auto real = [&](std::size_t at) { return fieldOrZero<double>(bytes, at); };
    return {
        .legType = text(0, 3),
        .legName = text(3, 22),
        .sectionMark = word(25),
        .ident = text(33, kIdentLength),
        .position = {real(41), real(49)},
        .runwayHeading = real(61),
        .legCourse = single(69),
        .legDistance = single(73),
        .legAltitude = single(77),
        .airportIdent = text(85, 4),
        .holdDistance = single(91),
        .holdTime = single(95),
        .legMark = word(103),
        .legFlags = word(105),
        .legEta = word(107),
        .rnpCode = word(109),
        .legMagVar = single(111),
        .holdCourse = word(115),
        .holdSpeed = word(117),
    };
}

}  // namespace

PlanLeg waypoint(std::string_view ident, GeoPoint position) {
    PlanLeg leg;
    leg.ident = padRight(leftOf(ident, kIdentLength), kIdentLength);
    leg.position = position;
    return leg;
}

std::vector<PlanLeg> decodePlan(std::string_view bytes) {
    std::vector<PlanLeg> legs;
    for (; bytes.size() >= kPlanRecordSize; bytes.remove_prefix(kPlanRecordSize)) {
        legs.push_back(decodeLeg(bytes));
    }
    legs.push_back(decodeLeg(std::string(kPlanRecordSize, '\0')));
    return legs;
}

int PlanLegs::find(std::string_view ident) const {
    const auto found = std::ranges::find(legs_, trimmedRight(ident), &PlanLeg::name);
    return found == legs_.end() ? 0 : static_cast<int>(found - legs_.begin()) + 1;
}

}  // namespace zar
