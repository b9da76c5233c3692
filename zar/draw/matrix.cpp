#include "zar/draw/matrix.h"

#include <algorithm>
#include <cmath>

#include "zar/base/angles.h"

namespace zar {

Matrix Matrix::translation(Point by, double depth) {
    Matrix result;
    result.rows_ = {{{1, 0, 0, by.x}, {0, 1, 0, by.y}, {0, 0, 1, depth}}};
    return result;
}

Matrix Matrix::scaling(double x, double y, double z) {
    Matrix result;
    result.rows_ = {{{x, 0, 0, 0}, {0, y, 0, 0}, {0, 0, z, 0}}};
    return result;
}

Matrix Matrix::rotation(double degrees, Axis axis) {
    const double length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    if (length == 0) return {};
    const double x = axis.x / length;
    const double y = axis.y / length;
    const double z = axis.z / length;
    const double s = MySin(degrees);
    const double c = MyCos(degrees);
    const double t = 1 - c;

    Matrix result;
    result.rows_ = {{{t * x * x + c, t * x * y - s * z, t * x * z + s * y, 0},
                     {t * x * y + s * z, t * y * y + c, t * y * z - s * x, 0},
                     {t * x * z - s * y, t * y * z + s * x, t * z * z + c, 0}}};
    return result;
}

Matrix Matrix::operator*(const Matrix& inner) const {
    Matrix result;
    const auto& [x, y, z] = inner.rows_;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const Row& row = rows_[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            result.rows_[r][c] = row[0] * x[c] + row[1] * y[c] + row[2] * z[c];
        }
        result.rows_[r][3] += row[3];
    }
    return result;
}

bool Matrix::usable() const {
    return std::ranges::all_of(rows_,
                               [](const Row& row) { return std::ranges::all_of(row, drawable); });
}

std::array<double, 16> Matrix::columns() const {
    const auto& [x, y, z] = rows_;
    return {x[0], y[0], z[0], 0, x[1], y[1], z[1], 0, x[2], y[2], z[2], 0, x[3], y[3], z[3], 1};
}

}  // namespace zar
