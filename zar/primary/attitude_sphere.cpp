#include "zar/primary/attitude_sphere.h"

#include <algorithm>
#include <vector>

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/smoothing.h"
#include "zar/draw/painter.h"
#include "zar/draw/scene.h"
#include "zar/primary/receiver.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr Colour kCaseGrey = Colour::grey(0.3);
constexpr Colour kDarkGrey = Colour::grey(0.2);
constexpr Colour kBarYellow{0.7, 0.7, 0};

constexpr double kToppledPitch = -15;
constexpr double kToppledBank = -35;
constexpr double kBallScale = 1.4;
constexpr double kBarsParked = -219;  // far outside the case

void selectCustomOr(Painter& paint, int customRGB, const Colour& preset) {
    customRGB != 0 ? paint.plainColour(Colour::packed(customRGB)) : paint.myglColor5f(preset);
}

void selectSky(Painter& paint, const Settings& settings) {
    selectCustomOr(paint, settings.stdbySkyRGB, {0, 0.7, 0.9});
}

void selectGround(Painter& paint, const Settings& settings) {
    selectCustomOr(paint, settings.stdbyHorRGB, kCaseGrey);
}

// The ball

/// A line of equal pitch as the eye sees it: the lower half of an ellipse, which is flat where the
/// line passes through the centre.
struct Parallel {
    double degreesBelowCentre;

    double flatness() const { return degreesBelowCentre * 2.3 / 90; }

    /// `along` is in degrees round the ball, from the middle of the line to the right.
    Point at(double along) const { return {100 * MySin(along), -100 * flatness() * MyCos(along)}; }

    /// A length in degrees round the ball, as short as it looks from the front.
    double foreshortened(double degrees) const { return degrees * MyCos(degreesBelowCentre); }

    /// Its points from `-reach` to `reach`, without those `highest` or more off the centre line.
    std::vector<Point> points(double reach, double step, double highest = 100) const {
        std::vector<Point> kept;
        const int steps = reach >= 0 ? floorToInt(2 * reach / step) : -1;
        for (int n = 0; n <= steps; ++n) {
            const Point point = at(-reach + n * step);
            if (std::abs(point.y) < highest) kept.push_back(point);
        }
        return kept;
    }
};

void fillFan(Painter& paint, Point hub, std::vector<Point> rim) {
    rim.insert(rim.begin(), hub);
    paint.polygon(rim);
}

std::vector<Point> arcPoints(double radius, int from, int to, int step) {
    std::vector<Point> points;
    for (int angle = from; angle <= to; angle += step)
        points.push_back(compassPoint(radius, angle));
    return points;
}

void drawHemispheres(Painter& paint, const Settings& settings, double pitch) {
    selectSky(paint, settings);
    fillFan(paint, {}, arcPoints(70, -90, 90, 10));
    selectGround(paint, settings);
    fillFan(paint, {}, arcPoints(70, 90, 270, 10));
    if (pitch >= 0) selectSky(paint, settings);
    fillFan(paint, {}, Parallel{pitch}.points(90, 10, 90));
}

void drawPitchLabels(Painter& paint, const Parallel& line, double mark) {
    const double reach = line.foreshortened(24);
    if (std::abs(line.at(reach).y) >= 90) return;
    const double size = 16 - std::abs(6 * line.flatness());
    for (const double along : {-reach, reach}) {
        paint.glTextTilted(plainText(std::abs(mark)), line.at(along) - Point{0, 0.2}, size,
                           line.degreesBelowCentre / 3);
    }
}

void drawLadder(Painter& paint, double pitch) {
    paint.glWhite();
    paint.Mygllinewidth(1.5);
    for (int step = -3; step <= 3; ++step) {
        const double mark = 10.0 * nearest(pitch / 10) + 10 * step;
        const Parallel line{pitch - mark};
        paint.strip(mark == 0 ? line.points(90, 10) : line.points(line.foreshortened(18), 1));
        if (mark != 0) drawPitchLabels(paint, line, mark);
    }
    for (int mark = -45; mark <= 45; mark += 10) {
        const Parallel line{pitch - mark};
        paint.strip(line.points(line.foreshortened(5), 1));
    }
}

/// Darkest at the lower right, as if the light came from the upper left.
void drawShadow(Painter& paint) {
    const auto rim = [](int angle) -> ShadedPoint {
        return {compassPoint(72, angle), {0, 0, 0, std::max(0.0, (MySin(angle - 45) + 0.7) / 2)}};
    };
    for (int angle = 0; angle < 360; angle += 10) {
        paint.shadedPolygon({rim(angle), rim(angle + 10), {{-21.6, 21.6}, {0, 0, 0, 0}}});
    }
}

void drawBall(Painter& paint, const Settings& settings, const SphereMemory& memory) {
    {
        // The case turns with the ball, as the bezel does.
        const auto banked = paint.rotated(memory.sphereBank);
        paint.glDefaultColor();
        paint.glCircleFill({}, 115);
        paint.myglColor5f(kCaseGrey);
        paint.glCircle({}, 115);
        paint.glCircleFill({}, 102);

        const auto enlarged = paint.scaled(kBallScale);
        drawHemispheres(paint, settings, memory.spherePitch);
        drawLadder(paint, memory.spherePitch);
    }
    const auto enlarged = paint.scaled(kBallScale);
    const auto translucent = paint.blended();
    paint.cached(List::SphereShadow, [&] { drawShadow(paint); });
}

// In front of the ball

void drawBankPointer(Painter& paint, const Settings& settings, double bank) {
    const auto banked = paint.rotated(bank);
    paint.cached(List::SphereBankPointer, [&] {
        selectSky(paint, settings);
        paint.outlinedPolygon({{0, 100}, {-35, 96}, {0, 87}, {35, 96}});
        paint.glWhite();
        paint.glTriangle({0, 100}, {-7, 90}, {7, 90});
    });
}

void drawAircraftSymbol(Painter& paint) {
    paint.myglColor5f(kDarkGrey);
    paint.Mygllinewidth(1.5);
    paint.strip({{-20, 0}, {-10, -10}, {0, 0}, {10, -10}, {20, 0}, {50, 0}, {50, -20}, {90, -45}});
    paint.myglColor5f({1, 0.5, 0});
    paint.Mygllinewidth(2.5);
    paint.loop({{-15, -1}, {-60, -1}, {-60, 1}, {-15, 1}});
    paint.loop({{15, -1}, {60, -1}, {60, 1}, {20, 1}});
}

/// A red vane that swings in from the rim.
struct Flag {
    std::string_view text;
    double scale;
    Point pivot;
    double turn;
    double side = 0;  ///< Degrees round the instrument; from the far side its text is turned over.
};
constexpr Flag kGlideslopeFlag{"G/S", 1.45, {-70, 0}, -74};
constexpr Flag kLocaliserFlag{"LOC", 1.4, {30, -60}, 44};
constexpr Flag kGyroFlag{"GYRO", 1.5, {30, -60}, 42, -184};

void drawFlag(Painter& paint, const Flag& flag) {
    const auto placed =
        paint.rotated(flag.side).scaled(flag.scale).translated(flag.pivot).rotated(flag.turn);
    paint.myglColor5f({0.7, 0, 0});
    paint.polygon({{-15, 32}, {-43, 32}, {-48, 48}, {-15, 48}});

    const auto onVane = paint.translated({-31, 40}).rotated(flag.side != 0 ? 180 : 0);
    paint.myglColor5f(kDarkGrey);
    paint.glTextCenter(flag.text, {}, 14);
}

/// A bar with the arm that carries it.
void drawBar(Painter& paint, Point shift, Point armStart, Point armEnd, Point corner) {
    const auto placed = paint.translated(shift);
    paint.myglColor5f(kCaseGrey);
    paint.glLine(armStart, armEnd);
    paint.myglColor5f(kBarYellow);
    paint.fillRect(corner, -corner);
}

void drawDeviations(Painter& paint, const SimNavData& nav, SphereMemory& memory) {
    if (nav.glideslopeFailed() || nav.localiserFailed()) {
        memory.sphereGsOffset = memory.sphereLocOffset = kBarsParked;
        drawFlag(paint, kGlideslopeFlag);
        drawFlag(paint, kLocaliserFlag);
        return;
    }
    if (!nav.nav1().hasSignal() || nav.nav1().isVor()) return;

    const int word = nav.nav1Deviation;
    paint.ScissorSet(Rect::around({}, 200, 200));
    memory.sphereGsOffset = eased(memory.sphereGsOffset, glideslopeNeedle(word) / -3.0, 10);
    // The localiser bar moves only after it is drawn, so it trails the glideslope bar by a frame.
    drawBar(paint, {-memory.sphereLocOffset, 0}, {-52, -105}, {-2, -55}, {2, 65});
    memory.sphereLocOffset = eased(memory.sphereLocOffset, localiserNeedle(word) / -3.0, 10);
    drawBar(paint, {0, memory.sphereGsOffset}, {-105, 52}, {-55, 2}, {65, 2});
    paint.scissorreset();
}

// The case

void fillRingSector(Painter& paint, double inner, double outer, double from, double to) {
    paint.glQuad(compassPoint(inner, from), compassPoint(outer, from), compassPoint(outer, to),
                 compassPoint(inner, to));
}

void drawBezel(Painter& paint, double outerRadius) {
    paint.glDefaultColor();
    // The pieces overlap, so that no seam shows.
    for (int angle = 0; angle < 360; angle += 5) {
        fillRingSector(paint, 100, outerRadius, angle, angle + 6);
    }
}

void drawBankScale(Painter& paint) {
    paint.glWhite();
    paint.Mygllinewidth(1);
    for (int bank = -50; bank <= 50; bank += 10) {
        const double outer = bank % 30 == 0 || bank % 50 == 0 ? 114 : 107;
        fillRingSector(paint, 104, outer, bank - 0.5, bank + 0.5);
        paint.glArcLine({}, 104, bank, outer - 104);
    }
}

void drawCaseMask(Painter& paint) {
    paint.glDefaultColor();
    for (int angle = 0; angle < 360; angle += 90) {
        const auto turned = paint.rotated(angle);
        fillFan(paint, {116, 116}, arcPoints(116, 0, 90, 5));
    }
    paint.myglColor5f(kCaseGrey);
    paint.glCircle({}, 123);
}

void drawCase(Painter& paint, bool steamGauges, double bank) {
    {
        const auto banked = paint.rotated(bank);
        paint.cached(steamGauges ? List::SphereNarrowBezel : List::SphereWideBezel,
                     [&] { drawBezel(paint, steamGauges ? 113 : 123); });
    }
    paint.cached(List::SphereBankScale, [&] { drawBankScale(paint); });
    if (!steamGauges) paint.cached(List::SphereCaseMask, [&] { drawCaseMask(paint); });
}

}  // namespace

void CoolHorizon(Scene& scene, SphereMemory& memory) {
    const Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const bool toppled = cockpit.handover.standbyGyroOff;
    memory.spherePitch =
        eased(memory.spherePitch, toppled ? kToppledPitch : cockpit.flight.pitch, 25);
    memory.sphereBank = eased(memory.sphereBank, toppled ? kToppledBank : cockpit.flight.bank, 25);

    const bool steamGauges = cockpit.aircraft.steamGauges;
    const auto clipFrame = paint.clipFrame();
    const auto sized = paint.scaled(steamGauges ? 1.05 : 0.9);
    drawBall(paint, cockpit.settings, memory);
    paint.scissorreset();

    drawBankPointer(paint, cockpit.settings, memory.sphereBank);
    paint.cached(List::SphereAircraftSymbol, [&] { drawAircraftSymbol(paint); });
    drawDeviations(paint, cockpit.nav, memory);
    if (toppled) drawFlag(paint, kGyroFlag);
    drawCase(paint, steamGauges, memory.sphereBank);
}

}  // namespace zar
