#include "zar/config/settings_keys.h"

#include <charconv>

#include "zar/base/version.h"
#include "zar/config/key_rules.h"
#include "zar/state/customer.h"

namespace zar {
namespace {

using namespace key_rules;
using Context = const ConfigContext&;
using S = Settings;

// Numbers with limits

template <int Substitute>
double inPlaceOfZero(double value) {
    return value == 0 ? Substitute : value;
}
double atLeastATenth(double value) { return std::max(value, 0.1); }
double oneBelowATenth(double value) { return value < 0.1 ? 1 : value; }
double atMostOne(double value) { return std::min(inPlaceOfZero<1>(value), 1.0); }
double deviationOfPercent(double percent) { return (100 - percent) / 100; }

template <auto Field, typename Range, int Highest>
void limitedWhole(Context context, Value value) {
    int& field = fieldOf(context, Field);
    if (storeWhole<Range>(field, numberOf(value))) field = std::min(field, Highest);
}

/// Takes nothing but a number: other text leaves the field as it is.
template <auto Field>
void strictWhole(Context context, Value value) {
    if (value.starts_with('+')) value.remove_prefix(1);
    double parsed = 0;
    const char* const last = value.data() + value.size();
    const auto [end, error] = std::from_chars(value.data(), last, parsed);
    if (error == std::errc{} && end == last) storeWhole<int>(fieldOf(context, Field), parsed);
}

// Window and program

void noFrame(Context context, Value value) {
    Settings& settings = context.cockpit.settings;
    settings.noFrameActive = isYesOn(value);
    if (settings.noFrameActive) settings.titleBar = false;
}

void windowName(Context context, Value value) {
    Settings& settings = context.cockpit.settings;
    if (settings.noFrameActive) return;
    const bool namesProduct = contains(value, "tarnwell") || contains(value, kCustomerCaptionWord);
    settings.windowCaption = namesProduct ? productCaption() : capitals(value);
}

void customerCode(Context context, Value value) {
    Cockpit& cockpit = context.cockpit;
    cockpit.settings.customerCode = value;
    if (!codeSelects(value, kCustomerCode1) && !codeSelects(value, kCustomerCode2)) return;

    cockpit.settings.customerLayout = cockpit.settings.customerLayout2 = true;
    cockpit.display.customerMcpShown = true;
    cockpit.display.efis.ndModeName = "MC";
}

void benchmark(Context context, Value value) {
    Cockpit& cockpit = context.cockpit;
    cockpit.settings.benchmark = !isNoOff(value);
    if (cockpit.settings.benchmark) {
        cockpit.display.brightness = 0.8;
    } else {
        cockpit.settings.benchmarkOff = true;
    }
}

/// The line itself clears the flag, whatever it says: the demo flight, or the menu's choice of
/// the copilot's course selector, lasts one run.
template <auto Field>
void clearedByAnyLine(Context context, Value) {
    fieldOf(context, Field) = false;
}

void logging(Context context, Value value) {
    context.cockpit.settings.logEnabled = isYesOn(value);
    if (!isYesOn(value)) context.log.erase();
}

void typeFile(Context context, Value value) {
    Settings& settings = context.cockpit.settings;
    const std::string name = join(value, contains(value, ".") ? "" : ".txt");
    settings.typeFile = settings.typeFileSetting = name == ".txt" ? "cdu" : name;
}

void startElecOff(Context context, Value value) {
    context.cockpit.settings.startElecOff = isYesOn(value);
    if (isYesOn(value)) context.cockpit.systems.cockpitPowerBits = power_off::kAll;
}

// Rendering, bezel and colours

void quality(Context context, Value value) {
    bool& qualityHi = context.cockpit.settings.qualityHi;
    // Every reading starts in high quality, so the "Lo" saved after a switch to normal quality
    // is not taken back.
    if (value == "hi" || value == "high") qualityHi = true;
}

void rotation(Context context, Value value) {
    Rotation& chosen = context.cockpit.settings.rotation;
    chosen = Rotation::None;
    if (value == "left") chosen = Rotation::Left;
    if (value == "right") chosen = Rotation::Right;
    if (value == "180") chosen = Rotation::Half;
}

void framed(Context context, Value value) {
    context.cockpit.settings.framed = context.cockpit.settings.framedVar = isYesOn(value);
}

template <auto Field>
void bezelPicture(Context context, Value value) {
    const std::string name = value.empty() ? firstBezelPicture(context.files) : std::string(value);
    fieldOf(context, Field) = context.exists(name) ? name : "";
}

void horizon(Context context, Value value) {
    HorizonColour& chosen = context.cockpit.settings.horizon;
    chosen = HorizonColour::Green;
    if (value == "red") chosen = HorizonColour::Red;
    if (value == "brown") chosen = HorizonColour::Brown;
    if (value == "dbrown") chosen = HorizonColour::DarkBrown;
    if (value == "orange") chosen = HorizonColour::Orange;
}

void lightSky(Context context, Value value) {
    context.cockpit.settings.skyLight = value == "light";
}

template <auto Field>
void darkHue(Context context, Value value) {
    fieldOf(context, Field) = value == "dark";
}

/// 0 stands for "no colour of its own", so black cannot be set.
template <auto Field>
void colour(Context context, Value value) {
    if (const unsigned rgb = hexValueOf(value)) fieldOf(context, Field) = static_cast<int>(rgb);
}

void amber(Context context, Value value) {
    const std::string padded = join("000000", value);
    Value digits = rightOf(padded, 6);
    for (int& component : context.cockpit.settings.amberRGB) {
        component = static_cast<int>(hexValueOf(leftOf(digits, 2)));
        digits.remove_prefix(2);
    }
}

/// Any line switches the dimming off, whatever it says (but see `applySettingsLine`).
void noDimming(Context context, Value) { context.cockpit.settings.noDimming = true; }

void greyTape(Context context, Value value) {
    bool& grey = context.cockpit.settings.greyTape;
    if (value != (grey ? "off" : "on")) return;
    grey = !grey;
    context.cockpit.requests.relist = true;
}

// Flight displays

void decisionHeight(Context context, Value value) {
    constexpr double kImplausibleFeet = 32000;
    int& minimums = context.cockpit.display.minimums;
    const auto feet = numberOf(value);
    if (!feet) return;
    if (*feet >= kImplausibleFeet) {
        minimums = 200;
    } else if (storeWhole<std::int16_t>(minimums, *feet)) {
        context.cockpit.settings.dhSelected = minimums;
    }
}

/// Negative minimums stand for a minimum descent altitude.
void minimumDescentAltitude(Context context, Value value) {
    const auto feet = numberOf(value);
    if (feet) storeWhole<std::int16_t>(context.cockpit.display.minimums, -*feet);
}

void autopilotHardware(Context context, Value value) {
    context.cockpit.settings.apElan = context.cockpit.settings.apElan2 = value == "elan";
}

void flightDirector(Context context, Value value) {
    context.cockpit.settings.fdCross = value == "cross";
}

void coPilot(Context context, Value value) {
    Cockpit& cockpit = context.cockpit;
    cockpit.display.captainSide = cockpit.settings.captainSide2 = isNoOff(value);
}

void ndMode(Context context, Value value) {
    if (context.cockpit.settings.customerLayout) return;
    const std::string mode = upperCase(trimmedRight(value));
    context.cockpit.display.efis.ndModeName = mode == "MC" ? "MA" : mode;
}

void tcasAltRange(Context context, Value value) {
    int& feet = context.cockpit.settings.tcasAltRange;
    if (storeWhole<std::int32_t>(feet, numberOf(value)) && feet == 0) feet = kFullTcasAltRange;
}

void terrainMode(Context context, Value value) {
    int& mode = context.cockpit.settings.terrMode;
    if (storeWhole<std::int16_t>(mode, numberOf(value))) mode = std::max(mode, 1);
}

// Engines and flaps

void engineGauges(Context context, Value value) {
    context.cockpit.settings.engineGaugesRound = value == "round";
    context.cockpit.settings.engineGaugesVertical = contains(value, "vert");
}

void enginePage(Context context, Value value) {
    storeWhole<std::int16_t>(context.cockpit.display.lowerEicasPage, numberOf(value));
}

/// "FlpC", "FlpD" and "FlpT", followed by the detent as a hexadecimal digit.
void applyFlapDetentKey(Cockpit& cockpit, std::string_view key, Value value) {
    if (key.size() < 5) return;
    const unsigned digit = hexValueOf(mid(key, 5, 1));
    const unsigned detent = digit <= kMaxFlapDetents ? digit : 0;

    Settings& settings = cockpit.settings;
    if (key.starts_with("flpc")) {
        storeWhole<std::int16_t>(settings.flapDetentPos[detent], numberOf(value));
    } else if (key.starts_with("flpd")) {
        storeWhole<std::int16_t>(settings.flapDetentDeg[detent], numberOf(value));
    } else if (key.starts_with("flpt")) {
        settings.flapDetentText[detent] = value;
        cockpit.aircraft.flapCount = static_cast<int>(detent);
    }
}

constexpr KeyRule kStartKeys[] = {
    {"title", yesNo<&S::titleBar>},
    {"noframe", noFrame},
    {"topmost", yesNo<&S::topmost>},
    {"fswindow", yesNo<&S::fsWindow>},
    {"secondarydisplay", whole32<&S::secondaryDisplayX>},
    {"secondarydisplayy", whole32<&S::secondaryDisplayY>},
    {"usetimer", yesNo<&S::useTimer>},
    {"usetimerfps", whole16<&S::useTimerFPS>},
    {"smoothvalues", inverted<&S::valueSmoothingOff>},
    {"esap", yesNo<&S::esaP>},
    {"nomenu", yesNo<&S::noMenu>},
    {"noaltdisagree", yesNo<&S::noAltDisagree>},
    {"code", customerCode},
    {"arincmcduip", text<&S::arincMCDUIP>},
    {"arincmcduport", text<&S::arincMCDUPort>},
    {"arinclogsize", strictWhole<&S::arincLogSize>},
    {"arinclogn", strictWhole<&S::arincLogN>},
    {"arinctext", yesNo<&S::arincText>},
    {"mcdusize", number<&S::mcduSize>},
    {"mcdu_x", number<&S::mcduX>},
    {"mcdu_y", number<&S::mcduY>},
    {"mcdu_w", number<&S::mcduW>},
    {"mcdu_h", number<&S::mcduH>},
    {"mmcdusize", number<&S::mmcduSize>},
    {"mmcdu_x", number<&S::mmcduX>},
    {"mmcdu_y", number<&S::mmcduY>},
};

constexpr KeyRule kPassKeys[] = {
    {"windowname", windowName},
    {"demoflight", clearedByAnyLine<&S::demoFlight>},
    {"benchmark", benchmark},
    {"saea", yesNo<&S::saea>},
    {"docst", yesNo<&S::doCst>},
    {"flightcontrols", inverted<&S::flightControlsOff>},
    {"osac", yesNo<&S::osaC>},
    {"esap", yesNo<&S::esaP>},

    {"quality", quality},
    {"polydither", yesNo<&S::fontPolygonSmooth>},
    {"fontsmoothviapolygons", yesNo<&S::fontPolygonSmooth>},
    {"smoothlinewidth", adjusted<&S::smoothLineWidth, atLeastATenth>},
    {"drawlinewidth", adjusted<&S::drawLineWidth, oneBelowATenth>},
    {"framefileeicas", bezelPicture<&S::frameFileEICAS>},
    {"fontquality", adjusted<&S::fontQuality, deviationOfPercent>},
    {"rotate", rotation},

    {"spdnogforce", yesNo<&S::spdNoGForce>},
    {"newflapspeed", yesNo<&S::newFlapSpeed>},
    {"writeqnh", yesNo<&S::writeQNH>},
    {"dh", decisionHeight},
    {"mda", minimumDescentAltitude},
    {"ap", autopilotHardware},

    {"minwind", whole16<&S::minWind>},
    {"ngndcolours", yesNo<&S::ngNDColours>},
    {"ndeng", onYes<&S::ndEng>},

    {"enginegauges", engineGauges},
    {"enginetab", yesNo<&S::engineTab>},
};

constexpr KeyRule kLineKeys[] = {
    // Program and input
    {"log", logging},
    {"overview", yesNo<&S::overviewPage>},
    {"type", typeFile},
    {"aircrafttype", text<&S::aircraftType>},
    {"startelecoff", startElecOff},
    {"startelecavionics", yesNo<&S::startElecAvionics>},
    {"lockdisplays", yesNo<&S::lockDisplays>},
    {"lockkeyboard", yesNo<&S::lockKeyboard>},
    {"ignoremcpefis", yesNo<&S::ignoreMCPEFIS>},
    {"key-m", upperText<&S::keyM>},
    {"key-r", upperText<&S::keyR>},
    {"key-c", upperText<&S::keyC>},
    {"key-p", upperText<&S::keyP>},
    {"key-a", upperText<&S::keyA>},
    {"menux", number<&S::menuX>},
    {"menuy", number<&S::menuY>},
    {"menuz", number<&S::menuZ>},
    {"controlsx", whole32<&S::controlsX>},
    {"controlsy", whole32<&S::controlsY>},
    {"controlsz", whole32<&S::controlsZ>},

    // Rendering, bezel and colours
    {"fontsmoothvialines", inverted<&S::fontLineSmoothOff>},
    {"polysmooth", inverted<&S::fontLineSmoothOff>},
    {"bitmapsmooth", yesNo<&S::bitmapSmooth>},
    {"polygonsmooth", yesNo<&S::polygonSmooth>},
    {"fontfactor", number<&S::fontFactor>},
    {"navfontfactor", number<&S::navFontFactor>},
    {"stretchyaxis", number<&S::stretchYAxis>},
    {"stretchndyaxis", number<&S::stretchNDYAxis>},
    {"framed", framed},
    {"framefile", bezelPicture<&S::frameFile>},
    {"horizon", horizon},
    {"sky", lightSky},
    {"skyrgb", colour<&S::skyRGB>},
    {"horrgb", colour<&S::horRGB>},
    {"stdbyskyrgb", colour<&S::stdbySkyRGB>},
    {"stdbyhorrgb", colour<&S::stdbyHorRGB>},
    {"magenta", darkHue<&S::magentaDark>},
    {"green", darkHue<&S::greenDark>},
    {"setamber", amber},
    {"greytape", greyTape},
    {"nodimming", noDimming},
    {"lightingeffects", onYes<&S::lightingEffects>},

    // Primary flight display
    {"minias", whole32<&S::minIAS>},
    {"fd", flightDirector},
    {"fdwidth", adjusted<&S::fdWidth, inPlaceOfZero<10>>},
    {"fdfactor", adjusted<&S::fdFactor, atMostOne>},
    {"fdaligncenter", yesNo<&S::fdAlignCenter>},
    {"horizonx", adjusted<&S::horizonX, inPlaceOfZero<1>>},
    {"horizony", adjusted<&S::horizonY, inPlaceOfZero<1>>},
    {"newpfdndratio", yesNo<&S::newPFDNDRatio>},
    {"hideflaplim", yesNo<&S::hideFlapLim>},
    {"showmcpaltitude", yesNo<&S::showMCPAltitude>},
    {"noqnhbox", yesNo<&S::noQnhBox>},
    {"nolnavarm", yesNo<&S::noLNAVArm>},
    {"minradioalt", limitedWhole<&S::minRadioAlt, std::int16_t, 20>},
    {"dhtimeout", number<&S::dhTimeout>},
    {"showv1onground", yesNo<&S::showV1OnGround>},
    {"aoamax", number<&S::aoaMax>},
    {"maxaoa", number<&S::aoaMax>},
    {"aoashow", yesNo<&S::aoaShow>},
    {"showaoa", yesNo<&S::aoaShow>},
    {"roundagl", yesNo<&S::roundAGL>},
    {"hidefreeze", yesNo<&S::hideFreeze>},
    {"yddisplay", lowerText<&S::ydDisplay>},
    {"hudmode", yesNo<&S::hudMode>},
    {"hudmirror", yesNo<&S::hudMirror>},
    {"copilot", coPilot},
    {"copilotf/d", yesNo<&S::coPilotFD>},
    {"disablecopilotqnh", yesNo<&S::disableCoPilotQNH>},
    {"usecopilotobs", clearedByAnyLine<&S::useCoPilotOBS>},
    {"refbankclean", whole16<&S::refBankClean>},
    {"refbankflaps", whole16<&S::refBankFlaps>},

    // Navigation display, traffic and terrain
    {"arc45", yesNo<&S::arc45>},
    {"ndmode", ndMode},
    {"allowoldnd", yesNo<&S::allowOldND>},
    {"rmiinappnd", yesNo<&S::rmiInAppND>},
    {"planctronly", yesNo<&S::planCtrOnly>},
    {"rmimodemap", yesNo<&S::rmiModeMap>},
    {"45degreetick", yesNo<&S::tick45Degree>},
    {"expandedf6", yesNo<&S::expandedF6>},
    {"runwaylinenm", whole32<&S::runwayLineNM>},
    {"airportsalways", yesNo<&S::airportsAlways>},
    {"navsalways", yesNo<&S::navsAlways>},
    {"showsweep", yesNo<&S::showSweep>},
    {"ndarc", onYes<&S::ndArc>},
    {"ndarctcas", onYes<&S::ndArcTCAS>},
    {"ndmaphdg", yesNo<&S::ndMapHDG>},
    {"north360", yesNo<&S::north360>},
    {"nowindonground", yesNo<&S::noWindOnGround>},
    {"tcasrange", limitedWhole<&S::tcasRange, std::int32_t, 80>},
    {"tcasaltrange", tcasAltRange},
    {"tcastimeout", whole32<&S::tcasTimeout>},
    {"tcasring", onYes<&S::tcasRing>},
    {"tcasalertaltdiff", whole32<&S::tcasAlertAltDiff>},
    {"tcasalertnm", whole16<&S::tcasAlertNM>},
    {"tcasalertsound", onYes<&S::tcasAlertSound>},
    {"tcaswarnnm", whole16<&S::tcasWarnNM>},
    {"tcaswarnsound", onYes<&S::tcasWarnSound>},
    {"tcasfontfactor", number<&S::tcasFontFactor>},
    {"tcasnocallsign", yesNo<&S::tcasNoCallSign>},
    {"tcascallsign", yesNo<&S::tcasCallSign>},
    {"tcasonoffonly", yesNo<&S::tcasOnOffOnly>},
    {"terractive", inverted<&S::terrainOff>},
    {"terrmode", terrainMode},
    {"terrcolour", whole16<&S::terrColour>},
    {"terr3d", yesNo<&S::terr3D>},
    {"terrsize", whole16<&S::terrSize>},
    {"terrsmooth", yesNo<&S::terrSmooth>},

    // Engines, alerting and standby instruments
    {"throttlebug", yesNo<&S::throttleBug>},
    {"lowerengineactive", yesNo<&S::lowerEngineActive>},
    {"oldfuelgauge", yesNo<&S::oldFuelGauge>},
    {"commandsector", yesNo<&S::commandSector>},
    {"thrustrate", yesNo<&S::thrustRate>},
    {"enginepage", enginePage},
    {"enginepage4offset", whole16<&S::enginePage4Offset>},
    {"noffonupper", yesNo<&S::noFFOnUpper>},
    {"noffonupper2", yesNo<&S::noFFOnUpper2>},
    {"epr", yesNo<&S::eprDisplay>},
    {"hiden2", yesNo<&S::hideN2>},
    {"fuelflowmax", number<&S::fuelFlowMax>},
    {"ignoreenginestartparam", yesNo<&S::ignoreEngineStartParam>},
    {"noenginevaluebuffering", yesNo<&S::noEngineValueBuffering>},
    {"kgs", yesNo<&S::kgs>},
    {"usetipasmain", yesNo<&S::useTipAsMain>},
    {"showcontrols", yesNo<&S::showControls>},
    {"nomessages", yesNo<&S::noMessages>},
    {"advdisp", yesNo<&S::advDisp>},
    {"showmcpvalues", yesNo<&S::showMCPValues>},
    {"keyboardlights", yesNo<&S::keyboardLights>},
    {"showbrakes", yesNo<&S::showBrakes>},
    {"hidegear", yesNo<&S::hideGear>},
    {"hideflaps", yesNo<&S::hideFlaps>},
    {"alternatetrim", yesNo<&S::alternateTrim>},
    {"trimgauge", yesNo<&S::trimGauge>},
    {"flapgauge", yesNo<&S::flapGauge>},
    {"flapgaugehide", yesNo<&S::flapGaugeHide>},
    {"standbyonpfdnd", yesNo<&S::standbyOnPFDND>},
    {"standbypage7", yesNo<&S::standbyPage7>},
    {"standbyhorizoncorners", yesNo<&S::standbyHorizonCorners>},
    {"standbyrmicapt", yesNo<&S::standbyRMICapt>},
    {"isis", yesNo<&S::isis>},
    {"standbyspdaltrmi", yesNo<&S::standbySpdAltRMI>},
    {"standbyborders", yesNo<&S::standbyBorders>},
    {"standbyflapindicators", yesNo<&S::standbyFlapIndicators>},
    {"analoghorizon", yesNo<&S::analogHorizon>},
    {"analoghorizon767", yesNo<&S::analogHorizon767>},
    {"doubleavselect", yesNo<&S::doubleAVSelect>},
    {"showchrono", yesNo<&S::showChrono>},
    {"efis737nobox", onYes<&S::efis737NoBox>},
    {"forceefis", upperText<&S::forceEFIS>},
};

}  // namespace

void applyStartKey(const ConfigContext& context, std::string_view key, std::string_view value) {
    applyRule(kStartKeys, context, key, value);
}

void applySettingsLine(const ConfigContext& context, std::string_view key, std::string_view value) {
    applyRule(kPassKeys, context, key, value);
    applyFlapDetentKey(context.cockpit, key, value);

    // The "Off" that every exit writes while the displays still dim: taken as a request, it would
    // take the dimming and the blanking key away from the second start on. Like no line at all,
    // it leaves the switch as it is. The other readers take it as any other line.
    if (key == "nodimming" && value == "off") return;
    DoIniStuff(context, key, value);
}

void DoIniStuff(const ConfigContext& context, std::string_view key, std::string_view value) {
    applyRule(kLineKeys, context, key, value);
}

std::string productCaption() {
    return join("Tarnwell ", kProgramTitle, " - Build ", std::to_string(kBuildNumber));
}

std::string firstBezelPicture(FileSystem& files) {
    const auto pictures = files.matching("", "*.img");
    return pictures.empty() ? "" : pictures.front();
}

}  // namespace zar
