// The electrical pages of both styles.

#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/data/system_variables.h"
#include "zar/eicas/synoptic/pages.h"
#include "zar/state/cockpit.h"

namespace zar::synoptic {
namespace {

bool genOnline(Scene& scene, int generator) {
    return !unitOn(scene, "gen", generator, "fault") && unitValue(scene, "gen", generator) == 1;
}

bool tieSwitchedOff(Scene& scene, int tie) { return unitOn(scene, "BusTieOff", tie); }

// The twin

using Tie = TwinBuses::Tie;

constexpr double kTwinAxis = -13.5;
constexpr double kDriveN1 = 10;
constexpr Point kTieFeeder[] = {{-137, 3}, {-137, 72}, {-118, 72}};
constexpr Point kTieContacts[] = {{-114.5, 72}, {-98, 72}};

constexpr Caption kTwinCaptions[] = {
    {"L BUS TIE", {-126, 56}},
    {"R BUS TIE", {60, 56}},
    {"APU", {0, 95}},
    {"GEN", {0, 85}},
    {"EXT PWR", {-70, 12}},
    {"EXT PWR", {14, 12}},
    {"SEC", {-61, 22}},
    {"PRI", {23, 21}},
    {"BACKUP", {-26, -125}},
    {"GEN", {-20, -134}},
    {"L", {-57, -135}},
    {"R", {27, -135}},
    {"APU BATTERY", {68, -151}},
    {"MAIN BATTERY", {-139, -152}},
    {"VOLTS", {-149, -165}},
    {"VOLTS", {58, -165}},
    {"AMPS", {-149, -175}},
    {"AMPS", {58, -175}},
};

/// After the drive warnings, so that the page ends in blue.
constexpr Caption kTwinDriveCaptions[] = {
    {"L DRIVE", {-165, -135}}, {"R DRIVE", {109, -136}}, {"L GEN", {-135, -86}},
    {"R GEN", {86, -86}},      {"CTRL", {-133, -96}},    {"CTRL", {90, -96}},
};

bool driveTurns(const Cockpit& cockpit, int side) {
    return cockpit.engines.displayedN1(side) > kDriveN1;
}

bool apuRuns(const Cockpit& cockpit) { return cockpit.systems.apuEgt > 200; }

/// Without the systems program there are no switches, and all count as on.
TwinBuses::Sources twinSources(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    const bool switched = cockpit.link.systemsPresent != 0;

    TwinBuses::Sources sources;
    sources.apuGenerator = apuRuns(cockpit) && (!switched || scene.sysVars.isOn("apubus1"));
    for (const int side : {1, 2}) {
        sources.generator[side] =
            driveTurns(cockpit, side) && (!switched || genOnline(scene, side));
        sources.tieSwitchOn[side] = !switched || !tieSwitchedOff(scene, side);
    }
    return sources;
}

void drawTwinBusNames(Painter& paint, const TwinBuses& buses) {
    selectGreenOrWhite(paint, buses.mainBusPowered[1]);
    paint.glTextCenter("L MAIN", {-137, -5}, 11);
    paint.glText("L XFR", {-69, -61}, 11);
    selectGreenOrWhite(paint, buses.mainBusPowered[2]);
    paint.glTextCenter("R MAIN", {110, -5}, 11);
    paint.glText("R XFR", {17, -61}, 11);
    paint.glWhite();
    drawCaptions(paint, 11, {{"L UTIL", {-128, -30}}, {"R UTIL", {74, -30}}});

    paint.glAmber();
    if (buses.busTieState[1] == Tie::Isolated) paint.glTextCenter("ISLN", {-107, 84}, 10);
    if (buses.busTieState[2] == Tie::Isolated) paint.glTextCenter("ISLN", {78, 84}, 10);
}

/// A closed tie's feeder is drawn green over its white, which shows at its smoothed edges.
void drawTwinTie(Painter& paint, Tie tie) {
    paint.glWhite();
    paint.strip(kTieFeeder);
    selectGreenOrWhite(paint, tie == Tie::Closed);
    paint.glLine({-95, 72}, {-13, 72});

    if (tie == Tie::Closed) {
        for (const Point contact : kTieContacts) paint.glCircleFill(contact, 3);
        paint.glLine({-115, 72}, {-96, 72});
        return paint.strip(kTieFeeder);
    }
    selectWhiteOrAmber(paint, tie == Tie::Open);
    paint.Mygllinewidth(2);
    for (const Point contact : kTieContacts) paint.glCircle(contact, 3);
    paint.Mygllinewidth(3);
    paint.lines({{-106, 74}, {-106, 79}, {-106, 71}, {-106, 68}, {-115, 79}, {-97, 79}});
}

void drawTwinSide(Painter& paint, const TwinBuses& buses, int side, bool generator, bool drive) {
    paint.Mygllinewidth(3);
    selectGreenOrWhite(paint, buses.mainBusPowered[side]);
    paint.glRectRound({-166, 3}, {-108, -12}, 7.5);
    paint.strip({{-108, -5}, {-54, -5}, {-54, -50}});
    paint.glRectRound({-84, -50}, {-26, -64}, 7.5);
    drawTwinTie(paint, buses.busTieState[side]);

    // The utility feed and the backup generator
    paint.glWhite();
    paint.strip({{-143, -12}, {-143, -27}, {-133, -27}});
    paint.lines({{-41, -64}, {-41, -93}, {-55, -94}, {-14, -94}, {-55, -102}, {-55, -94}});
    paint.glBox({-67, -102}, {-43, -125});

    selectGreenOrWhite(paint, generator);
    paint.glLine({-151, generator ? -96 : -74}, {-151, -12});
    selectGreenOrWhite(paint, drive);
    drawBoxes(paint, {{{-161, -73}, {-141, -96}}, {{-163, -103}, {-139, -125}}});
}

/// The stub below the generator is drawn twice, unless the generator runs off line: smoothed, it
/// is bolder, and on line its green lies over the light green.
void drawApuGenerator(Painter& paint, bool runs, bool onLine) {
    constexpr Point kStub[] = {{-13, 81}, {-13, 72}};
    selectGreenOrWhite(paint, runs);
    paint.glBox({-23, 106}, {-3, 81});
    if (!runs) paint.lines(kStub);
    if (onLine) {
        paint.glLightGreen();
        paint.lines({{-13, 106}, {-13, 81}, kStub[0], kStub[1]});
    }
    selectGreenOrWhite(paint, onLine);
    paint.lines(kStub);
}

void drawExternalPower(Scene& scene, std::string_view connected, Points feed, const Box& box) {
    selectGreenOrWhite(scene.paint, scene.sysVars.isOn(connected));
    scene.paint.strip(feed);
    if (scene.sysVars.isOn("extpwravail")) scene.paint.glGreen();
    scene.paint.glBox(box.corner, box.opposite);
}

// Four engines

constexpr double kBusY = 58;
constexpr PerEngine<double> kColumnShift{{0, 73, 189, 262}};
/// The ends of the segments of the synchronous bus.
constexpr Numbered<std::array<double, 2>, 6> kSegments{
    {{{-141, -121}, {-121, -90}, {-90, -69}, {48, 68}, {68, 99}, {99, 122}}}};

SynchronousBus readSynchronousBus(Scene& scene) {
    const auto selected = [&](std::string_view name) {
        return hasAny(nearest(scene.sysVars.GetSysVar(name)), 1);
    };
    SynchronousBus bus{.apuSelected = {{selected("apubus1"), selected("apubus2")}},
                       .externalSelected = {{selected("extpwron"), selected("extpwron2")}},
                       .ssbClosed = scene.sysVars.isOn("SSBus")};
    for (int engine = 1; engine <= kMaxEngines; ++engine) {
        bus.genOnline[engine] = genOnline(scene, engine);
        bus.busTieClosed[engine] = unitOn(scene, "bustie", engine);
    }
    return bus;
}

void drawSplitBreaker(Painter& paint, bool closed) {
    const double lift = closed ? 0 : 13;
    paint.glWhite();
    paint.ThinLine();
    for (const int x : {-24, 4}) paint.glCircle({x, kBusY}, 4);
    paint.glBox({-21, 61 + lift}, {0, 55 + lift});
}

void drawBusPower(Painter& paint, const SynchronousBus& bus) {
    selectFlow(paint);
    if (bus.ssbLive()) paint.glLine({-70, kBusY}, {48, kBusY});
    if (bus.externalTied(1)) paint.glLine({-121, 85}, {-121, kBusY});
    if (bus.apuTied(1)) paint.glLine({-90, 85}, {-90, kBusY});
    if (bus.apuTied(2)) paint.glLine({69, 85}, {69, kBusY});
    if (bus.externalTied(2)) paint.glLine({100, 85}, {100, 59});

    const auto live = bus.liveSegments();
    for (int segment = 1; segment <= 6; ++segment) {
        const auto [from, to] = kSegments[segment];
        if (live[segment]) paint.glLine({from, kBusY}, {to, kBusY});
    }
}

void drawBusChannel(Painter& paint) {
    paint.glWhite();
    paint.ThinLine();
    drawBothHalves(paint, -10.25, [&] {
        drawStrips(paint, {{{-144, 39}, {-144, 60}, {-123, 60}, {-123, 85}},
                           {{-118, 85}, {-118, 60}, {-92, 60}, {-92, 85}},
                           {{-87, 85}, {-87, 60}, {-27, 60}},
                           {{-27, 55}, {-66, 55}, {-66, 39}},
                           {{-138, 39}, {-138, 55}, {-72, 55}, {-72, 39}}});
    });
}

/// Leaves the thin width and green selected, for the outline round the breaker.
void drawPowerDown(Painter& paint, double fromY, double toY) {
    selectFlow(paint);
    paint.glLine({-141, fromY}, {-141, toY});
    paint.ThinLine();
}

void drawTieBreaker(Painter& paint, bool switchedOff, bool busPowered) {
    paint.ThinLine();
    selectWhiteOrAmber(paint, !switchedOff);
    if (!switchedOff) {
        paint.glBox({-144, 39}, {-138, 13});
        if (busPowered) drawPowerDown(paint, kBusY, -39);
    }
    paint.glBox({-154, 39}, {-129, 13});
}

/// Off line, the outline follows the caption, and so do the drive box, the walls and the first feed
/// below it: all take the width that the caption leaves.
void drawGeneratorBreaker(Painter& paint, bool online) {
    paint.ThinLine();
    selectWhiteOrAmber(paint, online);
    if (online) {
        paint.glBox({-144, -83}, {-138, -109});
        drawPowerDown(paint, -107, -53);
    } else {
        paint.glTextCenter("OFF", {-142, -96}, 11);
    }
    paint.glBox({-154, -83}, {-128, -109});
}

void drawDriveBox(Painter& paint, bool running) {
    selectWhiteOrAmber(paint, running);
    paint.glBox({-157, -120}, {-126, -151});
}

/// They branch off towards the middle of the page.
void drawCabinFeeds(Painter& paint, int side, bool live) {
    selectGreenOrAmber(paint, live);
    const bool left = side == 1;
    paint.strip(left ? Points{{{-128, -20}, {-136, -20}, {-136, -39}}}
                     : Points{{{-154, -20}, {-147, -20}, {-147, -39}}});
    paint.ThinLine();
    paint.strip(left ? Points{{{-128, -30}, {-133, -30}, {-133, -39}}}
                     : Points{{{-154, -30}, {-150, -30}, {-150, -39}}});
    drawCaptions(paint, 12,
                 {{"UTILITY", {left ? -124 : -193, -23}}, {"GALLEY", {left ? -124 : -188, -33}}});
}

void drawColumn(Scene& scene, const SynchronousBus& bus, int engine) {
    Painter& paint = scene.paint;
    const auto placed = paint.translated({kColumnShift[engine], 0});
    const int side = SynchronousBus::sideOf(engine);
    const bool running = engineRunning(scene.cockpit, engine);
    const bool tied = bus.poweredThroughTie(engine);

    const bool isolated = tieSwitchedOff(scene, engine);
    drawTieBreaker(paint, isolated, bus.sidePowered(1) || bus.sidePowered(2));
    drawGeneratorBreaker(paint, bus.genOnline[engine]);
    drawDriveBox(paint, running);

    paint.glWhite();
    for (const int x : {-144, -138}) paint.lines({{x, -83}, {x, -52}, {x, -39}, {x, 13}});
    drawCabinFeeds(paint, side, tied && scene.sysVars.isOn(side == 1 ? "UtilityL" : "UtilityR"));

    const std::string number = std::to_string(engine);
    selectGreenOrAmber(paint, tied || (bus.genOnline[engine] && running));
    paint.ThinLine();
    paint.glRectRound({-161, -39}, {-122, -52}, 5);
    paint.glTextCenter("BUS " + number, {-141, -46}, 12);

    paint.glAmber();
    if (isolated) paint.glTextCenter("ISLN", {-142, 27}, 11);
    if (!running) {
        drawCentredCaptions(
            paint, 11, {{"DRIVE", {-142, -126}}, {"TEMP", {-142, -136}}, {"PRESS", {-142, -146}}});
    }
    paint.glBlue();
    paint.glTextCenter(number, {-141, -163}, 12);
}

}  // namespace

void drawTwinElectrics(Scene& scene, TwinBuses& buses) {
    Painter& paint = scene.paint;
    const Cockpit& cockpit = scene.cockpit;
    const TwinBuses::Sources sources = twinSources(scene);
    buses.update(sources);

    drawTwinBusNames(paint, buses);
    drawTwinSide(paint, buses, 1, sources.generator[1], driveTurns(cockpit, 1));
    {
        const auto mirrored = mirroredAbout(paint, kTwinAxis);
        drawTwinSide(paint, buses, 2, sources.generator[2], driveTurns(cockpit, 2));
    }
    drawApuGenerator(paint, apuRuns(cockpit), sources.apuGenerator);
    drawExternalPower(scene, "extpwron2", {{-13, 72}, {-13, 40}, {-43, 40}},
                      {{-67, 49}, {-44, 32}});
    drawExternalPower(scene, "extpwron1", {{96, 3}, {96, 40}, {41, 40}}, {{17, 48}, {40, 31}});

    paint.glBlue();
    drawCaptions(paint, 10, kTwinCaptions);
    paint.glWhite();
    for (const int x : {-119, 88}) drawCaptions(paint, 12, {{"28", {x, -165}}, {"12", {x, -175}}});
    paint.glAmber();
    if (cockpit.engines.displayedN1(1) < kDriveN1) paint.glText("DRIVE", {-131, -115}, 10);
    if (cockpit.engines.displayedN1(2) < kDriveN1) paint.glText("DRIVE", {83, -115}, 10);
    paint.glBlue();
    drawCaptions(paint, 10, kTwinDriveCaptions);
}

void drawQuadElectrics(Scene& scene) {
    Painter& paint = scene.paint;
    const SynchronousBus bus = readSynchronousBus(scene);

    drawSplitBreaker(paint, bus.ssbClosed);
    drawBusPower(paint, bus);
    drawBusChannel(paint);
    for (int engine = 1; engine <= kMaxEngines; ++engine) drawColumn(scene, bus, engine);

    paint.glLightBlue();
    drawCaptions(paint, 12,
                 {{"BUS TIE", {-29, 23}},
                  {"GEN CONT", {-32, -99}},
                  {"DRIVE", {-24, -138}},
                  {"SSB", {-18, 43}},
                  {"EXT 1", {-133, 91}},
                  {"APU 1", {-102, 91}},
                  {"APU 2", {56, 91}},
                  {"EXT 2", {87, 91}}});
}

}  // namespace zar::synoptic
