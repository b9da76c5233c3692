#include "zar/config/aircraft_family.h"

#include "zar/base/text.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

struct PanelStyle {
    std::string_view name;
    bool efis737;
    bool efis767;  ///< Brings the 767-style EICAS with it.
    bool efisEADI;
};

constexpr PanelStyle k737Panel{"737EFIS", true, false, false};
constexpr PanelStyle kSteamPanel{"STEAM", false, false, false};
constexpr PanelStyle kEfisPanels[] = {
    k737Panel,
    {"767EFIS", false, true, false},
    {"767EADI", false, true, true},
};

void applyStyle(AircraftType& aircraft, const PanelStyle& style) {
    aircraft.efis737 = style.efis737;
    aircraft.efis767 = aircraft.eicas767 = style.efis767;
    aircraft.efisEADI = style.efisEADI;
}

void applyForcedEfis(AircraftType& aircraft, std::string_view forceEFIS) {
    for (const PanelStyle& style : kEfisPanels) {
        if (forceEFIS == style.name) applyStyle(aircraft, style);
    }
}

void applyForcedStyle(AircraftType& aircraft, std::string_view forceEFIS) {
    if (forceEFIS.empty() || forceEFIS == "PFDND") return;
    aircraft.steamGauges = forceEFIS == kSteamPanel.name;
    if (aircraft.steamGauges) applyStyle(aircraft, kSteamPanel);
    applyForcedEfis(aircraft, forceEFIS);
}

template <typename... Fragments>
bool namesAny(const AircraftType& aircraft, Fragments... fragments) {
    return (contains(aircraft.acType, fragments) || ...);
}

void recogniseFamily(AircraftType& aircraft, std::string_view simAircraftTitle) {
    aircraft.is737 = namesAny(aircraft, "737");
    aircraft.is747 = namesAny(aircraft, "74") || contains(simAircraftTitle, "747");
    aircraft.is767 = namesAny(aircraft, "767", "762", "763", "757", "752", "753");
    aircraft.is777 = namesAny(aircraft, "777", "B77");
}

/// Later rules win over earlier ones.
void chooseEicas(AircraftType& aircraft, bool twinEngined, bool normalEicas) {
    const bool is757Or767 = namesAny(aircraft, "76", "75");
    const bool isSeries400 = namesAny(aircraft, "4");

    if (twinEngined) aircraft.non737Type = !aircraft.is737;
    if (aircraft.is747) aircraft.non737Type = aircraft.efis767 = false;
    if (normalEicas || (is757Or767 && isSeries400)) aircraft.non737Type = true;

    aircraft.eicas767 =
        aircraft.non737Type && aircraft.efis767 && is757Or767 && !isSeries400 && !normalEicas;

    if (aircraft.is737 || aircraft.is747) aircraft.non737Type = false;
    if (aircraft.is777) aircraft.non737Type = true;
}

}  // namespace

void presetDisplayStyle(Cockpit& cockpit) {
    AircraftType& aircraft = cockpit.aircraft;
    if (aircraft.steamGauges || contains(lowerCase(cockpit.settings.frameFile), "frame767")) {
        aircraft.efis767 = true;
    }

    std::string& forceEFIS = cockpit.settings.forceEFIS;
    if (forceEFIS == "#") forceEFIS.clear();
    if (forceEFIS.empty()) return;
    applyForcedEfis(aircraft, forceEFIS == "EFIS737" ? k737Panel.name : forceEFIS);
    if (aircraft.efis767) aircraft.non737Type = true;
}

void resetDisplayStyle(Cockpit& cockpit) {
    AircraftType& aircraft = cockpit.aircraft;
    if (cockpit.settings.forceEFIS.empty()) {
        aircraft.efis737 = aircraft.efis767 = aircraft.efisEADI = false;
    }
    applyForcedEfis(aircraft, cockpit.settings.forceEFIS);
}

void settleFamilyAndStyle(Cockpit& cockpit, bool normalEicas) {
    AircraftType& aircraft = cockpit.aircraft;
    applyForcedStyle(aircraft, cockpit.settings.forceEFIS);
    if (aircraft.steamGauges) aircraft.efis767 = true;

    recogniseFamily(aircraft, cockpit.link.simAircraftTitle);
    chooseEicas(aircraft, cockpit.engines.engineCount() == 2, normalEicas);
    applyForcedEfis(aircraft, cockpit.settings.forceEFIS);
}

}  // namespace zar
