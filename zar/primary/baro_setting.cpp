#include "zar/primary/baro_setting.h"

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/draw/painter.h"
#include "zar/draw/scene.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kStandardInHg = 29.92;
constexpr double kStandardHectopascals = 1013.2;
constexpr int kDefaultTransition = 180;     // hundreds of ft
constexpr double kLargestDifference = 0.2;  // inHg
constexpr double kDisagreeSeconds = 5;

double toHundredths(double inHg) { return nearest(100 * inHg) / 100.0; }

std::string pressureText(double inHg, bool hectopascals) {
    if (hectopascals) return formatNumber(inHg / kStandardInHg * kStandardHectopascals, "0000");
    return PadFormat(inHg + 0.002, "00.00");
}

double shownSetting(const Cockpit& cockpit) {
    const DisplayState& display = cockpit.display;
    if (!cockpit.link.connected && display.baroSetting == 0) return kStandardInHg;

    const double firstOfficers = cockpit.nav.copilotBaroInHg;
    const bool takesFirstOfficers = display.captainSide
                                        ? display.contPanelSource == PanelSource::FirstOfficer
                                        : firstOfficers != 0;
    return toHundredths(takesFirstOfficers ? firstOfficers : display.baroSetting);
}

void settleTransition(Cockpit& cockpit) {
    CduTypeRecord& cdu = cockpit.cdu;
    if (!cockpit.autopilot.cduRunning() && cdu.transitionAlt == 0) {
        cdu.transitionAlt = kDefaultTransition;
    }
    if (std::abs(cdu.cduTransitionLevel) > 100) {
        cdu.cduTransitionLevel = nearest(cdu.cduTransitionLevel / 10.0);
    }
}

double transitionAltitudeFeet(const CduTypeRecord& cdu) {
    return 100.0 * std::abs(cdu.transitionAlt);
}

double transitionLevelFeet(const CduTypeRecord& cdu) {
    return 100.0 * std::abs(cdu.cduTransitionLevel);
}

/// With the panel hardware the reminder is weighed in every frame, and its width is left in force
/// whether or not a box is drawn.
bool remindsOfTransition(const Cockpit& cockpit) {
    return cockpit.settings.apElan && transitionAltitudeFeet(cockpit.cdu) != 0;
}

/// A pre-selection shows only once its knob has been turned under STD.
void followPreselection(PreselectedBaro& preselected, int word, bool standard) {
    if (!standard) {
        preselected.wordCopy = word;
        preselected.changed = false;
    } else if (preselected.changed || preselected.wordCopy != word) {
        preselected.changed = true;
        if (preselected.wordCopy != 0) preselected.inHg = word / 100.0;
    } else {
        preselected.inHg = 0;
    }
}

/// The pressure or "STD" in the current colour, and under "STD" the pre-selection.
void drawReadout(Scene& scene, double inHg, bool standard) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    DrawerHandover& handover = cockpit.handover;
    const reading::PreselectedBaro words = scene.link.qvTempQNH();
    followPreselection(handover.preselCapt, words.captain, standard);
    followPreselection(handover.preselFo, words.firstOfficer, standard);

    const bool hectopascals = cockpit.display.baroInHectopascals();
    const std::string_view unit = hectopascals ? "HPA" : "IN";
    if (!standard) {
        paint.glText(" " + pressureText(inHg, hectopascals), {hectopascals ? -8 : -10, -147}, 16);
        paint.glText(unit, {hectopascals ? 31 : 37, -147}, 12);
        return;
    }
    paint.glTextCenter("STD", {15, -142}, 16);
    paint.glWhite();
    const double next =
        (cockpit.display.captainSide ? handover.preselCapt : handover.preselFo).inHg;
    if (next == 0) return;
    paint.glTextCenter(join(pressureText(next, hectopascals), " ", unit), {24, -155}, 12);
}

void drawReminder(Painter& paint, bool standard) {
    paint.glDimmedAmber();
    standard ? paint.glBox({0, -149}, {32, -135}) : paint.glBox({-6, -150}, {53, -135});
}

}  // namespace

void readStdSwitch(Cockpit& cockpit) {
    DisplayState& display = cockpit.display;
    const bool captainsPanel = display.captainSide
                                   ? display.contPanelSource != PanelSource::FirstOfficer
                                   : display.contPanelSource == PanelSource::Captain;
    const int stdSwitch = captainsPanel ? efis_panel::kCaptainStd : efis_panel::kFirstOfficerStd;
    EfisState& saved = display.captainSide ? display.efisSaved : display.efisSaved2;
    display.efis.altTapeState = saved.altTapeState =
        hasAny(cockpit.autopilot.efisPanelWord, stdSwitch);
}

bool baroReminderDue(const Cockpit& cockpit) {
    if (!remindsOfTransition(cockpit)) return false;
    const double transitionAltitude = transitionAltitudeFeet(cockpit.cdu);

    const double altitude = cockpit.flight.altitude;
    const bool standard = cockpit.display.efis.stdSelected();
    if (cockpit.flight.vs >= 0) {
        return standard ? altitude < transitionAltitude : altitude > transitionAltitude + 200;
    }
    const double level = transitionLevelFeet(cockpit.cdu);
    return standard ? altitude < level - 200 : altitude > level + 3800;
}

void drawBaroSetting(Scene& scene) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const Settings& settings = cockpit.settings;
    if (cockpit.display.baroSetting == 0) cockpit.display.baroSetting = cockpit.nav.baroInHg;
    settleTransition(cockpit);

    const double inHg = shownSetting(cockpit);
    const bool standard = settings.apElan && cockpit.display.efis.stdSelected();
    const auto placed = paint.translated(settings.customerLayout ? Point{-7, 20} : Point{});
    paint.glGreen();
    if (remindsOfTransition(cockpit)) paint.Mygllinewidth(2);
    if (baroReminderDue(cockpit) && !settings.noQnhBox && !settings.customerLayout) {
        drawReminder(paint, standard);
        const bool alreadyRight =
            inHg == kStandardInHg && cockpit.flight.altitude >= transitionLevelFeet(cockpit.cdu);
        if (alreadyRight || cockpit.program.customerPanelStarted()) paint.glGreen();
    }
    if (cockpit.display.ndScissorScale != 0) paint.translate({0, 50});
    drawReadout(scene, inHg, standard);
}

void drawCustomerBaroSetting(Scene& scene, Point origin) {
    const DisplayState& display = scene.cockpit.display;
    const auto placed = scene.paint.translated(origin);
    scene.paint.glGreen();
    drawReadout(scene, toHundredths(display.baroSetting), display.efis.stdSelected());
}

bool altimetersDisagree(const Cockpit& cockpit, Stamp& altDisagreeTime, double now) {
    const double firstOfficers = cockpit.nav.copilotBaroInHg;
    const bool compared = !cockpit.settings.noAltDisagree &&
                          !cockpit.program.customerPanelStarted() && firstOfficers != 0;
    // A frame without the other setting neither restarts the wait nor ends it.
    if (!compared) return false;
    // The wait starts in the first frame compared, and starts again in the frame after each
    // agreement.
    if (!altDisagreeTime.isSet()) {
        altDisagreeTime.set(now);
        return false;
    }
    if (std::abs(cockpit.display.baroSetting - firstOfficers) < kLargestDifference) {
        altDisagreeTime.clear();
    }
    return altDisagreeTime.expired(kDisagreeSeconds, now);
}

}  // namespace zar
