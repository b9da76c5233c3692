#include "zar/config/type_keys.h"

#include <charconv>

#include "zar/config/key_rules.h"

namespace zar {
namespace {

using namespace key_rules;
using Context = const ConfigContext&;
using A = AircraftType;

void aircraftType(Context context, Value value) {
    AircraftType& aircraft = context.cockpit.aircraft;
    aircraft.acType = value == "cdu" ? "CDU" : value;
    if (contains(value, "673")) aircraft.acType = "767-300";
    aircraft.fmaTexts.InitFMATexts();
}

void eadi(Context context, Value value) {
    if (isYesOn(value)) context.cockpit.aircraft.efisEADI = true;
}

/// The classic panel of the type that has been named so far.
void efis(Context context, Value value) {
    if (!isYesOn(value)) return;
    AircraftType& aircraft = context.cockpit.aircraft;
    if (contains(aircraft.acType, "73")) aircraft.efis737 = true;
    if (contains(aircraft.acType, "76") || contains(aircraft.acType, "75")) aircraft.efis767 = true;
}

bool cduGivesWeight(Context context) { return context.cockpit.cdu.cduWeightNoFuel >= 1; }

void netWeight(Context context, Value value) {
    if (!cduGivesWeight(context)) whole32<&A::netWeight>(context, value);
}

void payload(Context context, Value value) {
    if (cduGivesWeight(context) || context.cockpit.aircraft.payload != 0) return;
    whole32<&A::payload>(context, value);
}

void runwayLength(Context context, Value value) {
    storeWhole<std::int32_t>(context.cockpit.cdu.runwayLength, numberOf(value));
}

void fuelFlowMaxUnlessSet(Context context, Value value) {
    if (context.cockpit.settings.fuelFlowMax == 0) number<&Settings::fuelFlowMax>(context, value);
}

/// "82", "8.2" and "0.82" all stand for Mach 0.82.
double machNumber(double value) {
    if (value > 1) value /= 100;
    return value < 0.1 ? value * 10 : value;
}

double atLeast500(double celsius) { return std::max(celsius, 500.0); }

constexpr KeyRule kTypeKeys[] = {
    // Type and display style
    {"aircrafttype", aircraftType},
    {"customer", text<&A::customer>},
    {"eadi", eadi},
    {"efis", efis},
    {"efis737old", yesNo<&A::efis737Old>},
    {"ragauge", yesNo<&A::raGauge>},
    {"radioalt", whole16<&A::radioAltMax>},
    {"roundflaps", yesNo<&Settings::flapGauge>},

    // Weights and speeds
    {"netweight", netWeight},
    {"payload", payload},
    {"runwaylength", runwayLength},
    {"maxmach", adjusted<&A::mmo, machNumber>},
    {"mmo", adjusted<&A::mmo, machNumber>},
    {"flpkts2", whole32<&A::flpKts2>},
    {"flpkts1", number<&A::flpKts1>},
    {"flpadd1", number<&A::flpAdd1>},
    {"flpadd2", number<&A::flpAdd2>},

    // Flight director
    {"togapitch", number<&A::togaPitch>},
    {"togapitch1eng", number<&A::togaPitch1Eng>},
    {"togapitchinit", number<&A::togaPitchInit>},
    {"togaaccagl", number<&A::togaAccAGL>},
    {"togaaccagl1eng", number<&A::togaAccAGL1Eng>},

    // Trim
    {"trimprop", yesNo<&A::trimProportional>},
    {"trimproportional", yesNo<&A::trimProportional>},
    {"trimbase", whole32<&A::trimBase>},
    {"trimmin", number<&A::trimMin>},
    {"trimmax", number<&A::trimMax>},
    {"trimscalemin", number<&A::trimScaleMin>},
    {"trimscalectr", number<&A::trimScaleCtr>},
    {"trimscalemax", number<&A::trimScaleMax>},

    // Engine limits and factors
    {"n1ref", number<&A::n1Ref>},
    {"n2ref", number<&A::n2Ref>},
    {"egtmax", number<&A::egtMax>},
    {"egtlim", number<&A::egtLim>},
    {"egtref", adjusted<&A::egtRef, atLeast500>},
    {"egtstartupref", adjusted<&A::egtRef, atLeast500>},
    {"ffmax", fuelFlowMaxUnlessSet},
    {"fuelflowfactor", number<&A::ffFactor>},
    {"fffactor", number<&A::ffFactor>},
    {"egtfactor", number<&A::egtFactor>},
    {"fuelfactor", number<&A::fuelFactor>},
    {"engineoutfactor", number<&A::engineOutFactor>},
    {"oilpressmin", number<&A::oilPressMin>},
    {"oilpressmax", number<&A::oilPressMax>},
    {"oiltempmax", number<&A::oilTempMax>},

    // Engine start and shutdown
    {"n1startupdelay", number<&A::n1StartupDelay>},
    {"n2startupdelay", number<&A::n2StartupDelay>},
    {"n2continuedelay", number<&A::n2ContinueDelay>},
    {"egtstartupdelay", number<&A::egtStartupDelay>},
    {"n1shutdowndelay", number<&A::n1ShutdownDelay>},
    {"n2shutdowndelay", number<&A::n2ShutdownDelay>},
    {"egtshutdowndelay", number<&A::egtShutdownDelay>},
    {"n1crank", number<&A::n1Crank>},
    {"n2crank", number<&A::n2Crank>},
    {"n1init", number<&A::n1Init>},
    {"n1stable", number<&A::n1Stable>},
    {"n2stable", number<&A::n2Stable>},
    {"egtstable", number<&A::egtStable>},
    {"egtidleoverride", number<&A::egtIdleOverride>},
};

struct AnnunciatorKey {
    std::string_view prefix;
    FmaColumn column;
};

constexpr AnnunciatorKey kAnnunciatorKeys[] = {
    {"aspd", FmaColumn::Speed},      {"ahdg", FmaColumn::Roll},
    {"aalt", FmaColumn::Pitch},      {"acmd", FmaColumn::Status},
    {"sspd", FmaColumn::ArmedSpeed}, {"shdg", FmaColumn::ArmedRoll},
    {"salt", FmaColumn::ArmedPitch},
};

/// A prefix for the column and one or two digits for the row: "ahdg03".
void applyAnnunciatorKey(FmaTexts& texts, std::string_view key, Value value) {
    const auto named = std::ranges::find(kAnnunciatorKeys, leftOf(key, 4), &AnnunciatorKey::prefix);
    if (named == std::end(kAnnunciatorKeys)) return;

    const std::string_view digits = trimmed(mid(key, 5, 2));
    const char* const last = digits.data() + digits.size();
    int row = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, row);
    if (error == std::errc{} && end == last) texts.setText(named->column, row, capitals(value));
}

}  // namespace

void applyTypeKey(const ConfigContext& context, std::string_view key, std::string_view value) {
    applyRule(kTypeKeys, context, key, value);
    applyAnnunciatorKey(context.cockpit.aircraft.fmaTexts, key, value);
}

}  // namespace zar
