#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zar/base/geodesy.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/state/bits.h"

namespace zar {

/// Bits of `legFlags`.
namespace leg_flag {
inline constexpr int kOnCourse = 1;
inline constexpr int kIntercept = 2;
inline constexpr int kHold = 128;
}  // namespace leg_flag

/// The bit of `legMark` on the waypoint being flown to.
inline constexpr int kActiveLegMark = 1;

inline constexpr int kIdentLength = 8;

/// A longer plan is refused: it would stall the display.
inline constexpr int kMostPlanLegs = 2000;

/// One record of a flight plan. Texts keep the blanks that fill their fields.
struct PlanLeg {
    std::string legType;  ///< "CYA", " RW", "HLD", "APP" or another code; NUL when empty.
    std::string legName;  ///< Carries the data of a hold.
    int sectionMark = 0;  ///< Not 0 at the ends of the section that is drawn as a thin line.
    std::string ident = std::string(kIdentLength, '\0');
    GeoPoint position;
    double runwayHeading = 0;  ///< True degrees.
    double legCourse = 0;      ///< Degrees; 0 none.
    double legDistance = 0;    ///< NM: a runway's length, or the radius of a fix's ring.
    double legAltitude = 0;    ///< Ft; negative marks the entry in the vertical profile.
    std::string airportIdent;
    double holdDistance = 0;  ///< Of the outbound leg, NM.
    double holdTime = 0;      ///< Of the outbound leg, minutes.
    int legMark = 0;          ///< See `kActiveLegMark`.
    int legFlags = 0;         ///< See `leg_flag`.
    int legEta = 0;           ///< Time of day over the waypoint, in units of 10 s.
    int rnpCode = 0;          ///< Above 10, its tens give the navigation performance.
    double legMagVar = 0;     ///< Degrees.
    int holdCourse = 0;       ///< Inbound, degrees.
    int holdSpeed = 0;        ///< Indicated, kt.

    /// `ident` without its trailing blanks.
    std::string_view name() const { return trimmedRight(ident); }
    bool identHas(std::string_view fragment) const { return contains(ident, fragment); }
    /// No waypoint, but a point of the curve that the aircraft is to fly.
    bool isPathPoint() const { return name().empty(); }
    bool isBreak() const { return ident.starts_with('\b'); }
    bool isVector() const { return ident == "(VECTOR)"; }
    bool isHold() const { return hasAny(legFlags, leg_flag::kHold); }
    double etaSeconds() const { return 10.0 * legEta; }
};

/// A leg that has only a name and a position.
PlanLeg waypoint(std::string_view ident, GeoPoint position);

/// The whole records of a plan file, counted from 0, and an empty one behind them.
std::vector<PlanLeg> decodePlan(std::string_view bytes);

inline constexpr std::size_t kPlanRecordSize = 119;

/// Legs that are numbered from 1.
class PlanLegs {
public:
    /// Also the number of the last leg.
    int count() const { return static_cast<int>(legs_.size()); }
    bool empty() const { return legs_.empty(); }
    /// Null when there is no such leg.
    const PlanLeg* at(int number) const {
        return number > 0 ? elementAt(legs_, number - 1) : nullptr;
    }
    /// The number of the first leg with this ident, trailing blanks aside; 0 when there is none.
    int find(std::string_view ident) const;

    auto begin() const { return legs_.begin(); }
    auto end() const { return legs_.end(); }

    PlanLeg& append(const PlanLeg& leg) { return legs_.emplace_back(leg); }
    void clear() { legs_.clear(); }

private:
    std::vector<PlanLeg> legs_;
};

}  // namespace zar
