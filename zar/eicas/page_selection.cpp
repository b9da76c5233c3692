#include "zar/eicas/page_selection.h"

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/data/system_variables.h"
#include "zar/eicas/engine_pages.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr int kSynopticPages = 8;
using PageNames = Numbered<std::string_view, kSynopticPages>;

constexpr PageNames kFourEnginePages{
    {"SYNSTAT", "SYNELEC", "SYNFUEL", "SYNECS", "SYNHYD", "SYNDRS", "SYNGEAR", "SYNBLANK"}};
constexpr PageNames kTwinPages{{"77SYNSTAT", "77SYNELEC", "77SYNHYD", "77SYNFUEL", "77SYNAIR",
                                "77SYNDOOR", "77SYNGEAR", "77SYNFCTL"}};

/// A step back from the four-engine engine page passes over the blank page.
constexpr int kGearPage = 7;

constexpr Colour kGreen{0, 1, 0};

void InfoText(Painter& paint, std::string_view text, int line, int column, const Colour& colour) {
    paint.plainColour(colour);
    paint.glText(text, {-170 + 6.5 * column, 120 - 12 * line}, 14);
}

void Info737(Scene& scene) {
    Painter& paint = scene.paint;
    SystemVariables& sysVars = scene.sysVars;
    const auto placed = paint.translated({70, -110});

    const bool parked = sysVars.isOn("fsparkbrake");
    InfoText(paint, parked ? "PARKING BRAKE ON" : "PARKING BRAKE OFF", 1, 1,
             parked ? kGreen : kWhite);
    InfoText(paint, "FLAPS" + numberText(scene.cockpit.systems.flapPosition()), 4, 5, kGreen);
    InfoText(paint, "BLEED L" + numberText(sysVars.GetSysVar("bleed1ref")), 7, 5, kGreen);
    InfoText(paint, "BLEED R" + numberText(sysVars.GetSysVar("bleed2ref")), 8, 5, kGreen);
}

}  // namespace

void SelectEnginePages(Scene& scene) {
    DisplayState& display = scene.cockpit.display;
    const AircraftType& aircraft = scene.cockpit.aircraft;
    int& index = display.enginePageIndex;
    if (aircraft.is747 && index == kPageBeforeFirst) index = kGearPage;

    if (within(index, 1, kSynopticPages)) {
        display.enginePageName = (aircraft.is747 ? kFourEnginePages : kTwinPages)[index];
        display.lowerEicasPage = kPrimaryEnginePage;
    } else if (index > kSynopticPages && aircraft.is737 && !aircraft.is747) {
        display.enginePageName = "73DEBUG";
        display.lowerEicasPage = kSecondaryEnginePage;
        scene.paint.Mygllinewidth(3);
        Info737(scene);
    } else {
        const bool twinUnderflow = index < 0 && !aircraft.is747;
        display.lowerEicasPage = twinUnderflow ? kPrimaryEnginePage : kSecondaryEnginePage;
        index = 0;
    }
}

}  // namespace zar
