#include "simtap/access.h"

using namespace simtap;

SIMTAP_EXPORT fsAutoPilotRead(double* master, double* modes, double* heading, double* altitude,
                              double* verticalSpeed, double* speedModes, double* airspeed,
                              double* mach) {
    constexpr double kFeetPerMetre = 3.280834F;
    raise(Flag::reqAutoPilot);
    const auto on = [](Place<4> place) { return u32(place) != 0; };
    const int climbWord = u16(0x07F2);

    *master = s32(0x07BC);
    *modes = bitsFrom({on(0x07C8), on(0x07D0), on(0x07C4), on(0x07FC), on(0x0800), on(0x0808),
                       u16(0x0366) != 0, on(0x2EE0)});
    *heading = u32(0x07CC) / 65536.0 * 360.088;
    *altitude = std::trunc(u32(0x07D4) / 65536.0 * kFeetPerMetre);
    *verticalSpeed = climbWord > 32000 ? climbWord - 65536 : climbWord;
    *speedModes = bitsFrom({on(0x0810), on(0x07DC), on(0x07E4), on(0x080C)});
    *airspeed = u16(0x07E2);
    *mach = u32(0x07E8);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsAPModesRead(double* active, double* armed, double* third) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    giveWords(0x0500, active, armed, third);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsMCPModes(double* altitude, double* verticalSpeed, double* airspeed, double* mach,
                         double* heading) {
    *altitude = u16(0x04E4);
    *verticalSpeed = u16(0x04E6);
    *airspeed = u16(0x04E0);
    *mach = u16(0x04E8);
    *heading = u16(0x04E2);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsThrust(int32_t* first, int32_t* n1Reference, int32_t* referenceMode) {
    giveWords(0x04EA, first, n1Reference, referenceMode);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsModesRead(double* a, double* b, double* c) {
    giveWords(0x0506, a, b, c);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsEnginesWarn(int32_t* a, int32_t* b, int32_t* c) {
    giveWords(0x0506, a, b, c);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsMCPFlags(int32_t* flags) {
    *flags = u16(0x051C);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsCheck(int32_t* powerBits, int32_t* engines, int32_t* typeCounter) {
    *powerBits = u16(0x0510);
    *engines = u16(0x0AEC) + (*engines > 10 ? 10 * u8(0x0609) : 0);
    *typeCounter = u16(0x0514);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsCDUModes(int32_t* mode1, int32_t* mode2, int32_t* mode3, int32_t* mode4,
                         int32_t* mode5, int32_t* present) {
    giveWords(0x0520, mode1, mode2, mode3, mode4, mode5, present);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsCDUData(int32_t* typeCounter, int32_t* notification) {
    *typeCounter = u16(0x0514);
    *notification = u16(0x0512);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsCDUExtras(int32_t* flags, int32_t* second, int32_t* third, int32_t* planFlags) {
    giveWords(0x0516, flags, second, third);
    *planFlags = u16(0x052C);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsCDUPath(int32_t* path) {
    *path = u16(0x052E);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsPanelRead(double* a, double* b, double* c, double* d, double* e, double* f,
                          double* g, double* h) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    giveWords(0x04F0, a, b, c, d, e, f, g, h);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsPanelReadEx(double* a, double* b, double* c, double* d, double* e, double* f,
                            double* g, double* h) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    giveWords(0x5520, a, b, c, d, e, f, g, h);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsRemoteCDU(double* a, double* b, double* c, double* d, double* e, double* f,
                          double* g, double* key) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    *a = u16(0x5430);
    *b = u16(0x5432);
    giveDoubles(0x5434, c);
    giveDoubles(0x543D, d);
    giveDoubles(0x5446, e);
    giveDoubles(0x544E, f);
    giveDoubles(0x5456, g);
    *key = u16(0x5428);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsQVSpeeds(int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e, int32_t* f) {
    if (!raiseIfConnected(Flag::reqSpeeds)) return SIMTAP_NOT_CONNECTED;
    giveWords(0x5510, a, b, c, d, e, f);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT qvCDUValues(int32_t* a, int32_t* b, int32_t* speedWord, int32_t* d, int32_t* e,
                          int32_t* f) {
    if (!raiseIfConnected(Flag::reqSpeeds)) return SIMTAP_NOT_CONNECTED;
    giveWords(0x550A, a, b);
    *speedWord = u16(0x5508);
    *d = u16(0x550E);
    giveWords(0x551C, e, f);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsMCPFlips(int32_t* a, int32_t* b, int32_t* c, int32_t* d) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    giveLongs(0x5410, a, b, c, d);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsMCPInputs(int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    giveWords(0x5406, a, b, c, d, e);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsMCPSwitch(double* value) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    *value = u16(0x050A);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT MCPFlowRead(double* a, double* b) {
    if (!raiseIfConnected(Flag::reqMCPFlow)) return SIMTAP_NOT_CONNECTED;
    giveDoubles(0x5480, a);
    giveDoubles(0x5488, b);
    return SIMTAP_DONE;
}
