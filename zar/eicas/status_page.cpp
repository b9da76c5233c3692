#include "zar/eicas/status_page.h"

#include <algorithm>

#include "zar/artwork/builders.h"
#include "zar/base/number_text.h"
#include "zar/base/smoothing.h"
#include "zar/base/text.h"
#include "zar/data/system_variables.h"
#include "zar/draw/overlays.h"
#include "zar/eicas/control_loading.h"
#include "zar/eicas/engine_readings.h"
#include "zar/eicas/lettering.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kTextSize = 18;
constexpr double kFullDeflection = 50;  ///< Drawing units.
constexpr double kHighestShownPsi = 3010;
constexpr double kHighestShownQuantity = 16000;
constexpr double kHotBrake = 300;  ///< Degrees C.

/// The instructor's hydraulic failures.
struct PressureLoss {
    int failureCode;
    int system;
    double psi;
};

constexpr PressureLoss kPressureLosses[] = {
    {2900011, 1, 631}, {2900012, 1, 333}, {2900013, 2, 333},
    {2900014, 2, 632}, {2900021, 1, 331}, {2900022, 2, 333},
};

constexpr EicasLabel kLabels[] = {
    {"HYDRAULIC", {-36, 330}}, {"A", {-32, 310}},     {"B", {60, 310}},    {"QTY %", {-114, 290}},
    {"PRESS", {-114, 260}},    {"AIL", {-210, -72}},  {"AIL", {190, -72}}, {"ELEV", {-15, -72}},
    {"FLT", {-112, -22}},      {"SPLR", {-117, -38}}, {"FLT", {88, -22}},  {"SPLR", {83, -38}},
    {"RUDDER", {-25, -165}},
};

constexpr Numbered<double, 4> kWheelX{{-130, -70, 70, 130}};

double deflection(double word) { return word / kRawFullScale * kFullDeflection; }

/// Systems A and B are in psi; the other two stay as they were sent.
double hydraulicPressure(const Cockpit& cockpit, std::size_t index, double simulated) {
    const bool shown = index < 2;
    const double reported = cockpit.systems.systemsValues[index];
    if (cockpit.link.systemsPresent && shown) return reported / kReportedPerPsi;

    const double own = shown ? simulated / kRawPerPsi : simulated;
    const double pressure = cockpit.link.systemsPresent ? reported : own;
    return pressure < 5 ? 0 : pressure;
}

void drawScales(Painter& paint) {
    paint.glLightBlue();
    for (const EicasLabel& label : kLabels) paint.glText(label.text, label.start, kTextSize);
    paint.Mygllinewidth(2);
    paint.strip({{40, 335}, {120, 335}, {120, 250}, {-120, 250}, {-120, 335}, {-40, 335}});

    paint.glWhite();
    for (const int x : {-200, -100, 0, 100, 200}) {
        const bool spoiler = std::abs(x) == 100;
        const double bottom = spoiler ? 0 : -kFullDeflection;
        paint.glLine({x, kFullDeflection}, {x, bottom});
        for (const double y : {-kFullDeflection, 0.0, kFullDeflection}) {
            if (y >= bottom) paint.glLine({x - 4, y}, {x + 4, y});
        }
    }
    paint.glLine({-50, -130}, {50, -130});
    for (const int x : {-50, 0, 50}) paint.glLine({x, -134}, {x, -126});
}

/// One main gear, right of the origin.
void drawWheelPair(Painter& paint) {
    paint.glLightBlue();
    paint.glLine({50, 220}, {90, 220});

    paint.glWhite();
    for (const int x : {70, 130}) {
        paint.glArc({x, 170}, 20, -90, 90);
        paint.glArc({x, 130}, 20, 90, 270);
        paint.lines({{x - 20, 170}, {x - 20, 130}, {x + 20, 170}, {x + 20, 130}});
    }
    paint.glLine({110, 150}, {90, 150});
    paint.strip({{150, 130}, {157, 130}, {157, 170}, {150, 170}});
    paint.strip({{50, 130}, {43, 130}, {43, 170}, {50, 170}});
}

void drawBrakeTemperature(Scene& scene, int wheel) {
    Cockpit& cockpit = scene.cockpit;
    double& rise = cockpit.systems.brakeTemp[wheel];
    double& target = cockpit.systems.brakeTempTarget[wheel];
    const double air = cockpit.flight.totalAirTemperature();

    rise = limited(eased(std::max(rise, 0.0), target, 2), -200, 745);
    if (cockpit.link.simState != 0) rise = target = 0;

    rise + air > kHotBrake ? scene.paint.glAmber() : scene.paint.glWhite();
    scene.paint.glTextCenter(join(plainText(nearest(rise + air)), kCelsius), {kWheelX[wheel], 90},
                             kTextSize);
}

void drawBrakes(Scene& scene) {
    Painter& paint = scene.paint;
    const SimSystemsData& systems = scene.cockpit.systems;
    paint.glLightBlue();
    paint.glTextCenter("BRAKE TEMP", {0, 220}, kTextSize);
    paint.glTextCenter("L", {-100, 220}, kTextSize);
    paint.glTextCenter("R", {100, 220}, kTextSize);
    paint.Mygllinewidth(2);  // the captions' outlines may have set another

    for (const int side : kBothSides) {
        const auto mirrored = paint.scaled(side, 1);
        drawWheelPair(paint);
    }
    for (const int side : kBothSides) {
        const double pedal = side < 0 ? systems.brakeLeft : systems.brakeRight;
        const std::string units = PadFormat(nearest(pedal) / kFullTravel * 9.9, "0.0");
        for (const int x : {27, 173}) paint.glTextCenter(units, {side * x, 150}, kTextSize);
    }
    for (int wheel = 1; wheel <= 4; ++wheel) drawBrakeTemperature(scene, wheel);
}

/// Where the simulator gives no rudder position, the pedals stand in, for the drawers after this
/// page too.
double fillInRudder(SimSystemsData& systems) {
    if (systems.rudderInput == 0) {
        const int pedals = nearest(systems.ctrlIn5);
        systems.rudderInput = pedals > kRawFullScale ? 65535 - pedals : -pedals;
    }
    return systems.rudderInput;
}

/// The spoilers follow their lever, unless they help the aileron on their side to roll.
double spoilerDeflection(const SimSystemsData& systems, double aileronUp, bool assisting) {
    constexpr double kAssistFrom = 20;
    if (assisting && aileronUp > kAssistFrom) return aileronUp - kAssistFrom;
    const double share = (systems.spoilers() - kSpoilersArmed) / (kRawFullScale - kSpoilersArmed);
    return std::max(share, 0.0) * kFullDeflection;
}

void drawSurfaces(Scene& scene, double& rudderShown) {
    Painter& paint = scene.paint;
    SimSystemsData& systems = scene.cockpit.systems;
    const auto selectColour = [&](LoadingChannel channel) {
        channelFailed(systems, channel) ? paint.glRed() : paint.glWhite();
    };

    rudderShown = eased(rudderShown, deflection(fillInRudder(systems)), 5);
    selectColour(LoadingChannel::Rudder);
    paint.triangles({{rudderShown, -135}, {rudderShown - 6, -147}, {rudderShown + 6, -147}});
    paint.glLine({rudderShown, -135}, {rudderShown - 6, -147});

    for (const int side : kBothSides) {
        const auto mirrored = paint.scaled(side, 1);
        const auto pointAt = [&](double x, double y) {
            paint.triangles({{x + 17, y - 6}, {x + 5, y}, {x + 17, y + 6}});
        };
        const double aileronUp = side * deflection(systems.aileron());
        const bool assisting = scene.sysVars.isOn(side > 0 ? "SpoilerA" : "SpoilerB");

        selectColour(LoadingChannel::Elevator);
        pointAt(0, deflection(systems.elevator()));
        pointAt(100, spoilerDeflection(systems, aileronUp, assisting));
        selectColour(LoadingChannel::Ailerons);
        pointAt(200, aileronUp);
    }
}

void drawHydraulics(Painter& paint, const SimSystemsData& systems, const StatusPageMemory& memory) {
    constexpr Numbered<double, 2> kQuantityX{{-37, 53}};
    constexpr Numbered<double, 2> kPressureX{{-48, 43}};
    paint.glWhite();
    for (const int system : {1, 2}) {
        const double quantity = std::min(systems.hydQty[system], kHighestShownQuantity);
        const double psi = memory.hydPressShown[system];
        paint.glText(PadFormat(quantity / kRawFullScale * 100, " 0"), {kQuantityX[system], 290},
                     24);
        paint.glText(PadFormat(psi, "    0"), {kPressureX[system], 260}, 24);
    }
}

void drawPage(Scene& scene, StatusPageMemory& memory) {
    Painter& paint = scene.paint;
    const SimSystemsData& systems = scene.cockpit.systems;
    const auto lowered = paint.translated({0, -12});

    drawScales(paint);
    if (systems.fbwState != 0 || scene.cockpit.settings.showBrakes) drawBrakes(scene);
    if (hasAny(systems.fbwState, control_loading::kInstalled)) {
        drawControlLoading(scene, memory.controlLoadWaitStart);
    }
    drawSurfaces(scene, memory.rudderShown);
    drawHydraulics(paint, systems, memory);
}

}  // namespace

double pressureLoss(int failureCode, int system) {
    for (const PressureLoss& loss : kPressureLosses) {
        if (loss.failureCode == failureCode && loss.system == system) return loss.psi;
    }
    return 0;
}

void readHydraulics(Scene& scene, StatusPageMemory& memory) {
    SimSystemsData& systems = scene.cockpit.systems;
    const reading::Hydraulics simulated = scene.link.fsHydraulics();
    systems.hydQty.items = simulated.quantity;
    for (std::size_t i = 0; i < simulated.pressure.size(); ++i) {
        systems.hydPress.items[i] = hydraulicPressure(scene.cockpit, i, simulated.pressure[i]);
    }
    for (const int system : {1, 2}) {
        systems.hydPress[system] -= pressureLoss(systems.failureCode, system);
        double& shown = memory.hydPressShown[system];
        shown = std::min(eased(shown, systems.hydPress[system], 10), kHighestShownPsi);
    }
}

void drawEngineStatusPage(Scene& scene, StatusPageMemory& memory) {
    drawPage(scene, memory);
    DoDimmer(scene, DimmedDisplay::LowerEicas);
}

}  // namespace zar
