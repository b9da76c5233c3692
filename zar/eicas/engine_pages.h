#pragma once

namespace zar {

struct Cockpit;
struct DisplayState;
enum class MfdPage;

/// Which of the two engine display units is being drawn.
enum class EicasUnit { Upper, Lower };

// The values of `lowerEicasPage`. The vertical tapes have only the first three.
inline constexpr int kPrimaryEnginePage = 0;
inline constexpr int kSecondaryEnginePage = 1;
inline constexpr int kDigitalEnginePage = 2;  ///< The secondary values as columns of digits.
inline constexpr int kReducedEnginePage = 3;  ///< The primary page without N2.
inline constexpr int kCompactEnginePage = 4;
inline constexpr int kStatusEnginePage = 5;
/// A 737's lower display stays dark in place of the digital page.
inline constexpr int kBlankEnginePage = kDigitalEnginePage;

/// The page that a selection puts on the lower display.
int lowerPageOf(MfdPage selection);

/// Notes the last page of the display being drawn, and wraps a page that was stepped past an end.
void wrapEnginePage(DisplayState& display, int lastPage);

/// Whether the information lines stand beside the engines, in place of the alert list.
bool infoLinesShown(const Cockpit& cockpit);

/// Whether the present page leaves room for the gear, flap and fuel indications.
bool pageHasSidePanel(const DisplayState& display);

/// Consumes `lowerEngineRequest`, and tells which unit's power and dimmer apply.
EicasUnit takeUnitRequest(Cockpit& cockpit);

bool eicasPowered(const Cockpit& cockpit, EicasUnit unit);

/// `zarEicasScale`, with 0 repaired to 1.
double eicasScale(Cockpit& cockpit);

}  // namespace zar
