#include <array>
#include <vector>

#include "zar/draw/painter.h"
#include "zar/draw/recorder.h"

namespace zar {
namespace {

constexpr int kCircleSides = 36;
constexpr double kCornerStep = 10;  // degrees

using Circle = std::array<Point, kCircleSides>;

const Circle kUnitCircle = [] {
    Circle corners;
    double angle = 0;
    for (Point& corner : corners) {
        corner = compassPoint(1, angle);
        angle += 360.0 / kCircleSides;
    }
    return corners;
}();

Circle circle(Point centre, double radius) {
    Circle corners = kUnitCircle;
    for (Point& corner : corners) corner = centre + corner * radius;
    return corners;
}

/// Appends the points of an arc, the last of them exactly at `to`.
void addArc(std::vector<Point>& points, Point centre, double radius, double from, double to,
            double step) {
    constexpr int kMostSteps = 1000;
    if (!(from <= to && step > 0)) return;
    for (int i = 0; i < kMostSteps && from + i * step < to; ++i) {
        points.push_back(centre + compassPoint(radius, from + i * step));
    }
    points.push_back(centre + compassPoint(radius, to));
}

std::vector<Point> roundedRectangle(const Rect& box, double radius) {
    const double left = box.left + radius;
    const double right = box.right() - radius;
    const double bottom = box.bottom + radius;
    const double top = box.top() - radius;
    std::vector<Point> outline;
    addArc(outline, {right, top}, radius, 0, 90, kCornerStep);
    addArc(outline, {right, bottom}, radius, 90, 180, kCornerStep);
    addArc(outline, {left, bottom}, radius, 180, 270, kCornerStep);
    addArc(outline, {left, top}, radius, 270, 360, kCornerStep);
    return outline;
}

constexpr Point unitStep(Direction direction) {
    switch (direction) {
        case Direction::Up: return {0, 1};
        case Direction::Down: return {0, -1};
        case Direction::Left: return {-1, 0};
        case Direction::Right: break;
    }
    return {1, 0};
}

}  // namespace

void Painter::draw(Shape shape, Points points) {
    recorder_->issue(&Renderer::shape, shape, points);
}

void Painter::glLine(Point from, Point to) { lines({from, to}); }

void Painter::glBox(Point corner, Point opposite) {
    if (corner.x == opposite.x || corner.y == opposite.y) return glLine(corner, opposite);
    loop({corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}});
}

void Painter::glArc(Point centre, double radius, double from, double to, double step) {
    std::vector<Point> points;
    addArc(points, centre, radius, from, to, step);
    strip(points);
}

void Painter::glArcLine(Point centre, double radius, double angle, double length) {
    const Point outwards = compassPoint(1, angle);
    glLine(centre + outwards * radius, centre + outwards * (radius + length));
}

void Painter::glCircle(Point centre, double radius) { loop(circle(centre, radius)); }

void Painter::glCircleStep(Point centre, double radius, double step) {
    glArc(centre, radius, 90, 450, step);
}

void Painter::fillRect(Point corner, Point opposite) {
    glQuad(corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y});
}

void Painter::outlinedPolygon(Points corners) {
    polygon(corners);
    loop(corners);
}

void Painter::glTriangleOpt(Point base, Direction direction, Fill fill, double halfWidth,
                            double height) {
    const Point ahead = unitStep(direction);
    const Point aside = Point{ahead.y, ahead.x} * halfWidth;
    const std::array corners{base + ahead * height, base - aside, base + aside};
    if (fill == Fill::Solid) polygon(corners);
    loop(corners);
}

void Painter::glCircleFill(Point centre, double radius) { outlinedPolygon(circle(centre, radius)); }

void Painter::glRectRound(Point corner, Point opposite, double radius, Fill fill) {
    const Rect box = Rect::between(corner, opposite);
    const std::vector<Point> outline = roundedRectangle(box, radius == 0 ? box.width / 7 : radius);
    if (fill == Fill::Outline) return loop(outline);

    polygon(outline);
    glWhite();
    loop(outline);
}

void Painter::glCircleOpts(Point centre, double radius, double halfAngle, double direction,
                           bool amber) {
    glDefaultColor();
    glCircleFill(centre, radius);
    amber ? glAmber() : glWhite();
    ThinLine();
    glCircle(centre, radius);
    if (halfAngle == 0) return;

    const auto rim = [&](double angle) { return centre + compassPoint(radius, direction + angle); };
    lines({rim(halfAngle), rim(180 - halfAngle), rim(-halfAngle), rim(180 + halfAngle)});
}

void Painter::shadedPolygon(Several<ShadedPoint> corners) {
    recorder_->issue(&Renderer::shadedPolygon, corners);
}

void Painter::mesh(Shape shape, std::span<const Vertex> vertices, double dotPixels) {
    recorder_->issue(&Renderer::mesh, shape, vertices, dotPixels);
}

void Painter::loadTexture(Texture texture, const RgbPicture& picture) {
    const double needed = 3.0 * picture.width * picture.height;
    if (picture.width <= 0 || picture.height <= 0 ||
        static_cast<double>(picture.bytes.size()) < needed)
        return;
    renderer_->device().loadTexture(texture, picture);
}

void Painter::texturedQuad(Texture texture, const TexturedQuad& corners) {
    recorder_->issue(&Renderer::picture, texture, corners);
}

}  // namespace zar
