#include "zar/panels/element_list.h"

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/panels/menu.h"
#include "zar/panels/pointer.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr std::string_view kClassicPanel[] = {
    "11 - 767 Panel", "12 - 767 Horizon", "13 - 767 Airspeed", "14 - 767 Altimeter",
    "15 - 767 RMI",   "16 - 767 ND",      "17 - 767 VSI",      "19 - 767 Chrono"};
constexpr std::string_view kEicasAndStandby[] = {"3  - EICAS", "31 - Standby Horizon",
                                                 "32 - Standby Altimeter", "33 - Standby Airspeed"};
constexpr std::string_view kSixDisplays[] = {"61 - ZAR1",   "62 - ND1", "63 - EICAS1",
                                             "64 - EICAS2", "65 - ND2", "66 - ZAR2"};

constexpr double kDistance = 350;
constexpr double kWidth = 150;
constexpr double kRowHeight = 16;
constexpr double kMargin = 10;

/// The upper left corner of the first row.
Point originOf(const Scene& scene) {
    return underPixel(scene, {0, 0}, kDistance) + Point{kMargin, -kMargin};
}

/// Counted from 0; -1 beside the list.
int rowUnderPointer(const Scene& scene) {
    const Point pointer = underPointer(scene, originOf(scene), kDistance);
    return within(pointer.x, 0, kWidth) ? floorToInt(-pointer.y / kRowHeight) : -1;
}

}  // namespace

void ElementList::open(const Cockpit& cockpit) {
    const int layout = cockpit.display.displayMode;
    if (layout == 1 && cockpit.aircraft.efis767) entries_ = kClassicPanel;
    if (layout == 3) entries_ = kEicasAndStandby;
    if (layout == 6) entries_ = kSixDisplays;
}

bool ElementList::SelectObject_Click(Scene& scene) {
    const std::string_view* entry = elementAt(entries_, rowUnderPointer(scene));
    if (!entry) return false;
    scene.cockpit.input.selectedElement = nearest(valueOf(*entry));
    entries_ = {};
    return true;
}

void ElementList::draw(Scene& scene) const {
    if (entries_.empty()) return;
    Painter& paint = scene.paint;
    const double height = kRowHeight * static_cast<double>(entries_.size());
    const int pointedAt = rowUnderPointer(scene);

    const auto placed = paint.translated(originOf(scene), -kDistance);
    paint.scissorreset();
    paint.rawLineWidth(1);  // of the panel's corners
    drawMenuPanel(paint, Rect::between({-kMargin, kMargin}, {kWidth + kMargin, -height - kMargin}));
    for (int row = 0; const std::string_view entry : entries_) {
        glMenuItem(paint, entry, {4, -12 - row * kRowHeight}, 12, row == pointedAt);
        ++row;
    }
}

}  // namespace zar
