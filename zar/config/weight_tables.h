#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "zar/state/aircraft_type.h"

// The tables of a type file that give speeds by weight. Rows go from light to heavy; a weight
// between two rows is interpolated, and one outside the table takes the nearest row.

namespace zar {

using TableRows = std::span<const std::string_view>;

/// In knots; 0 when not known.
struct TakeoffSpeeds {
    double v1 = 0;
    double vr = 0;
    double v2 = 0;
};

struct LandingSpeed {
    double knots = 0;
    std::optional<double> lastRowPassed;  ///< Speed of the last row that is not too heavy.
};

/// A "vr" table: weight, V1, VR and V2 in each row.
TakeoffSpeeds takeoffSpeedsAt(TableRows rows, double grossWeight);

/// A "vref" table: weight and speed in each row.
LandingSpeed landingSpeedAt(TableRows rows, double grossWeight);

/// A "vss" table, which is evaluated into the last entry of `tables`. Besides weight and speed, a
/// row can hold "vss", the name of an entry and the factor by which to take that entry's speed.
void evaluateStallTable(TableRows rows, double grossWeight, std::vector<FlapSpeed>& tables);

}  // namespace zar
