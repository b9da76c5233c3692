#include "zar/eicas/thrust_reference.h"

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/eicas/engine_pages.h"
#include "zar/eicas/lettering.h"
#include "zar/state/cockpit.h"
#include "zar/state/customer.h"

namespace zar {
namespace {

enum Mode {
    kTakeoff = 1,
    kClimb = 2,
    kGoAround = 5,
    kTakeoff1 = 7,
    kTakeoff2 = 8,
    kDerated1 = 9,
    kDerated2 = 10,
    kClimb1 = 11,
    kClimb2 = 12,
    kDerated = 14,
};

constexpr std::string_view kModeTexts[] = {"---",    "TO",   "CLB",  "CRZ",  "DES",
                                           "GA",     "",     "TO 1", "TO 2", "D-TO 1",
                                           "D-TO 2", "CLB1", "CLB2", "CON",  "D-TO"};

/// The CDU sends the assumed temperature plus this.
constexpr int kTemperatureOffset = 100;

bool temperatureAssumed(const CduTypeRecord& cdu) { return cdu.cduAssumedTemp > 50; }

int bySelection(int selection, Mode unselected, Mode first, Mode second) {
    if (selection == 1) return first;
    return selection == 2 ? second : unselected;
}

/// Signed whole degrees. An assumed temperature of 0 shows its digit, so that the readout never
/// shows the unit without a number.
std::string assumedTemperatureText(int mode, const CduTypeRecord& cdu) {
    const bool derated = mode == kDerated || mode == kDerated1 || mode == kDerated2;
    if (!derated || !temperatureAssumed(cdu)) return {};
    const int celsius = cdu.cduAssumedTemp - kTemperatureOffset;
    return join(celsius > 0 ? "+" : "", plainText(celsius), kCelsius);
}

/// The box frames the mode's name, whatever follows it.
void drawAboveDials(Scene& scene, std::size_t nameLength) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const bool compact =
        cockpit.engines.engineCount() == 2 && cockpit.display.lowerEicasPage == kCompactEnginePage;
    const auto placed = paint.translated({compact ? -40 : 0, 0});

    paint.glText(cockpit.autopilot.thrustRefText, {-155, 175}, 12);
    paint.Mygllinewidth(2);
    if (cockpit.autopilot.thrustRefMode > 0 && !cockpit.aircraft.is737) {
        paint.glBoxWH({-158, 173, 5 * nameLength + 8, 12});
    }
}

}  // namespace

int refinedThrustMode(int mode, const CduTypeRecord& cdu, bool goAround) {
    if (goAround) return kGoAround;
    if (mode == kClimb) return bySelection(cdu.cduClimbSelect, kClimb, kClimb1, kClimb2);
    if (mode != kTakeoff) return mode;
    return temperatureAssumed(cdu)
               ? bySelection(cdu.cduTakeoffDerate, kDerated, kDerated1, kDerated2)
               : bySelection(cdu.cduTakeoffDerate, kTakeoff, kTakeoff1, kTakeoff2);
}

std::string thrustModeText(int mode, std::string_view lastText, std::string_view customer,
                           std::string_view reducedWord) {
    const std::string_view* name = elementAt(kModeTexts, mode);
    std::string text(name && !name->empty() ? *name : lastText);

    const bool reduced =
        !reducedWord.empty() && contains(upperCase(customer), upperCase(reducedWord));
    if (reduced && contains(text, "D-TO")) text.front() = 'R';
    return text;
}

void drawThrustReference(Scene& scene) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    int& mode = cockpit.autopilot.thrustRefMode;
    std::string& text = cockpit.autopilot.thrustRefText;

    mode = refinedThrustMode(mode, cockpit.cdu, cockpit.autopilot.mcpFlagBit);
    text = thrustModeText(mode, text, cockpit.aircraft.customer, kCustomerReducedTakeoffWord);
    const std::size_t nameLength = text.size();
    const std::string temperature = assumedTemperatureText(mode, cockpit.cdu);
    if (!cockpit.aircraft.eicas767 && !temperature.empty()) text += "  " + temperature;

    paint.glLightGreen();
    if (!cockpit.settings.engineGaugesRound) return paint.glText(text, {-160, 181}, 12);
    if (!cockpit.aircraft.eicas767) return drawAboveDials(scene, nameLength);
    if (cockpit.display.lowerEicasPage != kPrimaryEnginePage) return;
    paint.glText(temperature, {-26, 182}, 8);
    paint.glText(text, {-26, 172}, 10);
}

}  // namespace zar
