#include "zar/panels/mcp_overlays.h"

#include "zar/base/angles.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/data/system_variables.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

struct Row {
    std::string_view text;
    double y;
};

constexpr Row kSetUpKeys[] = {{" SURFACE SCREEN DIMENSIONS", 300},
                              {" CURSOR KEYS - POSITION", 290},
                              {" PGUP PGDN   - ZOOM", 280},
                              {" S/H         - SHOW HIDE ARINC MCDU", 270},
                              {" T           - TOGGLE TELEGRAM DATA", 250},
                              {" ENTER TO SAVE SETTINGS AND CLOSE", 260}};

constexpr Row kKeyReminder[] = {{"PAUSE KEY - FREEZE", -90},  {"W - TOGG FULLSCR", -100},
                                {"CTRL-CURSOR ", -110},       {"   - MOVE ZAR", -120},
                                {"CTRL-SHIFT-CURSOR ", -130}, {"   - FINE MOVE ZAR", -140},
                                {"ALT-T - TOGG DEBUG", -160}};

constexpr double kColumn = 195;
constexpr int kUtcSeconds = 0x0A00;
constexpr int kBypassAbove = 10000;  ///< Of the mode control panel program's version word.

void write(Painter& paint, std::string_view text, double y, double x = kColumn) {
    paint.glText(text, {x, y}, 10);
}

void drawTelegram(Painter& paint, const Cockpit& cockpit) {
    const SimAutopilotData& data = cockpit.autopilot;
    const auto value = [&](std::string_view label, double number, double y, double x = kColumn) {
        write(paint, join(label, PadFormat(number, "   0.0")), y, x);
    };
    paint.glMagenta();
    value("WPBRG", FixAngle(data.telegramWpbrg), 160);
    value("DETRK", FixAngle(data.fmsDesiredTrack), 150);
    value("WPDIS", data.telegramWpdis, 140);
    value("XTRCK", data.fmsCrossTrack, 130);
    value("HORST", data.telegramHorst, 120);
    value("MAGTR", data.telegramMagtr, 110);
    paint.glBlue();
    value("FMAGV", cockpit.flight.magVar, 120, 255);
    paint.glWhite();
    value("CLTRK", FixAngle(cockpit.flight.trueTrack()), 110, 255);
    value("CMHDG", FixAngle(data.cduMode1 / 10.0), 100);
}

void drawCommands(Painter& paint, const Cockpit& cockpit) {
    paint.glWhite();
    write(paint, "COMM", 80);
    write(paint, "REPOSITION", -20);
    write(paint, cockpit.engines.displayedN1(1) > 18 ? "SHUT DOWN ENGINES" : "START ENGINES", -40);
}

void drawEngine(Painter& paint, const SimEngineData& engines, int engine, double x) {
    const std::string& starting = engines.engineStartText[engine];
    const bool running = engines.displayedN1(engine) > 10;
    paint.glGreen();
    if (!starting.empty()) return write(paint, starting, -50, x);
    if (!running) paint.glRed();
    write(paint, join("ENG", plainText(engine), running ? " ON" : " OFF"), -50, x);
}

void drawClock(Painter& paint, int seconds) {
    const auto part = [](int value) { return formatNumber(value, "00"); };
    paint.glWhite();
    write(paint,
          join(part(seconds / 3600), ".", part(seconds / 60 % 60), ".", part(seconds % 60), " UTC"),
          20);
    write(paint, "  .  .", 23);  // turns the points into colons
}

/// The clock stands among the aircraft's state.
void drawState(Painter& paint, const Cockpit& cockpit, int seconds) {
    const SimSystemsData& systems = cockpit.systems;
    paint.glGreen();
    write(paint, cockpit.flight.onGround() ? "ON GROUND" : "IN AIR", 50);
    if (systems.gearLever == 0) paint.plainColour(Colour::grey(0.2));
    write(paint, systems.gearLever == 0 ? "GEAR UP" : "LANDING GEAR", 40);
    drawClock(paint, seconds);
    paint.glGreen();
    if (systems.flapPosition() > 0) write(paint, "FLAPS OUT", 30);
    paint.glRed();
    if (systems.spoilers() > kSpoilersArmed) write(paint, "SPOILER OUT", 10);
}

void drawVersions(Painter& paint, const Cockpit& cockpit) {
    paint.glWhite();
    write(paint, "ZAR VER" + plainText(cockpit.program.programVersion), -160);
    write(paint, "MCP VER" + plainText(cockpit.link.suiteVersion2 % 1000), -170);
}

void drawKeyReminder(Painter& paint) {
    const auto placed = paint.translated({200, 0}).scaled(1.2);
    paint.glYellow();
    write(paint, "CHEAT SHEET", -80);
    paint.glWhite();
    for (const auto& [text, y] : kKeyReminder) paint.glText(text, {kColumn, y}, 8);
}

}  // namespace

void drawSetUpOverlay(Painter& paint) {
    paint.glWhite();
    paint.glBox({-210, -300}, {650, 310});
    for (const auto& [text, y] : kSetUpKeys) write(paint, text, y, -210);
}

void drawDataOverlay(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    if (!cockpit.settings.arincText || !cockpit.autopilot.telegramActive) return;
    if (cockpit.link.suiteVersion2 == 0) return;

    drawTelegram(paint, cockpit);
    drawCommands(paint, cockpit);
    drawEngine(paint, cockpit.engines, 1, kColumn);
    drawEngine(paint, cockpit.engines, 2, 245);
    paint.glWhite();
    write(paint, "SYNC", -120);
    paint.glAmber();
    if (cockpit.link.suiteVersion2 > kBypassAbove) write(paint, "AP BYPASS ON", -70);
    drawState(paint, cockpit, nearest(scene.sysVars.BytesToValue(kUtcSeconds, 4)));
    drawVersions(paint, cockpit);
    drawKeyReminder(paint);
}

}  // namespace zar
