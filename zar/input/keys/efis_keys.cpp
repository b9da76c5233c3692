#include <algorithm>
#include <cstdint>

#include "zar/input/keys/actions.h"
#include "zar/link/sim_link.h"
#include "zar/navdata/navigation_data.h"

namespace zar::keys {
namespace {

// The captain's selections, as the other programs of the cockpit see them
constexpr int kRangeIndexWord = 0x04F8;
constexpr int kPlanModeWord = 0x04FC;

constexpr int kShortestRange = 5;  ///< NM, at index 0
constexpr int kLongestRange = 640;
constexpr int kLastRangeIndex = 7;

void publishForCaptain(const KeyPress& press, int offset, int value) {
    if (press.cockpit.display.captainSide) press.scene.link.WriteSimInt(offset, value);
}

/// Takes the mode name that the settings give the key, or else changes the name's first letter.
/// False for an ND without a mode name, which goes by its format.
bool selectByName(const KeyPress& press, NdMode mode, const std::string& nameOfKey) {
    std::string& name = press.cockpit.display.efis.ndModeName;
    if (!nameOfKey.empty()) {
        name = nameOfKey;
    } else if (!name.empty()) {
        name.front() = static_cast<char>(mode);
    }
    return !name.empty();
}

void selectByFormat(Cockpit& cockpit, NdFormat format, int planLeg = 0) {
    cockpit.display.efis.ndFormat = format;
    cockpit.map.routeListState = planLeg;
}

void swapForm(EfisState& efis) {
    if (efis.ndModeName.size() < 2) return;
    char& form = efis.ndModeName[1];
    form = form == 'C' ? 'A' : 'C';
    if (form == 'A') efis.terrainShown = false;
}

void setRange(Cockpit& cockpit, int range) {
    cockpit.display.efis.ndRange = range;
    cockpit.map.invalidateLists();
}

void stepNeedle(NeedleSource& source) {
    if (source <= NeedleSource::Off) {
        source = NeedleSource::Adf;
    } else {
        source = source == NeedleSource::Adf ? NeedleSource::Vor : NeedleSource::Off;
    }
}

void stepTerrainOption(Cockpit& cockpit, int Settings::*option, int first, int last) {
    cockpit.settings.*option = nextInRing(cockpit.settings.*option, first, last);
    cockpit.map.invalidateTerrain();
}

}  // namespace

// Modes

void selectMapMode(const KeyPress& press) {
    if (selectByName(press, NdMode::Map, press.cockpit.settings.keyM)) return;
    selectByFormat(press.cockpit, NdFormat::Expanded);
    press.cockpit.map.invalidateLists();
}

void selectPlanMode(const KeyPress& press) {
    if (selectByName(press, NdMode::Plan, press.cockpit.settings.keyP)) return;
    selectByFormat(press.cockpit, NdFormat::Centred, 1);
    press.cockpit.map.invalidateLists();
    publishForCaptain(press, kPlanModeWord, 1);
}

void selectVorMode(const KeyPress& press) {
    if (selectByName(press, NdMode::Vor, press.cockpit.settings.keyR)) return;
    selectByFormat(press.cockpit, NdFormat::Vor);
}

void selectApproachMode(const KeyPress& press) {
    if (selectByName(press, NdMode::Approach, press.cockpit.settings.keyA)) return;
    selectByFormat(press.cockpit, NdFormat::Approach);
}

void toggleCentred(const KeyPress& press) {
    Cockpit& cockpit = press.cockpit;
    EfisState& efis = cockpit.display.efis;
    if (!cockpit.settings.keyC.empty()) {
        efis.ndModeName = cockpit.settings.keyC;
        return;
    }

    if (efis.ndModeName.empty()) efis.ndFormat = NdFormat::Centred;
    swapForm(efis);
    if (efis.mode() != NdMode::Plan) cockpit.map.routeListState = 0;
    cockpit.map.invalidateLists();
    cockpit.requests.loadPlan = true;
}

void toggleModeName(const KeyPress& press) {
    std::string& name = press.cockpit.display.efis.ndModeName;
    const std::string& nameOfKey = press.cockpit.settings.keyM;
    if (!name.empty()) selectByFormat(press.cockpit, NdFormat::Expanded);
    name = name.empty() && nameOfKey.empty() ? "MA" : nameOfKey;
}

void previousPlanLeg(const KeyPress& press) {
    int& leg = press.cockpit.map.routeListState;
    leg = std::max(leg - 1, 1);
    press.cockpit.requests.loadPlan = true;
}

void nextPlanLeg(const KeyPress& press) {
    EfisState& efis = press.cockpit.display.efis;
    int& leg = press.cockpit.map.routeListState;
    leg = std::min(leg + 1, press.scene.navData.plan.planLegs.count());
    if (efis.ndModeName.empty()) efis.ndFormat = NdFormat::Centred;
    press.cockpit.requests.loadPlan = true;
}

// Range

void presetRange(const KeyPress& press, int index) {
    setRange(press.cockpit, kShortestRange << index);
    publishForCaptain(press, kRangeIndexWord, index);
}

/// The cockpit's index steps from where it stands, which need not be this window's range.
void stepRange(const KeyPress& press, Sense sense) {
    const double range = press.cockpit.display.efis.ndRange;
    setRange(press.cockpit, sense == kUp ? std::min(nearest(range * 2), kLongestRange)
                                         : std::max(nearest(range / 2), kShortestRange));

    const std::optional<int> word = press.scene.link.fsReadI(kRangeIndexWord);
    if (!word) return;
    const int index = static_cast<std::int16_t>(*word) + sense;
    publishForCaptain(press, kRangeIndexWord,
                      sense == kUp ? std::min(index, kLastRangeIndex) : std::max(index, 1));
}

// Needles

void stepLeftNeedle(const KeyPress& press) { stepNeedle(press.cockpit.display.efis.vorAdfSel1); }

void selectRightNeedle(const KeyPress& press, NeedleSource source) {
    press.cockpit.display.efis.vorAdfSel2 = source;
}

void stepRmiNeedle(const KeyPress& press, int needle) {
    DisplayState& display = press.cockpit.display;
    stepNeedle(needle == 1 ? display.rmiSource1 : display.rmiSource2);
}

// Traffic, weather and terrain

void stepTcasMode(const KeyPress& press) {
    TcasMode& mode = press.cockpit.display.efis.tcasMode;
    mode = TcasMode{nextInRing(static_cast<int>(mode), 0, static_cast<int>(TcasMode::TaOnly))};
}

void toggleWeather(const KeyPress& press) {
    bool& wxrOn = press.cockpit.display.efis.wxrOn;
    wxrOn = !wxrOn;
    if (wxrOn) press.cockpit.requests.loadWeatherPicture = true;
}

void stepTerrainColour(const KeyPress& press) {
    stepTerrainOption(press.cockpit, &Settings::terrColour, 0, 2);
}

void stepTerrainMode(const KeyPress& press) {
    stepTerrainOption(press.cockpit, &Settings::terrMode, 1, 4);
}

void stepTerrainSize(const KeyPress& press) {
    stepTerrainOption(press.cockpit, &Settings::terrSize, 0, 3);
}

}  // namespace zar::keys
