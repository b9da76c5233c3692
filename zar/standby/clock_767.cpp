#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/draw/overlays.h"
#include "zar/standby/panel_767.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

std::string timeText(const Cockpit& cockpit) {
    const int minutes = 60 * cockpit.flight.utcHours() + cockpit.flight.utcMinutes();
    return minutes == 0 && cockpit.link.connected ? "0000" : ZuluMake4(60.0 * minutes);
}

/// The chronometer's seconds while it is in use, else those of the time of day.
double handSeconds(const Cockpit& cockpit, const Stamp& minuteStart, double now) {
    const Chronometer& chronometer = cockpit.display.trimKeyValue;
    if (cockpit.link.simState != 0) return 0;
    if (!chronometer.isReset()) return chronometer.elapsed(now);
    return minuteStart.isSet() ? minuteStart.age(now) : 0;
}

void drawHand(Painter& paint, double seconds) {
    constexpr Point kShape[] = {{-2, 0}, {2, 0}, {2, 83}, {0, 95}, {-2, 83}};
    const auto turned = paint.rotated(-360 * fraction(seconds / 60));
    paint.polygon(kShape);
    paint.myglColor5f(Colour::grey(0.3));
    paint.loop(kShape);
    paint.glCircleFill({}, 3);
}

}  // namespace

std::string elapsedText(double seconds) {
    const int count = floorToInt(seconds < 3600 ? seconds : seconds / 60);
    return join(formatNumber(count / 60, "00"), ".", formatNumber(count % 60, "00"));
}

void crt767Chrono(Scene& scene, ClockMemory& memory, const Mount& mount) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    if (cockpit.settings.customerLayout) return;
    const double now = scene.clock.now();
    const int timeWord = cockpit.flight.simTimeWord;
    if (std::exchange(memory.clockLastTimeWord, timeWord) != timeWord) {
        memory.clockMinuteStart.set(now);
    }

    // The layout editor takes an x of exactly 0 for an element that was never drawn.
    const bool alone = cockpit.settings.showChrono;
    recordCentre(cockpit, alone ? elChronometer : elChrono767,
                 mount.centre + Point{alone ? 0.00001 : 0.0, 0});

    const auto placed = mounted(paint, mount);
    if (!alone) drawBezel(scene, 1, {}, 3.55);
    paint.glWhite();
    paint.call(List::ClockFace);
    paint.glWhite();
    paint.glTextCenter(timeText(cockpit), {-2, 44}, 35);
    paint.glTextCenter(elapsedText(cockpit.display.trimKeyValue.elapsed(now)), {-2, -46}, 32);
    drawHand(paint, handSeconds(cockpit, memory.clockMinuteStart, now));
    EffectInstrRound76(scene, {}, 2.8);
    drawSelectionRing(scene, elChronometer, 100, RingStyle::Green);
    drawSelectionRing(scene, elChrono767, 100, RingStyle::Green);
}

}  // namespace zar
