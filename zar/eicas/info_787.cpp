#include "zar/eicas/info_787.h"

#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/text.h"
#include "zar/state/numbered.h"

namespace zar {
namespace {

constexpr Rect kPanel = Rect::between({-400, 100}, {-133, 240});
constexpr double kLeft = -390;

constexpr Numbered<std::string_view, 12> kMonthNames{
    {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"}};

struct PanelField {
    std::string_view label;
    std::string_view value;
    double y;
    double valueSize = 16;
};

constexpr PanelField kFields[] = {
    {"FLT", "787FLTBOE1", 220, 20}, {"MIC", "118.000", 200}, {"XPDR", "4047", 180},
    {"SELCAL", "BOE1", 160},        {"TAIL", "ZZ-787", 140},
};

std::string twoDigits(int number) { return formatNumber(number % 100, "00"); }

}  // namespace

std::string MakeTime(const DateTime& time) {
    return join(twoDigits(time.hour), ":", twoDigits(time.minute), ":", twoDigits(time.second));
}

std::string MakeDate(const DateTime& time) {
    return join(twoDigits(time.day), " ", kMonthNames[time.month], " ", twoDigits(time.year));
}

void Info787(Scene& scene, Point origin) {
    Painter& paint = scene.paint;
    const auto placed = paint.translated(origin);
    paint.stackColon();

    paint.Mygllinewidth(4);
    paint.glDarkGrey();
    paint.fillRect(kPanel);
    paint.glLightGrey();
    paint.glBoxWH(kPanel);
    paint.glLine({kPanel.left, 130}, {kPanel.right(), 130});

    paint.glLightBlue();
    for (const PanelField& field : kFields) paint.glText(field.label, {kLeft, field.y}, 13);
    paint.glText("  UTC TIME         DATE       ELAPSED TIME", {kLeft, 118}, 12);

    // The heading and the zone letter say the clock is universal time.
    const DateTime now = scene.clock.utcTime();
    paint.glWhite();
    for (const PanelField& field : kFields)
        paint.glText(field.value, {-320, field.y}, field.valueSize);
    paint.glText(join(MakeTime(now), "   ", MakeDate(now), "    00:00"), {kLeft, 105}, 16);
    paint.glText("Z", {-329, 105}, 12);
}

}  // namespace zar
