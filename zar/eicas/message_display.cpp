#include "zar/eicas/message_display.h"

#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/text.h"
#include "zar/data/alert_list.h"
#include "zar/eicas/engine_pages.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kTextSize = 10;
constexpr double kLinePitch = 10;
constexpr double kAdvisoryIndent = 5;

constexpr double kFooterDrop = 110;

/// The engine lights are scaled about the engine display's origin, which lies this far from the
/// alerting block's. So a place below them at scale 1 is moved to stay below them at any scale.
Point belowTheEngineLights(Point atScaleOne, double scale) {
    constexpr Point kEngineOrigin{-70, 60};
    return atScaleOne - kEngineOrigin + kEngineOrigin * (1 / scale);
}

/// The list begins where the style and the page leave room for it. The 767's primary and secondary
/// engine pages have their dials where a 737's list would begin, so there every type's list goes
/// where a 767's does; elsewhere a 737 type keeps its own place.
Point firstLine(Cockpit& cockpit, bool dials737) {
    const int page = cockpit.display.lowerEicasPage;
    if (cockpit.settings.engineGaugesRound && cockpit.aircraft.eicas767) {
        if (page == kPrimaryEnginePage) return {-230, 175};
        if (page == kSecondaryEnginePage) return {-10, -10};
        if (!dials737) return {-10, 175};
    }
    if (dials737) {
        const Point atScaleOne{page == kCompactEnginePage ? 73.0 : -25.0, 103};
        return belowTheEngineLights(atScaleOne, eicasScale(cockpit));
    }
    return {-10, 175};
}

void selectColour(Painter& paint, AlertLevel level) {
    switch (level) {
        case AlertLevel::Warning: return paint.glRed();
        case AlertLevel::Caution:
        case AlertLevel::Advisory: return paint.glAmber();
        case AlertLevel::Memo: return paint.glWhite();
    }
}

}  // namespace

void MessageDisplay(Scene& scene) {
    Cockpit& cockpit = scene.cockpit;
    Painter& paint = scene.paint;
    const bool dials737 =
        cockpit.settings.engineGaugesRound && contains(cockpit.aircraft.acType, "73");
    const AlertPage page =
        showAlertPage(cockpit.alerts, scene.clock.now(),
                      dials737 ? AlertListStyle::FirstNine : AlertListStyle::Paged);
    // Switched off, the list is still kept and paged, so that the keys and the master lights
    // work on it as ever; only the display has nothing of it.
    if (cockpit.settings.noMessages) return;

    const auto placed = paint.translated(firstLine(cockpit, dials737));
    double y = 0;
    for (const MessageEntry* entry : page.lines()) {
        const double indent = entry->level == AlertLevel::Advisory ? kAdvisoryIndent : 0;
        selectColour(paint, entry->level);
        paint.glText(entry->text, {indent, y}, kTextSize);
        y -= kLinePitch;
    }

    paint.glWhite();
    if (page.recallShown) paint.glText("RECALL", {0, -kFooterDrop}, kTextSize);
    if (page.pageLabel != 0)
        paint.glText("PG" + numberText(page.pageLabel), {50, -kFooterDrop}, kTextSize);
}

}  // namespace zar
