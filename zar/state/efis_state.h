#pragma once

#include <string>

#include "zar/state/bits.h"

namespace zar {

/// Bits of `efisSwitchBits`.
namespace efis_switch {
inline constexpr int kVorStations = 0x0001;  ///< Also the selected-course lines.
inline constexpr int kNdbStations = 0x0002;
inline constexpr int kFixes = 0x0004;
inline constexpr int kAirports = 0x0008;
inline constexpr int kRouteData = 0x0010;
inline constexpr int kBearingLines = 0x0020;
inline constexpr int kFirstOfficerHectopascals = 0x0080;
inline constexpr int kFirstOfficerMetres = 0x0100;
inline constexpr int kBaroMinimumsOnly = 0x1000;
inline constexpr int kRadioMinimumsOnly = 0x2000;
inline constexpr int kBaroMinimumsSelected = 0x4000;
}  // namespace efis_switch

/// The first letter of `ndModeName`.
enum class NdMode : char { Unnamed = 0, Map = 'M', Plan = 'P', Approach = 'A', Vor = 'V' };

/// Follows `ndModeName`, and decides alone while that is empty.
enum class NdFormat { Vor = 0, Expanded = 1, Centred = 2, Approach = 3 };

enum class TcasMode { Off = 0, Standby = 1, CallSigns = 2, TaOnly = 3, TaRa = 4 };

/// What a bearing pointer shows. The NDs take `Unset` for a VOR.
enum class NeedleSource { Unset = -1, Off = 0, Adf = 1, Vor = 2 };

/// What one pilot has selected on the EFIS control panel.
struct EfisState {
    /// The mode letter, then "A" for the expanded or "C" for the centred form; may be empty.
    std::string ndModeName;
    NdFormat ndFormat = NdFormat::Vor;
    int ndRange = 0;         ///< NM.
    int efisSwitchBits = 0;  ///< See `efis_switch`.
    int efisOption = 0;      ///< Only saved and restored.

    bool terrainShown = false;  ///< The terrain switch.
    bool wxrOn = false;         ///< The weather radar switch.
    TcasMode tcasMode = TcasMode::Off;
    bool tcasTrafficShown = false;

    NeedleSource vorAdfSel1 = NeedleSource::Unset;  ///< Left pointer.
    NeedleSource vorAdfSel2 = NeedleSource::Unset;  ///< Right pointer.
    bool altTapeState = false;                      ///< STD is selected.

    NdMode mode() const {
        return ndModeName.empty() ? NdMode::Unnamed : static_cast<NdMode>(ndModeName.front());
    }
    bool centred() const { return ndModeName.ends_with('C'); }
    bool switchedOn(int efisSwitch) const { return hasAny(efisSwitchBits, efisSwitch); }
    bool stdSelected() const { return altTapeState; }
    bool tcasAlerting() const { return tcasMode == TcasMode::TaOnly || tcasMode == TcasMode::TaRa; }

    bool operator==(const EfisState&) const = default;
};

}  // namespace zar
