#pragma once

#include <array>

#include "zar/draw/primitives.h"

namespace zar {

/// An affine transform of space; the identity unless made otherwise.
class Matrix {
public:
    static Matrix translation(Point by, double depth = 0);
    static Matrix scaling(double x, double y, double z = 1);
    /// Counter-clockwise, seen from the tip of `axis`.
    static Matrix rotation(double degrees, Axis axis = {});

    /// `inner` acts on a point first.
    Matrix operator*(const Matrix& inner) const;

    Vertex place(Point p, Rgba rgba = {}, double z = 0) const {
        const auto along = [&](const Row& row) {
            return static_cast<float>(row[0] * p.x + row[1] * p.y + row[2] * z + row[3]);
        };
        return {along(rows_[0]), along(rows_[1]), along(rows_[2]), rgba};
    }

    /// False once a value that is no number, or is absurdly large, has got into it.
    bool usable() const;

    /// All 16 elements, column after column, as OpenGL takes them.
    std::array<double, 16> columns() const;

private:
    using Row = std::array<double, 4>;
    std::array<Row, 3> rows_{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
};

/// Within this, coordinates and the transforms' elements are safe to multiply in single precision.
constexpr bool drawable(double value) {
    constexpr double kLimit = 1e9;
    return value > -kLimit && value < kLimit;
}

}  // namespace zar
