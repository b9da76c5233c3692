#include "simtap/access.h"

using namespace simtap;

namespace {

/// Leaves `values` for the next poll to write.
template <class... Values>
std::int32_t defer(Flag pending, Place<(sizeof(Values) + ...)> staging, Values... values) {
    if (!raiseIfConnected(pending)) return SIMTAP_NOT_CONNECTED;
    stage(staging, values...);
    return SIMTAP_DONE;
}

/// Queues a record whose refusal the caller is not told of.
template <class Value>
std::int32_t post(std::uint32_t offset, Value value) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    queueValues(offset, value);
    return SIMTAP_DONE;
}

/// The record that tunes one of the simulator's autopilot loops.
std::int32_t deferLoopRecord(Flag pending, Place<24> staging, const double* key,
                             const std::array<double, 9>& terms) {
    const auto [low, high, gain1, gain2, gain3, gain4, gain5, limit1, limit2] = terms;
    return defer(pending, staging, bitsOf(key), trunc16(high * 256 + low), trunc16(gain1 * 256),
                 trunc16(gain2 * 256), trunc16(gain3 * 256), trunc16(gain5 * 256),
                 trunc16(gain4 * 256), trunc16(limit1), trunc16(limit2));
}

bool isFirstKind() { return library().simKind == 1; }

}  // namespace

SIMTAP_EXPORT setAPHdg(const double* heading) {
    constexpr double kTurnsPerDegree = 0.0027770988334625494;
    return defer(Flag::pendAPHdg, {0x07CC, Copy::Staged},
                 trunc32(*heading * kTurnsPerDegree * 65536));
}

SIMTAP_EXPORT setAPAlt(const int32_t* feet) {
    constexpr double kMetresPerFoot = 0.30480054766562403;
    const double metres = static_cast<uint32_t>(*feet) * kMetresPerFoot;
    defer(Flag::pendAPAlt, {0x07D4, Copy::Staged}, trunc32(metres * 65536));
    return SIMTAP_ACCEPTED;
}

SIMTAP_EXPORT setAPVS(const int16_t* fpm) {
    stage({0x07EC, Copy::Staged}, uint32_t{1});
    return defer(Flag::pendAPVS, {0x07F2, Copy::Staged}, *fpm);
}

SIMTAP_EXPORT setAPIAS(const double* knots) {
    defer(Flag::pendAPIAS, {0x07E2, Copy::Staged}, trunc32(*knots));
    return SIMTAP_ACCEPTED;
}

SIMTAP_EXPORT setAPMach(const double* mach) {
    defer(Flag::pendAPMach, {0x07E8, Copy::Staged}, trunc32(*mach * 65535));
    return SIMTAP_ACCEPTED;
}

SIMTAP_EXPORT setAPFlags(const uint8_t* flags) {
    return defer(Flag::pendAPFlags, {0x310A, Copy::Staged}, *flags);
}

SIMTAP_EXPORT fsAPModesSet(const double* active, const double* armed, const double* third) {
    if (!raiseIfConnected(Flag::pendAPModes)) return SIMTAP_NOT_CONNECTED;
    stage({0x0500, Copy::Staged}, trunc16(*active));
    stage({0x0502, Copy::Staged}, trunc16(*armed));
    stage({0x0504, Copy::Staged}, trunc16(*third));
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsN1LimitsSet(const int16_t* n1Reference, const int16_t* referenceMode) {
    raise(Flag::pendN1Limits);
    stage({0x04EC, Copy::Staged}, *n1Reference);
    stage({0x04EE, Copy::Staged}, *referenceMode);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsThrottleSet(const double* percent) {
    if (!raiseIfConnected(Flag::pendThrottle)) return SIMTAP_NOT_CONNECTED;
    const uint16_t lever = trunc16(*percent * 163.83F);
    stage({0x088C, Copy::Staged}, lever);
    stage({0x0924, Copy::Staged}, lever);
    stage({0x09BC, Copy::Staged}, lever);
    stage({0x0A54, Copy::Staged}, lever);
    return lever;
}

SIMTAP_EXPORT setAileAxis(const int16_t* aileron, const int16_t* rudder) {
    if (!raiseIfConnected(Flag::pendAileAxis)) return SIMTAP_NOT_CONNECTED;
    stage({0x0BB6, Copy::Staged}, *aileron);
    stage({0x0BBA, Copy::Staged}, *rudder);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT setElevAxis(const int16_t* trim, const int16_t* elevator) {
    if (!raiseIfConnected(Flag::pendElevAxis)) return SIMTAP_NOT_CONNECTED;
    stage({0x0BC0, Copy::Staged}, *trim);
    stage({0x0BB2, Copy::Staged}, *elevator);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT setElevAxisEx(const int16_t* elevator, const int16_t* /*ignored*/) {
    return defer(Flag::pendElevAxisEx, {0x0BB2, Copy::StagedEx}, *elevator);
}

SIMTAP_EXPORT myAPHdgControls(const double* key, const double* a2, const double* a3,
                              const double* a4, const double* a5, const double* a6,
                              const double* a7, const double* a8, const double* a9,
                              const double* a10) {
    return deferLoopRecord(Flag::pendAPHdgControls, {0x0718, Copy::Staged}, key,
                           {*a2, *a3, *a4, *a5, *a6, *a7, *a8, *a9, *a10});
}

SIMTAP_EXPORT myAPAltControls(const double* key, const double* a2, const double* a3,
                              const double* a4, const double* a5, const double* a6,
                              const double* a7, const double* a8, const double* a9,
                              const double* a10) {
    return deferLoopRecord(Flag::pendAPAltControls, {0x0700, Copy::Staged}, key,
                           {*a2, *a3, *a4, *a5, *a6, *a7, *a8, *a9, *a10});
}

SIMTAP_EXPORT qvSetFix(const double* a, const double* b, const double* c) {
    return defer(Flag::pendFix, 0x5460, bitsOf(a), bitsOf(b), bitsOf(c));
}

SIMTAP_EXPORT setVAVIWaypoint(const double* a, const double* b, const double* c, const double* d) {
    return defer(Flag::pendVAVIWaypoint, 0x5860, bitsOf(a), bitsOf(b), bitsOf(c), bitsOf(d));
}

SIMTAP_EXPORT qvSimOverride(const double* selector, const double* b, const double* c,
                            const double* d, const double* e, const double* f, const double* g) {
    return defer(Flag::pendSimOverride, {0x11000, Copy::Staged}, bitsOf(b), bitsOf(c), bitsOf(d),
                 static_cast<float>(*e), static_cast<float>(*f), static_cast<float>(*g),
                 trunc8(*selector));
}

SIMTAP_EXPORT setNDCaptain(const double* value) { return post(0x051E, trunc8(*value)); }

SIMTAP_EXPORT setNDCopilot(const double* value) { return post(0x051F, trunc8(*value)); }

SIMTAP_EXPORT setAPHdgHold(const double* value) { return post(0x07C8, trunc32(*value)); }

SIMTAP_EXPORT setAPAT(const double* value) {
    return post(isFirstKind() ? 0x0810 : 0x080C, trunc32(*value));
}

SIMTAP_EXPORT setAPMaster(const double* value) {
    post(0x07BC, trunc32(*value));
    return SIMTAP_ACCEPTED;
}

SIMTAP_EXPORT setAPAltHold(const double* value) {
    post(0x07D8, uint32_t{0});
    post(0x07D0, trunc32(*value));
    return SIMTAP_ACCEPTED;
}

SIMTAP_EXPORT setAPTOGA(const double* value) {
    post(isFirstKind() ? 0x080C : 0x0808, trunc32(*value));
    return SIMTAP_ACCEPTED;
}

SIMTAP_EXPORT setAPATMode(const double* mode) {
    const uint32_t airspeedHold = isFirstKind() ? 0x07DC : 0x07D8;
    const uint32_t machHold = isFirstKind() ? 0x07E4 : 0x07E0;
    const auto chosen = truncated<int64_t>(*mode);
    if (chosen == 1 || chosen == 2) {
        post(chosen == 1 ? machHold : airspeedHold, uint32_t{0});
        post(chosen == 1 ? airspeedHold : machHold, uint32_t{1});
    }
    return SIMTAP_ACCEPTED;
}

SIMTAP_EXPORT fsModesSet(const double* a, const double* b, const double* c) {
    post(0x0506, trunc16(*a));
    post(0x0508, trunc16(*b));
    return post(0x050A, trunc16(*c));
}

SIMTAP_EXPORT MCPFlow(const void*, const void*) {
    return connected() ? SIMTAP_DONE : SIMTAP_NOT_CONNECTED;
}

SIMTAP_EXPORT fsAutoPilotSet(const void*, const void*, const void*, const void*, const void*,
                             const void*, const void*, const void*) {
    return SIMTAP_DONE;
}

SIMTAP_EXPORT setPage(const void*) { return SIMTAP_DONE; }
SIMTAP_EXPORT fsAPAltSet(const void*) { return SIMTAP_DONE; }
SIMTAP_EXPORT fsAPHdgSet(const void*) { return SIMTAP_DONE; }
SIMTAP_EXPORT fsAPSpeedSet(const void*) { return SIMTAP_DONE; }
SIMTAP_EXPORT fsAPVSSet(const void*) { return SIMTAP_DONE; }
