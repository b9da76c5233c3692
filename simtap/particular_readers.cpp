#include "simtap/access.h"

using namespace simtap;

namespace {

bool isOn(Place<1> place) { return (u8(place) & 1) != 0; }

int lightAircraftSwitches() {
    const int pumps = u8({0x3125, Copy::LightAircraft});
    return bitsFrom({isOn(0x3101), isOn(0x3102), isOn(0x3103), (pumps & 1) != 0,
                     isOn({0x08B2, Copy::LightAircraft}), isOn(0x028C), isOn(0x0281), isOn(0x0280),
                     (pumps & 2) != 0, false, isOn(0x0B6A), isOn(0x0B71), isOn(0x0B73),
                     isOn(0x3B78), isOn(0x3AB8)});
}

}  // namespace

SIMTAP_EXPORT fsExtendXP(double* running, double* height, double* third) {
    if (!raiseIfConnected(Flag::reqExtendXP)) return SIMTAP_NOT_CONNECTED;
    *running = u16(0x5BC2);
    *height = u32(0x5BCC);
    *third = u32(0x5BC8);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT xpAutopilot(double* a, double* b) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    *a = u32(0x5BA0);
    *b = u16(0x5BB8);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsStandAlone(double* mode, double* command, double* adf2Frequency, double* fourth) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    giveWords(0x5550, mode, command, adf2Frequency, fourth);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsStandby(int32_t* com2, int32_t* standbyCom1, int32_t* standbyCom2,
                        int32_t* standbyNav1, int32_t* standbyNav2, int32_t* standbyNav1Again,
                        int32_t* audioSwitches, int32_t* zero) {
    if (!raiseIfConnected(Flag::reqStandby)) return SIMTAP_NOT_CONNECTED;
    giveWords(0x3118, com2, standbyCom1, standbyCom2);
    *standbyNav1 = u16({0x311E, Copy::Standby});
    *standbyNav2 = u16({0x3120, Copy::Standby});
    *standbyNav1Again = u16({0x311E, Copy::Standby});
    *audioSwitches = u8(0x3122);
    *zero = 0;
    return SIMTAP_DONE;
}

SIMTAP_EXPORT CasaKeys(double* a, double* b, double* c, double* d) {
    if (!raiseIfConnected(Flag::reqCasa)) return SIMTAP_NOT_CONNECTED;
    giveWords(0x5A80, a, b, c, d);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT CasaBits(double* a, double* b, double* c, double* d) {
    if (!raiseIfConnected(Flag::reqCasa)) return SIMTAP_NOT_CONNECTED;
    *a = u32(0x4516);
    *b = u32(0x45F0);
    *c = u32(0x451C);
    *d = u32(0x454C);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT CasaCLS(int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e) {
    if (!raiseIfConnected(Flag::reqCasa)) return SIMTAP_NOT_CONNECTED;
    *a = u16({0x55B0, Copy::Casa});
    *b = u16({0x55B2, Copy::Casa});
    *c = u16({0x55B4, Copy::Casa});
    *d = u16({0x55B6, Copy::Casa});
    *e = u16({0x55B8, Copy::Casa});
    return SIMTAP_DONE;
}

SIMTAP_EXPORT CasaEngine(int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e, int32_t* f,
                         int32_t* g, int32_t* h, int32_t* i, int32_t* j) {
    if (!raiseIfConnected(Flag::reqCasa)) return SIMTAP_NOT_CONNECTED;
    giveWords(0x57D0, a, b, c, d, e, f, g, h);
    *i = 199;
    *j = 201;
    return SIMTAP_DONE;
}

SIMTAP_EXPORT getVAVIWaypoint(double* a, double* b, double* c, double* d) {
    if (!raiseIfConnected(Flag::reqVAVI)) return SIMTAP_NOT_CONNECTED;
    giveDoubles(0x5860, a, b, c, d);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT getVAVISettings(double* a, double* b, double* c, double* d) {
    if (!raiseIfConnected(Flag::reqVAVI)) return SIMTAP_NOT_CONNECTED;
    giveDoubles(0x5880, a, b, c, d);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT getVAVIFlags(int32_t* a, int32_t* b, int32_t* c, int32_t* d) {
    if (!raiseIfConnected(Flag::reqVAVI)) return SIMTAP_NOT_CONNECTED;
    giveLongs(0x58A0, a, b, c, d);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsGAStuff(int32_t* switches, int32_t* needle2, int32_t* at0C6C, int32_t* at08C8,
                        int32_t* at037C, double* at0AF8, double* at2880, double* at0B18,
                        double* mixture1, int32_t* starters, int32_t* at0C3E, int32_t* equipment,
                        double* at02CC, int32_t* at0960, int32_t* at08F4, int32_t* at0C6CAgain,
                        double* at3548, double* directorPitch, double* directorBank) {
    if (!raiseIfConnected(Flag::reqGAStuff)) return SIMTAP_NOT_CONNECTED;
    *switches = lightAircraftSwitches();
    *needle2 = u16({0x0C59, Copy::GaStuff});
    *at0C6C = u16(0x0C6C);
    *at08C8 = u16({0x08C8, Copy::LightAircraft});
    *at037C = u16(0x037C);
    *at0AF8 = u16(0x0AF8);
    giveDoubles(0x2880, at2880);
    giveDoubles(0x0B18, at0B18);
    *mixture1 = u16({0x0890, Copy::LightAircraft});
    *starters = u16(0x0892) + 256 * u16(0x092A);
    *at0C3E = u16(0x0C3E);
    *equipment = bitsFrom({true, isOn(0x0778), isOn(0x0784), isOn(0x0788), isOn(0x0780)});
    giveDoubles(0x02CC, at02CC);
    *at0960 = u16({0x0960, Copy::LightAircraft});
    *at08F4 = s32(0x08F4);
    *at0C6CAgain = u16({0x0C6C, Copy::LightAircraft});
    return fsGAStuffEx(at3548, directorPitch, directorBank);
}

SIMTAP_EXPORT fsGAStuffEx(double* at3548, double* directorPitch, double* directorBank) {
    if (!raiseIfConnected(Flag::reqGAStuff)) return SIMTAP_NOT_CONNECTED;
    giveDoubles(0x3548, at3548);
    giveDoubles(0x2EE8, directorPitch);
    giveDoubles(0x2EF0, directorBank);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsGAStuffEx2(double* rudderTrim, double* directorBank, double* at3548) {
    if (!raiseIfConnected(Flag::reqGAStuff)) return SIMTAP_NOT_CONNECTED;
    giveDoubles(0x2EC0, rudderTrim);
    giveDoubles(0x2EF0, directorBank);
    giveDoubles(0x3548, at3548);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsxNew(int32_t* a, double* b, double* c) {
    if (!raiseIfConnected(Flag::reqFsxNew)) return SIMTAP_NOT_CONNECTED;
    *a = u8(0x0B51);
    *b = flt(0x0B54);
    *c = flt(0x0B58);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT gaTest(int32_t* sixteen) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    *sixteen = 16;
    return SIMTAP_DONE;
}

SIMTAP_EXPORT callActiveSky(int32_t* a, int32_t* b, int16_t* c, int32_t* d,
                            const void* /*ignored*/) {
    if (!raiseIfConnected(Flag::reqActiveSky)) return 12345;
    *a = s32(0x8628);
    *b = s32(0x862C);
    *c = s16(0x8630);
    *d = u16(0x8602);
    return u8(0x8600);
}
