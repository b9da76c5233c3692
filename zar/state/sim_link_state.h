#pragma once

#include <string>

#include "zar/state/bits.h"

namespace zar {

/// Bits of `simState`; 0 is normal flight.
namespace sim_state {
inline constexpr int kSlewing = 1;
inline constexpr int kPaused = 2;
inline constexpr int kFlightFreeze = 8;
}  // namespace sim_state

/// The bit of `instData2` that is set while the simulator moves the aircraft to a new place.
inline constexpr int kRepositioning = 32;

/// The link, the simulator behind it and the sibling programs of the cockpit.
struct SimLinkState {
    // The link
    bool connected = false;  ///< It is open and the last poll succeeded.
    /// Connected for long enough that the sibling programs' words, the CDU's among them, are in.
    bool settled = false;
    bool linkOpened = false;
    int statusCode = 0;            ///< Of the last poll.
    int linkTimeout = 50;          ///< For a reply, ms.
    bool demoFlightActive = true;  ///< No simulator has answered yet, so the demo may fly.

    // The simulator
    double simVersion = 0;
    bool simFlag100 = false;       ///< It reports itself as X-Plane.
    bool simTypeFlag = false;      ///< No known simulator sets it.
    bool simVersionFlag2 = false;  ///< Our exit also ends the sibling programs.
    double xpValue1 = 0;           ///< Not 0 while the X-Plane extension block is published.
    int simState = 0;              ///< See `sim_state`.
    int replayState = 0;           ///< Not 0 during a replay.
    int instData2 = 0;             ///< See `kRepositioning`.
    double extraValue2 = 0;        ///< Simulation rate; 256 is normal.
    double extraValue3 = 0;        ///< Its raw state word.
    double extraValue4 = 0;        ///< Its frame rate.
    std::string fsPath;            ///< Its folder, ending in a backslash; empty until read.
    std::string advText;           ///< Its advisory text, in capitals.

    // The simulator's aircraft
    std::string simAircraftTitle;  ///< In capitals; empty until read.
    std::string craftPath;         ///< Its file, in capitals; empty until read.
    bool craftMatch = false;       ///< It is the 737 model whose EGT reads too high.

    // Sibling programs
    int systemsPresent = 0;  ///< Version of the aircraft systems program; 0 while it does not run.
    int messageFileVersion = 0;  ///< Low byte: its message file; high byte: its stall warning.
    int suiteVersion2 = 0;       ///< Version word of the mode control panel program; 0 absent.
    std::string netDir;          ///< The shared folder, with its separator; empty until published.
    bool netDirMissing = false;  ///< The shared folder could not be listed.

    // The cockpit interface without a simulator
    bool standAloneMode = false;
    bool standAloneLatched = false;  ///< `standAloneMode` has been seen in this run.
    bool standAloneControlsOff = false;
    bool trainerPanelA = false;
    bool trainerPanelB = false;

    bool paused() const { return hasAny(simState, sim_state::kPaused); }
    bool slewing() const { return hasAny(simState, sim_state::kSlewing); }
    bool flightFrozen() const { return hasAny(simState, sim_state::kFlightFreeze); }
    bool repositioning() const { return hasAny(instData2, kRepositioning); }
    double simulationRate() const { return extraValue2 / 256; }
    double simFrameRate() const { return extraValue4; }
};

}  // namespace zar
