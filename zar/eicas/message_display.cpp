#include "zar/eicas/message_display.h"

#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/text.h"
#include "zar/data/alert_list.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kTextSize = 10;
constexpr double kLinePitch = 10;
constexpr double kAdvisoryIndent = 5;

constexpr Point kFirstLine{-10, 175};
/// Beside the 737's dials the engine lights take the top of that place.
constexpr Point kFirstLineBelowLights{-25, 103};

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

    Point start = dials737 ? kFirstLineBelowLights : kFirstLine;
    for (const MessageEntry* entry : page.lines()) {
        const double indent = entry->level == AlertLevel::Advisory ? kAdvisoryIndent : 0;
        selectColour(paint, entry->level);
        paint.glText(entry->text, start + Point{indent, 0}, kTextSize);
        start.y -= kLinePitch;
    }

    paint.glWhite();
    if (page.recallShown) paint.glText("RECALL", {-10, 65}, kTextSize);
    if (page.pageLabel != 0) paint.glText("PG" + numberText(page.pageLabel), {40, 65}, kTextSize);
}

}  // namespace zar
