#include "zar/standby/attitude_ball.h"

#include <algorithm>

#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/primary/pitch_scale.h"
#include "zar/state/cockpit.h"

namespace zar {

void drawBall(Painter& paint, const SimFlightData& flight, Several<List> lists, double drop) {
    {
        const Point horizon{0, pitchHeight(0, flight.pitch) - drop};
        const auto moved = paint.rotated(flight.bank).translated(horizon);
        for (const List list : lists) paint.call(list);
    }
    if (flight.pitch <= -10) return;
    if (flight.bank < 15) paint.call(List::SkyCornersLeftBank);
    if (flight.bank > -15) paint.call(List::SkyCornersRightBank);
}

void drawBankPointer(Painter& paint, double bank, double scale) {
    constexpr double kSteepBank = 30;
    const auto turned = paint.rotated(bank).scaled(scale);
    std::abs(bank) > kSteepBank ? paint.glRed() : paint.glWhite();
    paint.call(List::BankPointer);
    paint.glWhite();
}

void drawAttitudeFlag(Painter& paint) {
    paint.call(List::BankScale);
    paint.glAmber();
    paint.Mygllinewidth(2);
    paint.glBox({-16, 50}, {17, 31});
    paint.glText("ATT", {-12, 35}, 18);
}

double risingRunwayTop(const SimFlightData& flight) {
    return pitchHeight(0, flight.pitch) - std::min(flight.radioAlt, 200.0) / 5;
}

void drawRisingRunway(Painter& paint, Point farEnd) {
    const auto placed = paint.translated(farEnd);
    paint.loop({{-30, 0}, {30, 0}, {40, -20}, {-40, -20}});
}

bool localiserPointerShown(const Cockpit& cockpit) {
    constexpr int kIdleNeedleWord = 8;
    return cockpit.nav.nav1().hasSignal() && cockpit.nav.nav1Deviation != kIdleNeedleWord;
}

void drawFreezeBanner(Scene& scene, double size) {
    if (scene.cockpit.settings.hideFreeze || !scene.clock.inFirstHalfSecond()) return;
    const auto show = [&](std::string_view text, double y) {
        scene.paint.glDimmedYellow();
        scene.paint.glTextCenter(text, {0, y}, size, TextEdge::Outlined);
    };
    const SimLinkState& link = scene.cockpit.link;
    if (link.paused()) return show("FREEZE", -31);
    if (link.flightFrozen()) return show("FLIGHT FREEZE", -30);
    if (link.slewing()) show("SLEW", -30);
}

void drawClassicMinimums(Scene& scene, Point kindStart, double valueX, int feet) {
    const DisplayState& display = scene.cockpit.display;
    const SimFlightData& flight = scene.cockpit.flight;
    if (display.minimums == 0) return;

    scene.paint.glGreen();
    if (flight.radioAlt <= display.minimums && flight.ias > 80) {
        // The classic panels' amber, which does not dim.
        scene.clock.inFirstHalfSecond() ? scene.paint.glDefaultColor() : scene.paint.glAmber();
    }
    scene.paint.glText(display.baroMinimumsSelected() ? "MDA" : "RADIO", kindStart, 14);
    scene.paint.glText(numberText(feet), {valueX, kindStart.y}, 18);
}

}  // namespace zar
