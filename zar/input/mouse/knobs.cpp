#include "zar/input/mouse/knobs.h"

#include <algorithm>
#include <cmath>

#include "zar/base/angles.h"
#include "zar/base/clock.h"
#include "zar/base/rounding.h"
#include "zar/data/interface_words.h"
#include "zar/link/sim_link.h"
#include "zar/panels/mcp_page.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

// The selections in the interface area
constexpr int kSelectedAirspeed = 0x5406;
constexpr int kSelectedHeading = 0x5408;
constexpr int kSelectedAltitude = 0x540A;  ///< Hundreds of ft.
constexpr int kSelectedVerticalSpeed = 0x540C;
constexpr int kSelectedMach = 0x540E;  ///< Hundredths.

constexpr int kHeadingSelectCommand = 11;
constexpr int kStandardPressureCommand = 49;

void selectAirspeed(Scene& scene, double knots) {
    double& selected = scene.cockpit.input.mcpAirspeed;
    selected = limited(knots, kLowestMcpAirspeed, 450);
    scene.link.WriteSimInt(kSelectedAirspeed, nearest(selected));
}

void selectMach(Scene& scene, double thousandths) {
    double& selected = scene.cockpit.input.mcpMach;
    selected = limited(thousandths, kLowestMcpMach, 900);
    scene.link.WriteSimInt(kSelectedMach, nearest(selected / 10));
}

void selectHeading(Scene& scene, double degrees) {
    double& selected = scene.cockpit.input.mcpHeading;
    selected = FixAngle(degrees) > 359.9 ? 0 : FixAngle(degrees);
    scene.link.WriteSimInt(kSelectedHeading, nearest(selected));
}

void selectAltitude(Scene& scene, double feet) {
    double& selected = scene.cockpit.input.mcpAltDisplay;
    selected = std::max(feet, 0.0);
    scene.link.WriteSimInt(kSelectedAltitude, floorToInt(selected / 100));
}

void selectVerticalSpeed(Scene& scene, double rate) {
    double& selected = scene.cockpit.input.mcpVertSpeed;
    selected = limited(rate, 9900);
    scene.link.WriteSimInt(kSelectedVerticalSpeed, nearest(selected));
}

void releaseOnBaroKnob(Scene& scene, McpButton& item, Point at) {
    double& setting = scene.cockpit.input.baroKnobValue;
    const double across = std::abs(at.x);
    const bool level = std::abs(at.y) < 10;

    if (across > 10 && across < 30) {
        setting = scene.cockpit.nav.baroInHg + (level ? 0.01 * sign(at.x) : 0);
        if (level) scene.cockpit.display.baroSetting = setting;
    } else if (across < 10 && level) {
        scene.link.WriteSimInt(offset::kMcpCommand, kStandardPressureCommand);
        item.value = 0;
    }
}

/// `at` is the pointer, measured from the knob's centre.
void releaseOn(Scene& scene, McpButton& item, Point at) {
    const InputState& input = scene.cockpit.input;
    const double across = std::abs(at.x);
    const double up = std::abs(at.y);

    if (item.name == "STD") return releaseOnBaroKnob(scene, item, at);
    if (item.name == "HDG" && across < 10 && up < 17) {
        return scene.link.WriteSimInt(offset::kMcpCommand, kHeadingSelectCommand);
    }
    if (item.name == "VS" && at.x > -15 && at.x < 38 && up < 40) {
        return selectVerticalSpeed(scene, input.mcpVertSpeed + (at.y > -10 ? -100 : 100));
    }

    const bool onRing = across > 12 && across < 40 && up < 12;
    if (!onRing) return;
    const int step = sign(at.x);
    if (item.name == "ALT") selectAltitude(scene, input.mcpAltDisplay + 100 * step);
    if (item.name == "HDG") selectHeading(scene, input.mcpHeading + step);
    if (item.name == "IAS") selectAirspeed(scene, input.mcpAirspeed + step);
}

}  // namespace

void Knobs::turnHeld(Scene& scene, bool shown) {
    InputState& input = scene.cockpit.input;
    for (McpButton& item : input.clickItems) {
        if (!item.held) continue;
        input.lastKnobMoveTime.set(scene.clock.now());
        if (shown) turn(scene, item.name, {input.mouseX - item.dragX, input.mouseY - item.dragY});
        item.dragX = input.mouseX;
        item.dragY = input.mouseY;
    }
}

void Knobs::letGo(InputState& input) {
    for (McpButton& item : input.clickItems) item.held = false;
    partOfStep_ = 0;
}

void Knobs::turn(Scene& scene, std::string_view name, Point travel) {
    constexpr double kUnitsPerNotch = 4;  // 100 ft, or 0.01 inHg
    InputState& input = scene.cockpit.input;
    const double notches = travel.x / kUnitsPerNotch;

    if (name == "VS") selectVerticalSpeed(scene, input.mcpVertSpeed - 10 * travel.y);
    if (name == "HDG") selectHeading(scene, input.mcpHeading + travel.x / 5);
    if (name == "IAS" && input.mcpMachMode) selectMach(scene, input.mcpMach + travel.x);
    if (name == "IAS" && !input.mcpMachMode)
        selectAirspeed(scene, input.mcpAirspeed + travel.x / 5);
    if (name == "ALT") {
        selectAltitude(scene, 100 * notched(input.mcpAltDisplay / 100 + notches, 0, 490));
    }
    if (name == "STD") {
        double& setting = scene.cockpit.display.baroSetting;
        const double from = input.baroKnobValue != 0 ? input.baroKnobValue : setting;
        setting = input.baroKnobValue = notched(from * 100 + notches, 2600, 3399) / 100;
    }
}

double Knobs::notched(double steps, double lowest, double highest) {
    constexpr double kRoundingError = 1e-6;  // 29.92 x 100 falls just short of 2992
    const double exact = limited(steps + partOfStep_, lowest, highest);
    const double whole = std::floor(exact + kRoundingError);
    partOfStep_ = exact - whole;
    return whole;
}

void stepKnobUnderPointer(Scene& scene) {
    InputState& input = scene.cockpit.input;
    for (McpButton& item : input.clickItems) {
        releaseOn(scene, item, {input.mouseX - item.x, input.mouseY - item.y});
    }
}

}  // namespace zar
