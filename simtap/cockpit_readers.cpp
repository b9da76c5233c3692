#include "simtap/access.h"

using namespace simtap;

SIMTAP_EXPORT qvGetFix(double* a, double* b, double* c) {
    if (!raiseIfConnected(Flag::reqFix)) return SIMTAP_NOT_CONNECTED;
    giveDoubles(0x5460, a, b, c);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT qvFBW(double* state) {
    if (!raiseIfConnected(Flag::reqFBW)) return SIMTAP_NOT_CONNECTED;
    *state = u16(0x58FC);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT qvFailures(double* code, double* b, double* c, double* four, double* e) {
    if (!raiseIfConnected(Flag::reqSimulator)) return SIMTAP_NOT_CONNECTED;
    *code = u32(0x574A);
    *b = u16(0x574E);
    *c = u16(0x55EE);
    *four = 4;
    *e = u8(0x5749);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT qvFailFlags(double* a, double* b, double* c, double* d) {
    if (!raiseIfConnected(Flag::reqSimulator)) return SIMTAP_NOT_CONNECTED;
    giveLongs(0x55D0, a, b, c, d);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT getSimulator(double* type, double* version, double* secondVersion, double* flags,
                           double* failureCode, double* failureWord) {
    if (!raiseIfConnected(Flag::reqSimulator)) return SIMTAP_NOT_CONNECTED;
    raise(Flag::reqSystems);
    *type = u16({0x3308, Copy::Simulator});
    *version = u16(0x3306);
    *secondVersion = u16(0x3322);
    *flags = u16(0x6FFE);
    *failureCode = u32(0x574A);
    *failureWord = u16(0x55EE);
    return 1;
}

SIMTAP_EXPORT getSimulator2(double* failureCode, double* failureWord, double* three, double* four,
                            double* five, double* six) {
    if (!raiseIfConnected(Flag::reqSimulator)) return SIMTAP_NOT_CONNECTED;
    raise(Flag::reqSystems);
    *failureCode = u32(0x574A);
    *failureWord = u16(0x55EE);
    *three = 3;
    *four = 4;
    *five = 5;
    *six = 6;
    return 1;
}

SIMTAP_EXPORT FBWCtrls(double* a, double* b, double* c, double* d, double* e, double* f) {
    if (!raiseIfConnected(Flag::reqInstData)) return SIMTAP_NOT_CONNECTED;
    giveWords(0x5926, a, b, c, d, e, f);
    return 1;
}

SIMTAP_EXPORT qvMip(double* a, double* b, double* c, double* d) {
    raise(Flag::reqMip);
    raise(Flag::reqFBW);
    *a = u16(0x5530);
    *b = u16(0x56F7);
    *c = u16(0x6DCE);
    *d = u16(0x5544);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT qvMipFBW(double* a, double* b, double* c, double* d) {
    raise(Flag::reqMip);
    raise(Flag::reqFBW);
    raise(Flag::reqSimulator);
    *a = u16({0x5535, Copy::Mip});
    *b = u16(0x56F7);
    *c = u16(0x5718);
    *d = u16(0x5544);
    return u16(0x5535);
}

SIMTAP_EXPORT qvTempQNH(int32_t* captain, int32_t* firstOfficer) {
    raise(Flag::reqTempQNH);
    giveWords(0x5536, captain, firstOfficer);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT qvSoundsData(double* a, double* flag, double* c, double* d, double* e,
                           double* audioSwitches) {
    raise(Flag::reqSimState);
    *a = u16(0x5562);
    *flag = u8(0x556D) != 0;
    *c = u16(0x5560);
    *d = u16(0x5564);
    *e = u8(0x5568);
    *audioSwitches = u8({0x3122, Copy::SimState});
    return SIMTAP_DONE;
}

SIMTAP_EXPORT qvSystemsData(double* present, double* messageFileVersion, double* third) {
    raise(Flag::reqSystems);
    giveWords(0x5570, present, messageFileVersion, third);
    return 5;
}

SIMTAP_EXPORT qvInstData(double* a, double* b, double* c) {
    raise(Flag::reqInstData);
    giveWords(0x5580, a, b, c);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT qvDimmer(int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e, int32_t* f) {
    raise(Flag::reqDimmer);
    giveBytes(0x55F0, a, b, c, d, e, f);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT qvDimmer2(int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e, int32_t* f) {
    raise(Flag::reqDimmer);
    giveBytes(0x55F6, a, b, c, d, e);
    *f = u8(0x55F5);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT qvACP(void* buffer) {
    raise(Flag::reqACP);
    giveBuffer<32>(0x38E0, buffer);
    return 1;
}

SIMTAP_EXPORT qvKeyIn(double* key, double* secondKey, double* exitCode) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    giveWords(0x542A, key, secondKey, exitCode);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT qvVersions(double* display, double* mcp, double* third) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    giveWords(0x5400, display, mcp, third);
    return u16(0x3308) + 100;
}

SIMTAP_EXPORT qvSelex(double* a, double* b, double* c) {
    if (!raiseIfConnected(Flag::reqSelex)) return SIMTAP_NOT_CONNECTED;
    *a = *b = *c = u32(0x547A);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT qvBrakes(double* a, double* b, double* c, double* d, double* e, double* f,
                       double* g) {
    if (!raiseIfConnected(Flag::reqSimState)) return SIMTAP_NOT_CONNECTED;
    giveBytes(0x55B0, a, b);
    giveWords(0x55B2, c, d, e, f, g);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT qvAutopilot(double* vertical, double* lateral, double* verticalAgain,
                          double* lateralAgain) {
    if (!raiseIfConnected(Flag::reqVAVI)) return SIMTAP_NOT_CONNECTED;
    giveDoubles(0x58B0, vertical, lateral);
    giveDoubles(0x58B0, verticalAgain, lateralAgain);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT qvFDValues(double* vertical, double* lateral, double* lateralAgain) {
    if (!raiseIfConnected(Flag::reqFDValues)) return SIMTAP_NOT_CONNECTED;
    giveDoubles({0x58B0, Copy::FlightDirector}, vertical);
    giveDoubles({0x58B8, Copy::FlightDirector}, lateral);
    giveDoubles({0x58B8, Copy::FlightDirector}, lateralAgain);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsOverrides(double* active, double* a1, double* a2, double* b1, double* b2,
                          double* c1, double* c2, double* vibration1, double* vibration2,
                          double* e1, double* e2) {
    raise(Flag::reqOverrides);
    giveWords(0x5800, active, a1, a2);
    giveWords(0x580A, b1, b2);
    giveWords(0x5812, c1, c2);
    giveWords(0x581A, vibration1, vibration2);
    giveWords(0x5822, e1, e2);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsInterOthers(double* first, double* aircraftChanges, double* lights,
                            double* lightsAgain) {
    if (!raiseIfConnected(Flag::reqAxis)) return SIMTAP_NOT_CONNECTED;
    *first = u16(0x5280);
    *aircraftChanges = u16(0x32FC);
    *lights = *lightsAgain = u16(0x0D0C);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT AirbusExtra(int32_t* a, int32_t* b, int32_t* c, int32_t* d) {
    raise(Flag::reqAirbusExtra);
    giveWords(0x48F0, a, b);
    *c = u16(0x48F6);
    *d = u16(0x48FC);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT AirbusExtraEx(int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e) {
    AirbusExtra(a, b, c, d);
    *e = s32(0x5490);
    return SIMTAP_DONE;
}
