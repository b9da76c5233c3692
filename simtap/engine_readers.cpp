#include "simtap/units.h"

using namespace simtap;

namespace {

constexpr double kPercentPerSpeedUnit = 0.006103888154029846;
constexpr double kDegreesPerEgtUnit = 0.05246589705348015;
constexpr double kLevelFactor = 0.0011920930123587973;

double poundsPerGallon() { return u16(0x0AF4) / 256.0; }

double pounds(Place<4> level, double gallons) {
    return u32(level) * kLevelFactor * poundsPerGallon() * gallons * 0.0001;
}

double percentFull(Place<4> level) { return u32(level) * kLevelFactor * 0.01; }

double leftAuxiliary() { return pounds(0x0B84, u16(0x0B88)); }
double leftTip() { return pounds(0x0B8C, u16(0x0B90)); }
double rightAuxiliary() { return pounds(0x0B9C, u16(0x0BA0)); }
double rightTip() { return pounds(0x0BA4, u16(0x0BA8)); }
double centreTank() { return pounds(0x0B74, u16(0x0B78)); }
double secondCentreTank() { return pounds(0x1244, u32(0x1248)); }

/// Light aircraft have the fuel flow of their own row.
template <std::uint32_t Offset>
void giveFuelFlow(double* output) {
    if (inGroup(group::kLightAircraft)) {
        giveDoubles({Offset, Copy::LightAircraft}, output);
    } else {
        giveDoubles(Offset, output);
    }
}

/// Signed, except that 32768 stays positive.
int oilTemperature(Place<2> place) { return u16(place) > 32768 ? s16(place) : u16(place); }

/// The replaced word stays in the cache until that is fetched again.
void applyOverride(Place<2> replacement, Place<2> target) {
    if (u16(replacement) != 0) stage(target, u16(replacement));
}

double pressureRatio(Place<2> place) { return u16(place) / 16384.0 * 1.6F; }

/// One bit per engine, for which the word `index` of its starter block passes `test`.
template <class Test>
std::int16_t starterBits(std::size_t index, Test test) {
    const auto passes = [&](Place<6> block) {
        return test(load<std::uint16_t>(&cached(block)[2 * index]));
    };
    return static_cast<std::int16_t>(
        bitsFrom({passes({0x0890, Copy::Starters}), passes({0x0928, Copy::Starters}),
                  passes({0x09C0, Copy::Starters}), passes({0x0A58, Copy::Starters})}));
}

}  // namespace

SIMTAP_EXPORT fsEngines(double* n1Eng1, double* n2Eng1, double* n1Eng2, double* n2Eng2,
                        double* leftQuantity, double* leftLevel, double* fuelFlow1, double* egt1,
                        double* rightQuantity, double* rightLevel, double* fuelFlow2, double* egt2,
                        double* totalAirTemp) {
    raise(Flag::reqEngines);
    raise(Flag::reqFuel);
    *n1Eng1 = u16(0x0898) * kPercentPerSpeedUnit;
    *n2Eng1 = u16(0x0896) * kPercentPerSpeedUnit;
    *n1Eng2 = u16(0x0930) * kPercentPerSpeedUnit;
    *n2Eng2 = u16(0x092E) * kPercentPerSpeedUnit;
    // In the order of the arguments: a caller may pass one variable for several outputs.
    *leftQuantity = pounds(0x0B7C, u16(0x0B80));
    *leftLevel = percentFull(0x0B7C);
    giveFuelFlow<0x0918>(fuelFlow1);
    *egt1 = u16(0x08BE) * kDegreesPerEgtUnit;
    *rightQuantity = pounds(0x0B94, u16(0x0B98));
    *rightLevel = percentFull(0x0B94);
    giveFuelFlow<0x09B0>(fuelFlow2);
    *egt2 = u16(0x0956) * kDegreesPerEgtUnit;
    *totalAirTemp = celsius(u16(0x11D0));
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsEngines34(double* n1Eng3, double* n1Eng4, double* n2Eng3, double* n2Eng4,
                          double* fuelFlow3, double* egt3, double* fuelFlow4, double* egt4) {
    raise(Flag::reqEngineDetail);
    *n1Eng3 = u16(0x09C8) * kPercentPerSpeedUnit;
    *n1Eng4 = inGroup(group::kLightAircraft) ? u32(0x0908) : u16(0x0A60) * kPercentPerSpeedUnit;
    *n2Eng3 = u16(0x09C6) * kPercentPerSpeedUnit;
    *n2Eng4 = u16(0x0A5E) * kPercentPerSpeedUnit;
    giveDoubles(0x0A48, fuelFlow3);
    *egt3 = u16(0x09EE) * kDegreesPerEgtUnit;
    giveDoubles(0x0AE0, fuelFlow4);
    *egt4 = u16(0x0A86) * kDegreesPerEgtUnit;
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsEnginesRJ(double* a1, double* b1, double* c1, double* d1, double* a2, double* b2,
                          double* c2, double* d2) {
    raise(Flag::reqEnginesRJ);
    giveDoubles(0x08E8, a1);
    giveDoubles(0x2038, b1);
    giveDoubles(0x2028, c1);
    giveDoubles(0x37E8, d1);
    giveDoubles(0x0980, a2);
    giveDoubles(0x2138, b2);
    giveDoubles(0x2128, c2);
    giveDoubles(0x3728, d2);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsEnginesRJ34(double* a3, double* b3, double* c3, double* d3, double* a4, double* b4,
                            double* c4, double* d4) {
    raise(Flag::reqEnginesRJ34);
    giveDoubles(0x0A18, a3);
    giveDoubles(0x2238, b3);
    giveDoubles(0x2228, c3);
    giveDoubles({0x37E8, Copy::RegionalJet34}, d3);
    giveDoubles(0x0AB0, a4);
    giveDoubles(0x2338, b4);
    giveDoubles(0x2328, c4);
    giveDoubles({0x3728, Copy::RegionalJet34}, d4);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsOils(double* temperature1, double* pressure1, double* temperature2,
                     double* pressure2, double* temperature3, double* pressure3,
                     double* temperature4, double* pressure4) {
    raise(Flag::reqEngineDetail);
    applyOverride(0x5852, 0x08BA);
    applyOverride(0x5856, 0x0952);
    applyOverride(0x5854, 0x08B8);
    applyOverride(0x5858, 0x0950);

    *temperature1 = oilTemperature(0x08B8);
    *pressure1 = u16(0x08BA);
    *temperature2 = oilTemperature(0x0950);
    *pressure2 = u16(0x0952);
    if (inGroup(group::kLightAircraft)) {
        *temperature3 = u16({0x08C0, Copy::LightAircraft}) / 1024.0;
        *pressure3 = u16({0x0958, Copy::LightAircraft}) / 1024.0;
        giveDoubles(0x37F0, temperature4);
        giveDoubles(0x3730, pressure4);
    } else {
        *temperature3 = oilTemperature(0x09E8);
        *pressure3 = u16(0x09EA);
        *temperature4 = oilTemperature(0x0A80);
        *pressure4 = u16(0x0A82);
    }
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsOilsExtra(double* vibration1, double* vibration2, double* vibration3,
                          double* vibration4, double* quantity1, double* quantity2,
                          double* quantity3, double* quantity4) {
    raise(Flag::reqEngineDetail);
    *vibration1 = u32(0x08D4);
    *vibration2 = u32(0x096C);
    *vibration3 = u32(0x0A04);
    *vibration4 = u32(0x0A9C);
    *quantity1 = u16(0x08D0);
    *quantity2 = u16(0x0968);
    *quantity3 = u16(0x0A00);
    *quantity4 = u16(0x0A98);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsEPR(double* epr1, double* epr2, double* epr3, double* epr4) {
    raise(Flag::reqEngineDetail);
    *epr1 = pressureRatio(0x08BC);
    *epr2 = pressureRatio(0x0954);
    *epr3 = pressureRatio(0x09EC);
    *epr4 = pressureRatio(0x0A84);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsEnginesFlags(double* flags, double* mixture3, double* speedbrakeArmed) {
    raise(Flag::reqThrottles);
    const auto reverse = [](Place<2> lever) { return u16(lever) > 16384; };
    const auto set = [](Place<2> word) { return u16(word) != 0; };
    *flags = bitsFrom({reverse(0x088C), reverse(0x0924), reverse(0x09BC), reverse(0x0A54),  //
                       set(0x08B2), set(0x094A), set(0x09E2), set(0x0A7A),                  //
                       !set(0x0890), !set(0x0928), !set(0x09C0), !set(0x0A58)});
    *mixture3 = u16(0x09C0);
    *speedbrakeArmed = u32(0x0BCC) != 0;
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsStarterFlags(int16_t* fuelOn, int16_t* starterOn, int16_t* burning) {
    raise(Flag::reqStarters);
    const auto isOne = [](uint16_t word) { return word == 1; };
    *fuelOn = starterBits(0, [](uint16_t word) { return word != 0; });
    *starterOn = starterBits(1, isOne);
    *burning = starterBits(2, isOne);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsThrottles(double* lever2, double* lever3, double* lever4) {
    raise(Flag::reqThrottles);
    *lever2 = u16(0x0924) * kPercentPerLeverUnit;
    *lever3 = u16(0x09BC) * kPercentPerLeverUnit;
    *lever4 = u16(0x0A54) * kPercentPerLeverUnit;
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsProp(double* propeller1, double* propeller2, double* mixture1, double* mixture2) {
    raise(Flag::reqThrottles);
    *propeller1 = u16(0x088E) * kPercentPerLeverUnit;
    *propeller2 = u16(0x0926) * kPercentPerLeverUnit;
    *mixture1 = u16({0x0890, Copy::Propellers}) * kPercentPerLeverUnit;
    *mixture2 = u16({0x0928, Copy::Propellers}) * kPercentPerLeverUnit;
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsPropRpm(double* rpm1, double* rpm2, double* rpm3, double* rpm4) {
    raise(Flag::reqPropRpm);
    giveDoubles(0x2400, rpm1);
    giveDoubles(0x2500, rpm2);
    giveDoubles(0x2600, rpm3);
    giveDoubles(0x2700, rpm4);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsPropRpmPct(double* share1, double* share2, double* share3, double* share4) {
    raise(Flag::reqPropRpm);
    giveDoubles(0x2408, share1);
    giveDoubles(0x2508, share2);
    giveDoubles(0x2608, share3);
    giveDoubles(0x2708, share4);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsFuelTanks(double* fuelWeight, double* leftMain, double* rightMain, double* centre) {
    raise(Flag::reqFuel);
    *fuelWeight = poundsPerGallon();
    *leftMain = u16(0x0B80);
    *rightMain = u16(0x0B98);
    *centre = u16(0x0B78);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsFuelEx(double* leftQuantity, double* leftLevel, double* rightQuantity,
                       double* rightLevel, double* centreQuantity, double* centreLevel) {
    raise(Flag::reqFuel);
    *leftQuantity = leftAuxiliary() + leftTip();
    *leftLevel = percentFull(0x0B84);
    *rightQuantity = rightAuxiliary() + rightTip();
    *rightLevel = percentFull(0x0B9C);
    *centreQuantity = centreTank() + secondCentreTank();
    *centreLevel = percentFull(0x0B74);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsFuelExEx(double* left1, double* left2, double* right1, double* right2,
                         double* centre1, double* centre2) {
    raise(Flag::reqFuel);
    *left1 = leftAuxiliary();
    *left2 = leftTip();
    *right1 = rightAuxiliary();
    *right2 = rightTip();
    *centre1 = centreTank();
    *centre2 = secondCentreTank();
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsRealThrottles(double* lever1, double* lever2, double* lever3, double* lever4) {
    if (!raiseIfConnected(Flag::reqRealThrottles)) return SIMTAP_NOT_CONNECTED;
    giveWords({0x3330, Copy::RealThrottles}, lever1, lever2, lever3, lever4);
    return u8(0x0888);
}

SIMTAP_EXPORT ExtThrottle(double* a, double* b, double* c, double* d, double* e, double* f,
                          double* g, double* h, double* i) {
    if (!raiseIfConnected(Flag::reqRealThrottles)) return SIMTAP_NOT_CONNECTED;
    giveWords(0x5910, a);
    giveWords(0x5914, b, c, d, e, f, g, h, i);
    return u8(0x0888);
}

SIMTAP_EXPORT fsHydraulics(double* pressure1, double* pressure2, double* pressure3,
                           double* pressure4, double* quantity1, double* quantity2,
                           double* quantity3, double* quantity4) {
    raise(Flag::reqEngineDetail);
    if (u16(0x55E0) || u16(0x55E2) || u16(0x55E4) || u16(0x55E6)) {
        giveWords(0x55E0, pressure1, pressure2, pressure3, pressure4);
    } else {
        *pressure1 = u16(0x08D8);
        *pressure2 = u16(0x0970);
        *pressure3 = u16(0x0A08);
        *pressure4 = u16(0x0AA0);
    }
    *quantity1 = u16(0x08DC);
    *quantity2 = u16(0x0974);
    *quantity3 = u16(0x0A0C);
    *quantity4 = u16(0x0AA4);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT sysHyd(double* a, double* b, double* c, double* d) {
    if (!raiseIfConnected(Flag::reqSysHyd)) return SIMTAP_NOT_CONNECTED;
    giveWords(0x56DA, a, b, c);
    *d = u16(0x56D8);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsAxisExtra(double* a, double* b) {
    if (!raiseIfConnected(Flag::reqEngineDetail)) return SIMTAP_NOT_CONNECTED;
    giveWords(0x55E8, a, b);
    return SIMTAP_DONE;
}
