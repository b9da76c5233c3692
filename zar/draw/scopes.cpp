#include "zar/draw/scopes.h"

#include "zar/draw/painter.h"

namespace zar {

Placement::Placement(Painter& painter) : Scope(painter, [](Painter& p) { p.glPop(); }) {
    painter.glPush();
}

Placement Placement::translated(Point by, double depth) && {
    paint().translate(by, depth);
    return std::move(*this);
}

Placement Placement::rotated(double degrees) && {
    paint().rotate(degrees);
    return std::move(*this);
}

Placement Placement::scaled(double factor) && { return std::move(*this).scaled(factor, factor); }

Placement Placement::scaled(double x, double y) && {
    paint().scale(x, y);
    return std::move(*this);
}

}  // namespace zar
