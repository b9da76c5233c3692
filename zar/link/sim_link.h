#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zar/link/readings.h"
#include "zar/state/stamp.h"

namespace zar {

class Clock;
class Log;

/// Finds a function of the link library by its name; null when there is none.
using ExportLookup = std::function<void*(const char* name)>;

/// Levers that the systems program has taken over: `WriteSimLong` drops writes to them.
struct LeverLocks {
    bool flapLeverLocked = false;
    bool spoilerLeverLocked = false;
    bool gearLeverLocked = false;
};

/// The link library behind typed calls, each named after the export that it calls.
///
/// Only the connection calls, the poll, `fsRequest` and the direct reads talk to the simulator. A
/// reader asks the next poll for its block and returns what the last one brought: zeros at first.
/// Readers with an optional result return nothing while the link is down. An export that the
/// library lacks is logged once and then behaves like a failed call.
class SimLink {
public:
    SimLink(ExportLookup lookup, const Clock& clock, Log& log);

    // Connection

    /// Connects with a time-out of 500 ms, network client first. False when no server was found.
    bool fsInitialize();
    /// Connects with the given time-out, simulator first. False when no server was found.
    bool fsInitializeEx(int timeoutMs);
    void disconnect();

    /// The poll: one exchange that carries every queued write and every requested block.
    reading::Flight fsReadData();
    /// Also makes later polls fetch the engine details, the switch word and the traffic header.
    std::optional<reading::Progress> fsProgSetEx();

    // Writes are queued for the next exchange, and lost without a word while the link is down

    /// Writes the low 16 bits. Command 49 to the mode control panel passes once a second.
    void WriteSimInt(int offset, int value);
    /// Writes `value` rounded to 32 bits, unless it is a locked lever.
    void WriteSimLong(int offset, double value);
    void lockLevers(LeverLocks locks) { locks_ = locks; }

    void fsWriteB(int offset, int value);
    void fsWriteI(int offset, int value);
    void fsWriteL(int offset, std::int32_t value);
    void fsWriteD(int offset, double value);

    /// Sends the queued writes now. False when the exchange failed or the link is down.
    bool fsRequest();

    // Direct reads exchange at once

    /// The unsigned 16-bit word at `offset`.
    std::optional<int> fsReadI(int offset);
    /// The eight bytes at `offset`.
    std::optional<reading::Ident> fsReadD(int offset);

    // Buffered transfers

    /// Asks for the page at `offset` (0 asks for none) and returns the one asked for earlier.
    std::optional<reading::Page> fsRead256(int offset);
    /// The network folder as last fetched; `request` has the next poll fetch it.
    std::optional<reading::FolderPath> fsReadNetDir(bool request);

    // Flight

    reading::Extras fsExtras();
    /// Speed trend, kt/s. Nothing from a simulator that has no accelerations.
    std::optional<double> fsAccel();
    reading::SlipAndSwitches fsSlipAoA();
    reading::Angles fsAnglesEx();
    reading::Wind fsWind();
    /// UTC hour in the low byte, minute in the high byte.
    int fsReadTime();
    /// Changes whenever the simulator has new data.
    int fsTick();
    std::optional<reading::CopilotAltimeter> fsCopilotAlt();
    /// Setting of the standby altimeter, inches of mercury; 0 for none.
    double fsStbyGauges();
    reading::PreselectedBaro qvTempQNH();

    // Engines, fuel and hydraulics

    reading::Engines fsEngines();
    std::array<reading::Engine, 2> fsEngines34();
    /// Levers 2 to 4, percent; reverse arrives as 375 to 400.
    std::array<double, 3> fsThrottles();
    reading::EngineFlags fsEnginesFlags();
    /// Warning bits: engine 1 in bits 0 to 3, engine 2 in bits 8 to 11.
    int fsEnginesWarn();
    reading::StarterFlags fsStarterFlags();
    reading::FurtherTanks fsFuelEx();
    reading::SingleTanks fsFuelExEx();
    reading::TankCapacities fsFuelTanks();
    /// Also fetches the replacement values that `fsOils` applies.
    reading::Overrides fsOverrides();
    std::array<reading::Oil, 4> fsOils();
    reading::OilsExtra fsOilsExtra();
    reading::Hydraulics fsHydraulics();

    // Controls

    reading::Controls fsControls();
    reading::ControlInputs fsControlsIn();
    std::array<int, 4> fsLEFlaps();

    // Radios

    std::optional<reading::Navs> fsNavs();
    /// The needles of the second receiver.
    std::optional<reading::Needles> fsLoc2();
    reading::NavIdents fsNavIDs();
    reading::ComAndTransponder fsComXpdrEx();
    std::optional<reading::IlsStation> fsILS();
    reading::IlsStation fsILS2Ex();

    // Autopilot

    reading::Autopilot fsAutoPilotRead();
    std::optional<reading::FlightDirector> fsGAStuffEx();
    std::optional<reading::Guidance> qvAutopilot();
    std::optional<reading::Guidance> qvFDValues();
    reading::McpSelections fsMCPModes();
    std::optional<reading::ApModes> fsAPModesRead();
    int fsMCPFlags();
    reading::Thrust fsThrust();

    // The other programs of the cockpit

    std::optional<reading::Panel> fsPanelRead();
    /// The EFIS panel word at 0x5528.
    std::optional<int> fsPanelReadEx();
    reading::Check fsCheck();
    reading::CduModes fsCDUModes();
    reading::CduData fsCDUData();
    reading::CduExtras fsCDUExtras();
    int fsCDUPath();
    /// The CDU's speed word: the entry's code in the high byte, knots in the low byte.
    std::optional<int> qvCDUValues();
    std::optional<reading::PlanCentres> getVAVIWaypoint();
    reading::Systems qvSystemsData();
    /// The instructor station's word at 0x5582; value 32 while the simulator is repositioning.
    int qvInstData();
    /// The fly-by-wire state word.
    std::optional<int> qvFBW();
    std::optional<std::array<int, 4>> qvFailFlags();
    std::array<int, 6> qvDimmer();
    std::optional<reading::Versions> qvVersions();
    std::optional<reading::RemoteKeys> qvKeyIn();
    std::optional<reading::StandAlone> fsStandAlone();

    // The simulator itself

    std::optional<reading::Simulator> getSimulator();
    /// Non-zero while the X-Plane extension runs.
    std::optional<int> fsExtendXP();
    /// Changes whenever another aircraft is loaded.
    std::optional<int> fsInterOthers();
    /// The first four bytes of the advisory text.
    std::int32_t fsCheckMessage();

    // Traffic

    /// The count word of the traffic table.
    std::optional<int> getTCASHeader();
    /// Asks for the record in `slot` and returns the one asked for before the last exchange.
    std::optional<reading::Traffic> getTCAS(int slot);
    /// Like `getTCAS`, with a buffer of its own.
    std::optional<reading::Traffic> getTCASclose(int slot);
    /// The callsign of the record that `getTCAS` returns.
    std::string getTCASLabel();
    std::optional<std::array<reading::ExtensionTraffic, 8>> xpAI();

private:
    using Binding = std::pair<std::string_view, void*>;

    template <class Function, class... Arguments>
    std::optional<std::int32_t> call(const char* name, Arguments&&... arguments);
    void* bind(const char* name);
    std::optional<reading::Traffic> readTraffic(const char* name, int slot);

    ExportLookup lookup_;
    const Clock& clock_;
    Log& log_;
    std::vector<Binding> bound_;  ///< Sorted by name.
    LeverLocks locks_;
    Stamp value49SentAt_;
};

/// The text up to its first NUL, without trailing blanks.
std::string identText(const reading::Ident& ident);

}  // namespace zar
