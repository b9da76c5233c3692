#include "zar/navdata/plan_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "zar/base/number_text.h"

namespace zar {
namespace {

constexpr int kShortIdent = 5;

/// Cuts a line into pieces from the left, and remembers when a delimiter was missing.
class Scanner {
public:
    explicit Scanner(std::string_view line) : rest_(line) {}

    /// What stands before the next `delimiter`; the scanner moves on behind it.
    std::string_view upTo(char delimiter) {
        const auto found = std::ranges::find(rest_, delimiter);
        const bool delimited = found != rest_.end();
        const std::string_view before(rest_.begin(), found);
        rest_ = {delimited ? found + 1 : found, rest_.end()};
        complete_ = complete_ && delimited;
        return before;
    }

    void skipPast(char delimiter) { upTo(delimiter); }
    bool complete() const { return complete_; }

private:
    std::string_view rest_;
    bool complete_ = true;
};

void addWaypoint(PlanLegs& legs, std::string_view ident, GeoPoint position) {
    if (legs.count() < kMostPlanLegs) legs.append(waypoint(leftOf(ident, kShortIdent), position));
}

/// An angle whose degrees may start with the letter of their hemisphere.
double signedAngle(std::string_view degrees, double minutes) {
    const bool negative = degrees.starts_with('S') || degrees.starts_with('W');
    if (degrees.find_first_of("NSEW") == 0) degrees.remove_prefix(1);
    const double angle = std::abs(valueOf(degrees)) + minutes / 60;
    return negative ? -angle : angle;
}

/// Reads "N47* 30.00', E8* 30.00'".
std::optional<GeoPoint> scanTextPosition(Scanner& scanner) {
    const auto latDegrees = trimmedLeft(scanner.upTo('*'));
    const double lat = signedAngle(latDegrees, valueOf(scanner.upTo('\'')));
    scanner.skipPast(',');
    const auto lonDegrees = trimmedLeft(scanner.upTo('*'));
    const double lon = signedAngle(lonDegrees, valueOf(scanner.upTo('\'')));
    if (!scanner.complete() || latDegrees.find_first_of("NS") != 0) return std::nullopt;
    return GeoPoint{lat, lon};
}

/// Longer idents start with a region code, except those of intersections. Shorter ones have no
/// region to take off and stay whole, so a name of one or two letters is not lost.
std::string_view withoutRegion(std::string_view ident, std::string_view kind) {
    const bool whole = ident.size() < kShortIdent ||
                       (ident.size() == kShortIdent && trimmedLeft(kind).starts_with('I'));
    return whole ? ident : ident.substr(2);
}

/// Reads the "waypoint." lines of a plan.
class TextPlanReader {
public:
    void read(std::string_view line, PlanLegs& legs) {
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) return;
        std::string_view fields = line.substr(equals + 1);

        // The longer layout has a region, an ident and an airport in front. Its ident stands
        // alone, whole, with nothing added to it.
        longLayout_ = longLayout_ || fields.starts_with(',');
        if (longLayout_) {
            const auto identEnd = fields.find(',', 3);
            if (identEnd == std::string_view::npos) return;
            fields.remove_prefix(std::min(identEnd + 3, fields.size()));
        }

        Scanner scanner(fields);
        const auto ident = scanner.upTo(',');
        const auto kind = scanner.upTo(',');
        if (const auto position = scanTextPosition(scanner)) {
            addWaypoint(legs, longLayout_ ? trimmed(ident) : withoutRegion(ident, kind), *position);
        }
    }

private:
    bool longLayout_ = false;
};

/// Reads a hemisphere and degrees, minutes and seconds, each closed by its sign.
double scanXmlAngle(Scanner& scanner) {
    constexpr char kDegreeSignLead = '\xC2';  // its first byte in UTF-8
    const auto degrees = scanner.upTo(kDegreeSignLead);
    scanner.skipPast(' ');
    const double minutes = valueOf(scanner.upTo('\''));
    scanner.skipPast(' ');
    const double seconds = valueOf(leftOf(scanner.upTo('"'), 5));
    return signedAngle(degrees, minutes + seconds / 60);
}

void xmlPlanFile(std::string_view line, std::string_view& xmlWaypointId, PlanLegs& legs) {
    if (contains(line, "ATCWaypoint id=")) {
        Scanner scanner(line);
        scanner.skipPast('"');
        const auto id = scanner.upTo('"');
        if (scanner.complete()) xmlWaypointId = id;
    }
    if (contains(lowerCase(line), "worldposition")) {
        Scanner scanner(line);
        scanner.skipPast('>');
        const double lat = scanXmlAngle(scanner);
        scanner.skipPast(',');
        const double lon = scanXmlAngle(scanner);
        if (scanner.complete()) addWaypoint(legs, xmlWaypointId, {lat, lon});
    }
}

}  // namespace

ArincRoute parseArincRoute(std::string_view text) {
    ArincRoute route;
    for (const std::string_view line : splitLines(text)) {
        if (route.legs.count() == kMostPlanLegs) break;
        Scanner words(line);
        const auto ident = words.upTo(' ');
        const double lat = valueOf(words.upTo(' '));
        const double lon = valueOf(words.upTo(' '));
        route.legs.append(waypoint(ident, {lat, lon}));
        if (contains(line, "*")) route.markedLeg = route.legs.count();
    }
    return route;
}

PlanLegs parseSbpPlan(std::string_view text) {
    PlanLegs legs;
    for (const std::string_view line : splitLines(text)) {
        if (mid(line, 2, 1) != ":") continue;
        Scanner fields(line.substr(2));
        const auto ident = fields.upTo(':');
        const double lat = valueOf(fields.upTo(':'));
        const double lon = valueOf(fields.upTo(':'));
        if (fields.complete()) addWaypoint(legs, ident, {lat, lon});
    }
    return legs;
}

PlanLegs parseSimulatorPlan(std::string_view text) {
    PlanLegs legs;
    TextPlanReader textReader;
    bool xmlPlanActive = false;
    std::string_view xmlWaypointId;
    for (const std::string_view line : splitLines(text)) {
        xmlPlanActive = xmlPlanActive || contains(line, "<?xml");
        if (xmlPlanActive) {
            xmlPlanFile(line, xmlWaypointId, legs);
        } else if (contains(line, "waypoint.")) {
            textReader.read(line, legs);
        }
    }
    return legs;
}

}  // namespace zar
