#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "zar/base/geodesy.h"

namespace zar {

enum class NavaidType : char { Unknown, Vor, Ndb, Fix, Airport, Ils, Cycle };

/// A station, fix or airport. docs/formats.md says what the two values hold for each type.
struct NavaidRecord {
    NavaidType navType = NavaidType::Unknown;
    std::array<char, 5> identField{};
    GeoPoint position;
    float freq = 0;       ///< MHz, or kHz for a beacon.
    float navValue2 = 0;  ///< The rank, or an ILS's course and elevation.

    /// Five characters, trailing blanks included.
    std::string_view ident() const { return {identField.data(), identField.size()}; }
};

/// The records of the navaid file in its order, indexed by position.
class NavaidDatabase {
public:
    NavaidDatabase() = default;
    /// Takes the whole records among `bytes`.
    explicit NavaidDatabase(std::string_view bytes);

    int size() const { return static_cast<int>(records_.size()); }
    std::span<const NavaidRecord> records() const { return records_; }
    /// Counted from 0; null when there is none.
    const NavaidRecord* at(int index) const;

    /// The edition, such as "002413 000001"; empty when the file does not say.
    std::string cycleText() const;

    /// The records in the square that reaches `halfSide` NM from `centre`, and up to a degree or so
    /// beyond it to the north and south; in the file's order.
    std::vector<const NavaidRecord*> around(GeoPoint centre, double halfSide) const;

private:
    /// A record in the grid of whole degrees.
    struct GridEntry {
        int cell;
        int index;
    };

    std::vector<NavaidRecord> records_;
    std::vector<GridEntry> grid_;  ///< Sorted by cell.
};

/// What decides which navaids are worth showing.
struct NavaidFilter {
    int range = 0;  ///< NM.
    bool navsAlways = false;
    bool airportsAlways = false;
    int runwayLength = 0;  ///< The least that an airport must exceed.
};

/// The navaids for a map around `centre`.
std::vector<const NavaidRecord*> selectNavaids(const NavaidDatabase& database, GeoPoint centre,
                                               const NavaidFilter& filter);

/// The frequency of a VOR/ILS receiver's word, MHz: 0x1090 is 110.90.
double navFrequency(int word);

/// Whether a frequency in MHz is a localiser's.
bool ILSFrq(double megahertz);

}  // namespace zar
