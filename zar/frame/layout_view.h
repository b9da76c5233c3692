#pragma once

#include "zar/draw/painter.h"
#include "zar/state/cockpit.h"

namespace zar {

/// The values of `displayMode`.
enum Layout : int {
    kLayoutZar = 1,
    kLayoutNd = 2,
    kLayoutEicas = 3,
    kLayoutZarNd = 4,
    kLayoutNdZar = 5,
    kLayoutOverview = 6,  ///< three displays, or with `expandedF6` all six
    kLayoutBothEicas = 7,
    kLayoutZarEicas = 8,
    kLayoutNdEicas = 9,
    kLayoutStandby = 10,
    kLayoutNone = 99,
};

/// Where a layout stands before the eye, in drawing units.
struct View {
    Point shift;
    double depth = 0;  ///< minus the view distance: the farther, the smaller
};

/// Each layout has one view for a maximised window and one for a normal window.
View viewOf(const LayoutView& view, bool maximised);
void setView(LayoutView& view, bool maximised, const View& to);

/// Goes from the eye to the view of `layout`, turned as the screen is.
void applyView(Painter& paint, Cockpit& cockpit, int layout, bool maximised);

}  // namespace zar
