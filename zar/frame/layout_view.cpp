#include "zar/frame/layout_view.h"

namespace zar {
namespace {

/// At this depth the viewport spans -500 to 500.
constexpr double kNominalDepth = -500;

constexpr double degreesOf(Rotation rotation) {
    switch (rotation) {
        case Rotation::Left: return 90;
        case Rotation::Right: return -90;
        case Rotation::Half: return 180;
        default: return 0;
    }
}

}  // namespace

View viewOf(const LayoutView& view, bool maximised) {
    return maximised ? View{{view.modeTransX, view.modeTransY}, view.modeTransZ}
                     : View{{view.modePanX, view.modePanY}, view.modeZoom2};
}

void setView(LayoutView& view, bool maximised, const View& to) {
    (maximised ? view.modeTransX : view.modePanX) = to.shift.x;
    (maximised ? view.modeTransY : view.modePanY) = to.shift.y;
    (maximised ? view.modeTransZ : view.modeZoom2) = to.depth;
}

void applyView(Painter& paint, Cockpit& cockpit, int layout, bool maximised) {
    LayoutView& stored = cockpit.layout.view(layout);
    View view = viewOf(stored, maximised);
    if (view.depth == 0) {
        view.depth = kNominalDepth;
        setView(stored, maximised, view);
    }
    paint.loadIdentity();
    paint.translate(view.shift, view.depth);
    paint.rotate(degreesOf(cockpit.settings.rotation));
}

}  // namespace zar
