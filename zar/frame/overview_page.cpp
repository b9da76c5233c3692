#include "zar/frame/overview_page.h"

#include "zar/base/clock.h"
#include "zar/base/file_system.h"
#include "zar/base/number_text.h"
#include "zar/base/text.h"
#include "zar/data/system_variables.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view kAbsent = "---";

constexpr std::string_view activeIf(bool active) { return active ? "ACTIVE" : kAbsent; }

/// Across a network the simulator's frame rate word is not kept up.
bool plausibleFrameRate(const SimLinkState& link) {
    return link.simFrameRate() > 0 && link.simFrameRate() < 10000;
}

void addFiles(Lines& lines, const Cockpit& cockpit) {
    const AircraftType& aircraft = cockpit.aircraft;
    lines.push_back(capitals("NETDIR=" + padRight(leftOf(cockpit.link.netDir, 30), 30)));
    lines.push_back(capitals(join("LAST CDU TYPE ", aircraft.cduTypeStamp, " ", aircraft.acType)));
    lines.push_back(capitals("LAST CDU PLAN " + cockpit.map.lastPlanFileTime));
    lines.push_back(join("INTERNAL ACF ", aircraft.is747 ? "747" : "", aircraft.is767 ? "767" : "",
                         aircraft.is737 ? "737" : "", aircraft.is777 ? "777" : ""));
}

void addCockpit(Lines& lines, const Cockpit& cockpit) {
    const SimLinkState& link = cockpit.link;
    const std::string_view connection = plausibleFrameRate(link) ? "YES" : "NETWORK";
    lines.push_back(join("CONNECTED ", link.connected ? connection : kAbsent));
    lines.push_back(join("FS  ", activeIf(link.connected && cockpit.flight.latitude != 0)));
    lines.push_back(join("MCP ", activeIf(cockpit.settings.apElan)));
    lines.push_back(join("CDU ", activeIf(cockpit.autopilot.cduRunning())));
    if (cockpit.autopilot.cduRunning()) {
        lines.push_back("TRANS ALT " + plainText(std::abs(cockpit.cdu.transitionAlt * 100.0)));
    }
    lines.push_back(join("QVSYS ", activeIf(link.systemsPresent),
                         link.systemsPresent ? plainText(link.systemsPresent) : ""));
}

void addProgram(Lines& lines, const Cockpit& cockpit, std::size_t navaidCount) {
    const SimLinkState& link = cockpit.link;
    const ProgramState& program = cockpit.program;
    lines.push_back(cockpit.display.captainSide ? "MODE CAPTAIN" : "MODE FIRST OFFICER");
    lines.push_back(link.xpValue1 != 0 ? "XCONNECT " + formatNumber(link.xpValue1, "000")
                                       : "SIM IPC " + formatNumber(link.simVersion, "0.000"));
    lines.push_back(join("NAVDATA ", std::to_string(navaidCount), " ENTRIES"));
    lines.push_back(join("USETIMER ", activeIf(cockpit.settings.useTimer)));
    if (link.simFrameRate() > 0) {
        lines.push_back("JX FRAME RATE " + formatNumber(program.measuredFrameRate, "0"));
    }
    if (program.dataRateShown > 0) {
        lines.push_back("FS DATA RATE " + formatNumber(program.dataRateShown, "0"));
    }
    if (plausibleFrameRate(link)) {
        lines.push_back("FS FRAME RATE " + formatNumber(link.simFrameRate(), "0.0"));
    }
}

void timeOut(DisplayState& display, double now) {
    constexpr double kShownSeconds = 15;
    if (!display.testModeTime.isSet()) display.testModeTime.set(now);
    if (display.testModeTime.expired(kShownSeconds, now)) display.testModeOn = false;
}

}  // namespace

void crtTestMode(Scene& scene, Point origin, std::size_t navaidCount) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    if (!cockpit.display.testModeOn) return;
    timeOut(cockpit.display, scene.clock.now());

    Lines lines;
    addFiles(lines, cockpit);
    addCockpit(lines, cockpit);
    if (const auto changed = scene.sysVars.sysVarFileStamp()) {
        lines.push_back("LAST SYSVAR " + dateTimeText(dateTimeAt(*changed / 1000)));
    }
    addProgram(lines, cockpit, navaidCount);

    const auto saved = paint.saved();
    if (cockpit.aircraft.efis737) {
        paint.translate({cockpit.display.captainSide ? 160 : 0, -10});
        paint.scale(0.7, 1);
    }

    int testLine = 0;
    const auto glTestText = [&](std::string_view text) {
        paint.glText(text, origin + Point{-150, 190 - 16 * ++testLine}, 12);
    };
    paint.glBlue();
    glTestText("OVERVIEW PAGE");
    paint.glWhite();
    for (const std::string& line : lines) glTestText(line);
    paint.glRed();
    glTestText("   ");
    glTestText("TOGGLE THIS PAGE WITH CTRL-O");
}

void getOpenGLInfo(Scene& scene) {
    constexpr int kLongestText = 6000;
    const DriverInfo driver = scene.paint.driverInfo();
    std::string text;
    for (const auto& line : {driver.vendor, driver.renderer, driver.version, driver.extensions}) {
        text += join(leftOf(line, kLongestText), kLineEnd);
    }
    scene.files.replace("opengl.txt", text);
}

}  // namespace zar
