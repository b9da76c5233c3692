#include "zar/nd/wind_block.h"

#include <array>
#include <span>

#include "zar/base/angles.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/data/system_variables.h"
#include "zar/state/cockpit.h"
#include "zar/state/customer.h"

namespace zar {
namespace {

struct InertialUnit {
    std::string_view letter;
    std::string_view selector;
    std::string_view secondsAligned;
};

constexpr std::array<InertialUnit, 2> kTwoUnits{{
    {"L", "irsselector1", "irsaligned1"},
    {"R", "irsselector2", "irsaligned2"},
}};
constexpr std::array<InertialUnit, 3> kThreeUnits{{
    {"L", "irsselector1", "irsaligned1"},
    {"C", "irsselector2", "irsaligned2"},
    {"R", "irsselector3", "irsaligned3"},
}};

void drawAlignment(Scene& scene) {
    const AircraftType& aircraft = scene.cockpit.aircraft;
    SystemVariables& sysVars = scene.sysVars;
    using Units = std::span<const InertialUnit>;
    const Units units = aircraft.is737 ? Units(kTwoUnits) : Units(kThreeUnits);

    const double countdown = sysVars.GetSysVar("irscountdown");
    double selectors = 0;
    for (const InertialUnit& unit : units) selectors += sysVars.GetSysVar(unit.selector);
    if (countdown == 0 || selectors == 0) return;

    Point line{-150, 157};
    if (!aircraft.is737) scene.paint.glText("TIME TO ALIGN", line, 11);
    if (aircraft.customer == kCustomerNoIrs || aircraft.customer == kCustomerNoIrsNoWxr) return;
    for (const InertialUnit& unit : units) {
        line.y -= 10;
        if (!sysVars.isOn(unit.selector)) continue;
        const double remaining = countdown - sysVars.GetSysVar(unit.secondsAligned);
        scene.paint.glText(join(unit.letter, alignmentText(remaining)), line, 11);
    }
}

bool windShown(const Cockpit& cockpit) {
    return cockpit.flight.windSpeed >= cockpit.settings.minWind;
}

std::string windText(const Cockpit& cockpit) {
    const SimFlightData& flight = cockpit.flight;
    if (!windShown(cockpit)) return flight.onGround() ? "---\xB0/--" : "";
    const double variation = cockpit.display.trueNorthReference() ? flight.magVar : 0;
    return join(formatNumber(FixAngle(flight.windDir - variation), "000"), "\xB0/",
                formatNumber(nearest(flight.windSpeed), "00"));
}

}  // namespace

std::string alignmentText(double seconds) {
    if (seconds > 60) return numberText(std::floor(seconds / 60)) + "+ MN";
    if (seconds < 2) return " ALIGNED";
    return numberText(std::floor(seconds / 5) * 5) + " S";
}

void drawWindOrAlignment(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    scene.paint.glWhite();
    if (cockpit.link.systemsPresent && scene.sysVars.isOn("irsnotaligned")) {
        return drawAlignment(scene);
    }

    Point start{-150, 150};
    if (cockpit.handover.ndEmbeddedInZar) {
        start = start - (cockpit.display.ndScissorScale != 0 ? Point{24, 25} : Point{56, 50});
    }
    scene.paint.glText(windText(cockpit), start, 16);
}

void drawWindArrow(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    const SimFlightData& flight = cockpit.flight;
    Painter& paint = scene.paint;
    if (!windShown(cockpit)) return;

    const bool embedded = cockpit.handover.ndEmbeddedInZar;
    const auto placed = cockpit.aircraft.efis737
                            ? paint.translated({-69, -118}).scaled(cockpit.handover.ehsiScale)
                            : paint.translated({-130, 135});
    if (cockpit.handover.ndTapeShifted()) paint.translate({-10, -20});
    if (embedded) {
        paint.translate(cockpit.display.ndScissorScale != 0 ? Point{-20, -20} : Point{-50, -43});
    }
    paint.rotate(flight.trueTrack() + flight.magVar - flight.windDir + 180);
    if (embedded) paint.scale(1, 0.7);
    paint.call(List::WindArrow);
}

}  // namespace zar
