#include "simtap/units.h"

using namespace simtap;

namespace {

struct WeatherLayer {
    std::uint16_t limit = 0;
    std::uint16_t value1 = 0;
    std::uint16_t value2 = 0;
    std::int32_t number = 0;  ///< The two upper layers share theirs.
};

/// From the ground up.
std::array<WeatherLayer, 3> weatherLayers() {
    return {{{u16(0x0EE2), u16(0x0EE8), u16(0x0EE6), 1},
             {u16(0x0ED6), u16(0x0EDC), u16(0x0EDA), 2},
             {u16(0x0ECA), u16(0x0ED0), u16(0x0ECE), 2}}};
}

/// All zeros above the highest.
WeatherLayer layerAtAircraft() {
    for (const WeatherLayer& layer : weatherLayers()) {
        if (library().aglWord < layer.limit) return layer;
    }
    return {};
}

int firstNonZero(std::uint16_t preferred, std::uint16_t fallback) {
    return preferred != 0 ? preferred : fallback;
}

}  // namespace

SIMTAP_EXPORT fsWind(double* direction, double* speed) {
    raise(Flag::reqWeather);
    const int speedWord = u16(0x0E90);
    *direction = u16(0x0E92);
    *speed = speedWord > 60000 ? 65535 - speedWord : speedWord;
    return SIMTAP_DONE;
}

SIMTAP_EXPORT LayerTop(double* feet) {
    raise(Flag::reqWeather);
    *feet = u16(0x0EEE) * kFeetPerMetre;
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsWX(double* value1, double* value2) {
    raise(Flag::reqWeather);
    const WeatherLayer layer = layerAtAircraft();
    *value1 = layer.value1;
    *value2 = layer.value2;
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsWXLayer(double* value1, double* value2, double* visibility, int32_t* layerNumber) {
    raise(Flag::reqWeather);
    *value1 = 0;
    *value2 = 0;
    *visibility = u16(0x0E8A);
    const WeatherLayer layer = layerAtAircraft();
    if (layer.number == 0) return SIMTAP_DONE;

    *value1 = layer.value1;
    *value2 = layer.value2;
    *layerNumber = layer.number;
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsWXCheck(double* value1, double* value2, double* limit, int32_t* index) {
    raise(Flag::reqWeather);
    if (*index < 0 || *index > 3) return SIMTAP_DONE;

    const auto layer =
        *index == 0 ? WeatherLayer{} : weatherLayers()[static_cast<size_t>(*index - 1)];
    *value1 = layer.value1;
    *value2 = layer.value2;
    *limit = layer.limit;
    ++*index;
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsReadTime(int32_t* utc) {
    *utc = u16(0x023B);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsTime(double* utc, double* second, double* localTime, double* zoneOffset) {
    *utc = u16(0x023B);
    *second = u8(0x023A);
    *localTime = u16(0x0238);
    *zoneOffset = u16(0x0246);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsTick(double* tick) {
    *tick = u16(0x337E);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsTickMenu(double* tick, double* menu) {
    *tick = u16(0x337E);
    *menu = u16(0x3364);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsCheckMessage(int32_t* key) {
    *key = s32(0x3380);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsGround(double* elevation, double* altimeter) {
    *elevation = u32(0x0020);
    *altimeter = u32(0x3324);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsSlipAoA(double* slip, double* switches) {
    *slip = u8(0x036E);
    *switches = s32({0x3101, Copy::Switches});
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsAngles(double* angleWord, double* angleOfAttack, double* sideslip) {
    raise(Flag::reqAngles);
    *angleWord = u16(0x11BE);
    giveDoubles(0x2ED0, angleOfAttack);
    giveDoubles(0x2ED8, sideslip);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsAnglesEx(double* angleWord, double* angleOfAttack, double* sideslip,
                         double* loadFactor) {
    fsAngles(angleWord, angleOfAttack, sideslip);
    *loadFactor = u16(0x11BA);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsdAngles(double* a, double* b, double* c, double* d, double* e, double* f) {
    raise(Flag::reqDAngles);
    giveDoubles({0x2E98, Copy::AngleRates}, a, b, c, d, e, f);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsExtras(double* altitude, double* simRate, double* angleWord, double* frameRate) {
    raise(Flag::reqAngles);
    *altitude = s32(0x0574) * kFeetPerMetre;
    *simRate = u16(0x0C1A);
    *angleWord = u16(0x11BE);
    *frameRate = u16(0x0274);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsExtrasEx(double* a, double* b, double* c, double* zero) {
    raise(Flag::reqAngles);
    giveDoubles(0x2E98, a);
    giveDoubles(0x2EA8, b);
    giveDoubles(0x2EB8, c);
    *zero = 0;
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsAccel(double* speedTrend, double* vertical, double* rotational,
                      double* longitudinal) {
    constexpr double kMilesPerFoot = 0.00016458196181698485;
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    if (u16(0x3308) == 1) return SIMTAP_FAILED;

    raise(Flag::reqAccel);
    *speedTrend = dbl(0x3070) * 3600 * kMilesPerFoot;
    *vertical = dbl(0x3068) * 60;
    giveDoubles(0x3078, rotational);
    giveDoubles(0x3070, longitudinal);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsRates(double* a, double* b, double* c) {
    if (!raiseIfConnected(Flag::reqGears)) return SIMTAP_NOT_CONNECTED;
    giveDoubles(0x30A8, a, b, c);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsAllGears(double* nose, double* left, double* right) {
    if (!raiseIfConnected(Flag::reqGears)) return SIMTAP_NOT_CONNECTED;
    *nose = u32({0x0BEC, Copy::Gears});
    *left = u32({0x0BF4, Copy::Gears});
    *right = u32({0x0BF0, Copy::Gears});
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsWeights(double* grossWeight, double* zeroFuelWeight, double* grossWeightAgain,
                        double* warnings) {
    raise(Flag::reqWeights);
    giveDoubles(0x30C0, grossWeight);
    *zeroFuelWeight = u32(0x3BFC) >> 8;
    giveDoubles(0x30C0, grossWeightAgain);
    *warnings = 2 * u8(0x036D) + u8(0x036C);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsCopilotAlt(double* altitude, double* setting, double* minimums) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    const double corrected = checkedAltitudeFeet() - altimeterError(u16(0x552E));
    *altitude = corrected < kAltitudeCeiling ? corrected : s32(0x3324);
    *setting = inchesOfMercury(u16(0x552E));
    *minimums = u16(0x5532);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsStbyGauges(double* setting, double* settingAgain) {
    raise(Flag::reqStbyGauges);
    *setting = *settingAgain = inchesOfMercury(u16(0x553E));
    return 1;
}

SIMTAP_EXPORT fsTemp(double* outside, double* total, double* zero, double* one) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    *outside = celsius(u16(0x0E8C));
    *total = celsius(u16(0x11D0));
    *zero = 0;
    *one = 1;
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsElectrical(double* value, double* zero1, double* zero2, double* zero3) {
    raise(Flag::reqElectrical);
    giveDoubles(0x2834, value);
    *zero1 = *zero2 = *zero3 = 0;
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsLEFlaps(int32_t* a, int32_t* b, int32_t* c, int32_t* d) {
    raise(Flag::reqLEFlaps);
    giveWords(0x30E8, a, b, c, d);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsControls(double* flaps, double* spoilers, double* elevator, double* aileron,
                         double* rudder, double* trim, double* gear, double* parkingBrake,
                         double* pitotHeat, double* switches2, double* autobrake,
                         double* switches1) {
    raise(Flag::reqControls);
    *flaps = u16(0x0BE0);
    *spoilers = s16(0x0BD0);
    *elevator = s16(0x0BB2);
    *aileron = s16(0x0BB6);
    *rudder = s16(0x0BBA);
    *trim = s16(0x0BC0);
    *gear = u32(0x0BF0);
    *parkingBrake = firstNonZero(u16(0x0BC8), u16(0x0BCA));
    *pitotHeat = u16(0x029C);
    *switches2 = s32(0x5424);
    *autobrake = u8(0x2F80);
    *switches1 = s32(0x5420);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsControlsIn(double* flapLever, double* spoilerLever, double* elevator,
                           double* aileron, double* rudder, double* trim, double* gearLever,
                           double* brakeLeft, double* brakeRight, double* steering,
                           double* parkingBrake, double* switches1) {
    raise(Flag::reqControlsIn);
    *flapLever = u16(0x0BDC);
    *spoilerLever = u16({0x0BD0, Copy::ControlsIn});
    *elevator = s16(0x0BB2);
    *aileron = s16(0x0BB6);
    *rudder = s16(0x0C0A);
    *trim = u16(0x0BC0);
    *gearLever = u16(0x0BE8);
    *brakeLeft = s16(0x0BC4);
    *brakeRight = s16(0x0BC6);
    *steering = s16(0x0C08);
    *parkingBrake = s16({0x0BC8, Copy::ControlsIn});
    *switches1 = s32(0x5420);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsAxis(double* elevator, double* aileron, double* rudder, double* flags,
                     double* throttle) {
    if (!raiseIfConnected(Flag::reqAxis)) return SIMTAP_NOT_CONNECTED;
    *elevator = firstNonZero(u16(0x584A), u16(0x3328));
    *aileron = firstNonZero(u16(0x584C), u16(0x332A));
    *rudder = u16(0x332C);
    *flags = u16(0x310A);
    *throttle = u16(0x332E);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsTrimEx(double* rudderAngle, double* aileronAngle, double* rudderWord,
                       double* aileronWord) {
    if (!raiseIfConnected(Flag::reqTrim)) return SIMTAP_NOT_CONNECTED;
    giveDoubles(0x2EC0, rudderAngle);
    giveDoubles(0x2EB0, aileronAngle);
    *rudderWord = u16(0x0C04);
    *aileronWord = u16(0x0C02);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsRudderEx(double* rudder, double* a, double* b, double* zero) {
    if (!raiseIfConnected(Flag::reqTrim)) return SIMTAP_NOT_CONNECTED;
    *rudder = u32({0x0C0A, Copy::Trim});
    *a = u16(0x573E);
    *b = u16(0x5720);
    *zero = 0;
    return 4;
}
