#include "zar/config/weight_tables.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"

namespace zar {
namespace {

template <std::size_t Speeds>
struct Row {
    double weight = 0;
    std::array<double, Speeds> knots{};
};

/// The number before the first blank, which is taken off `text` with that blank.
double takeNumber(std::string_view& text) {
    const std::string_view field = text.substr(0, text.find(' '));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return valueOf(field);
}

/// Any number of blanks may follow the weight, but only one stands between two speeds.
template <std::size_t Speeds>
Row<Speeds> parseRow(std::string_view text) {
    Row<Speeds> row;
    text = trimmed(text);
    row.weight = takeNumber(text);
    text = trimmedLeft(text);
    for (double& knots : row.knots) knots = takeNumber(text);
    return row;
}

/// Walks down a table until the gross weight is bracketed or a row lacks its last speed.
template <std::size_t Speeds>
struct WeightSearch {
    double grossWeight;
    std::array<double, Speeds> knots{};    ///< The result so far.
    std::optional<Row<Speeds>> lighter{};  ///< The last row that was not too heavy.
    bool bracketed = false;
    bool ended = false;

    void take(std::string_view text) {
        if (ended) return;
        const auto row = parseRow<Speeds>(text);
        knots = row.knots;
        bracketed = row.weight > grossWeight;
        ended = bracketed || knots.back() == 0;
        if (!bracketed) {
            lighter = row;
        } else if (lighter) {
            interpolate(*lighter, row);
        }
    }

    void interpolate(const Row<Speeds>& below, const Row<Speeds>& above) {
        const double share = (grossWeight - below.weight) / (above.weight - below.weight);
        for (std::size_t i = 0; i < Speeds; ++i) {
            knots[i] = nearest(below.knots[i] + share * (above.knots[i] - below.knots[i]));
        }
    }
};

/// A single speed is whole once bracketed, even where it is the first row's.
double singleSpeed(const WeightSearch<1>& search) {
    return search.bracketed ? nearest(search.knots[0]) : search.knots[0];
}

/// The speed that a row such as "vss1 1.2" asks for; nothing for any other row.
std::optional<double> scaledStallSpeed(std::string_view row, const std::vector<FlapSpeed>& tables) {
    constexpr std::string_view kPrefix = "vss";
    row = trimmed(row);
    if (!row.starts_with(kPrefix)) return std::nullopt;
    row.remove_prefix(kPrefix.size());

    for (const auto& [name, knots] : tables) {
        if (!row.starts_with(name)) continue;
        // A factor or a speed that no real holds leaves the speed as it was.
        const auto factor = numberIn(row.substr(name.size()));
        const double scaled = factor ? *factor * knots : 0;
        return factor && std::isfinite(scaled) ? scaled : tables.back().knots;
    }
    return std::nullopt;
}

}  // namespace

TakeoffSpeeds takeoffSpeedsAt(TableRows rows, double grossWeight) {
    WeightSearch<3> search{grossWeight};
    for (const std::string_view row : rows) {
        std::string withBlanks(row);
        std::ranges::replace(withBlanks, '\t', ' ');
        search.take(withBlanks);
    }
    const auto [v1, vr, v2] = search.knots;
    return {v1, vr, v2};
}

LandingSpeed landingSpeedAt(TableRows rows, double grossWeight) {
    WeightSearch<1> search{grossWeight};
    for (const std::string_view row : rows) search.take(row);

    LandingSpeed speed{singleSpeed(search), std::nullopt};
    if (search.lighter) speed.lastRowPassed = search.lighter->knots[0];
    return speed;
}

void evaluateStallTable(TableRows rows, double grossWeight, std::vector<FlapSpeed>& tables) {
    WeightSearch<1> search{grossWeight};
    for (const std::string_view row : rows) {
        if (const auto scaled = scaledStallSpeed(row, tables)) {
            tables.back().knots = *scaled;
        } else if (!search.ended) {
            search.take(row);
            tables.back().knots = singleSpeed(search);
        }
    }
}

}  // namespace zar
