#pragma once

#include <utility>

#include "zar/draw/geometry.h"

namespace zar {

class Painter;

/// Undoes a change to the painter when it ends.
class [[nodiscard]] Scope {
public:
    using Undo = void (*)(Painter&);

    Scope(Painter& paint, Undo undo) : paint_(&paint), undo_(undo) {}
    Scope(Scope&& other) noexcept
        : paint_(std::exchange(other.paint_, nullptr)), undo_(other.undo_) {}
    ~Scope() {
        if (paint_) undo_(*paint_);
    }

protected:
    Painter& paint() const { return *paint_; }

private:
    Painter* paint_;
    Undo undo_;
};

/// Restores the transform when it ends. Each link of a chain acts inside the links before it.
class [[nodiscard]] Placement : Scope {
public:
    explicit Placement(Painter& painter);

    Placement translated(Point by, double depth = 0) &&;
    Placement rotated(double degrees) &&;
    Placement scaled(double factor) &&;
    Placement scaled(double x, double y) &&;
};

}  // namespace zar
