#pragma once

#include <cstdint>
#include <initializer_list>

/// The terms in which the poll table is written.
namespace simtap {

/// Raised by a reader that wants its block fetched (`req`) or a setter with a staged value
/// (`pend`).
enum class Flag : std::uint8_t {
    none,
    // clang-format off
    reqLocks, reqRemotePop, reqWakite, reqNetDir, reqFix, reqFBW, reqFDValues, reqActiveSky,
    reqSimulator, reqVAVI, reqSimState, reqSystems, reqInstData, reqDimmer, reqWeights, reqDAngles,
    reqAirbusExtra, reqTempQNH, reqMip, reqStbyGauges, reqACP, reqAutoPilot, reqThrottles,
    reqEngines, reqEngineDetail, reqSysHyd, reqOverrides, reqStarters, reqRealThrottles, reqGears,
    reqMCPFlow, reqElectrical, reqLEFlaps, reqGPS, reqPropRpm, reqEnginesRJ, reqEnginesRJ34,
    reqFuel, reqControls, reqControlsIn, reqGAStuff, reqSelex, reqCasa, reqFsxNew, reqStandby,
    reqNavs, reqVor0, reqWeather, reqAngles, reqAccel, reqExtendXP, reqAxis, reqTrim, reqSpeeds,

    pendRemotePush, pendNetDirWrite, pendSimOverride, pendAPHdg, pendAPHdgControls,
    pendAPAltControls, pendN1Limits, pendVAVIWaypoint, pendFix, pendThrottle, pendAPFlags, pendAPVS,
    pendAPIAS, pendAPMach, pendAPAlt, pendAileAxis, pendElevAxis, pendElevAxisEx, pendAPModes,
    // clang-format on
    count
};

/// Bits of the group mask that `fsProgSet` sets.
namespace group {
inline constexpr std::uint16_t kDisplay = 1;
inline constexpr std::uint16_t kAxes = 2;
inline constexpr std::uint16_t kRemoteCdu = 4;
inline constexpr std::uint16_t kRemoteCduOnly = 32;  ///< Skips the main group.
inline constexpr std::uint16_t kLightAircraft = 64;
inline constexpr std::uint16_t kSecondAxis = 128;  ///< Takes the throttle axis from 0x3330.
inline constexpr std::uint16_t kFirstEngine = 512;
}  // namespace group

/// A further condition on the state of the library.
enum class Gate : std::uint8_t { Open, Helicopter, ExtensionRunning, SecondAxis };

/// When a row of the table is served.
struct When {
    Flag flag = Flag::none;
    Flag secondFlag = Flag::none;
    bool clearsFlag = false;
    std::uint16_t anyGroup = 0;  ///< One of these must be set, unless there are none.
    std::uint16_t noGroup = 0;   ///< None of these may be set.
    Gate gate = Gate::Open;

    // Before its uses: clang evaluates a constant only with what it has read.
    template <class Value>
    constexpr When with(Value When::*member, Value value) const {
        When changed = *this;
        changed.*member = value;
        return changed;
    }

    /// In every poll while `raised` is; this row leaves it raised.
    constexpr When sticky(Flag raised) const {
        return with(flag == Flag::none ? &When::flag : &When::secondFlag, raised);
    }
    /// In one poll for each raise.
    constexpr When once(Flag raised) const { return sticky(raised).with(&When::clearsFlag, true); }
    constexpr When in(std::uint16_t groups) const { return with(&When::anyGroup, groups); }
    constexpr When unless(std::uint16_t groups) const {
        return with(&When::noGroup, static_cast<std::uint16_t>(noGroup | groups));
    }
    constexpr When given(Gate condition) const { return with(&When::gate, condition); }
};

/// Tells apart the buffers that hold the same interface bytes. Rows fetch at different times, so
/// each has storage of its own, and callers see which one a reader uses.
enum class Copy : std::uint8_t {
    Main,
    // clang-format off
    AngleRates, Casa, ControlsIn, FlightDirector, GaStuff, Gears, LightAircraft, Mip,
    Propellers, RealThrottles, RegionalJet34, Simulator, SimState, Standby, Starters, Switches,
    Traffic, Trim,
    // clang-format on
    Staged,    ///< What a setter has left for the poll to write.
    StagedEx,  ///< The same, where two setters write one word.
};

/// A buffer of the library, named by the interface bytes that it holds.
struct Cache {
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
    Copy copy = Copy::Main;

    constexpr bool operator==(const Cache&) const = default;
};

struct Record {
    enum class Kind : std::uint8_t { Read, Write, GenericWrite, Pages };

    Kind kind;
    std::uint32_t offset = 0;
    Cache cache{};
};

constexpr Record get(std::uint32_t offset, std::uint32_t size, Copy copy = Copy::Main) {
    return {Record::Kind::Read, offset, {offset, size, copy}};
}

constexpr Record getInto(std::uint32_t offset, Cache cache) {
    return {Record::Kind::Read, offset, cache};
}

constexpr Record put(std::uint32_t offset, std::uint32_t size, Copy copy = Copy::Staged) {
    return {Record::Kind::Write, offset, {offset, size, copy}};
}

struct Row {
    When when;
    std::initializer_list<Record> records;
};

}  // namespace simtap
