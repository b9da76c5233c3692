#include "zar/draw/tessellate.h"

#include <array>
#include <deque>
#include <memory>

#include <GL/gl.h>
#include <GL/glu.h>

namespace zar {
namespace {

using Corner = std::array<GLdouble, 3>;

struct Work {
    std::deque<Corner> corners;  ///< GLU keeps pointers to them, so they must not move
    std::vector<Point> triangles;

    GLdouble* keep(double x, double y) { return corners.emplace_back(Corner{x, y, 0}).data(); }
};

void APIENTRY onVertex(const GLdouble* corner, Work* work) {
    work->triangles.emplace_back(corner[0], corner[1]);
}

void APIENTRY onCrossing(const GLdouble* at, void**, const GLfloat*, void** corner, Work* work) {
    *corner = work->keep(at[0], at[1]);
}

/// Asking for edge flags makes GLU give plain triangles, never fans or strips.
void APIENTRY onEdgeFlag(GLboolean) {}

template <class Function>
void listen(GLUtesselator* tessellator, GLenum event, Function* callback) {
    gluTessCallback(tessellator, event, reinterpret_cast<void(APIENTRY*)()>(callback));
}

}  // namespace

std::vector<Point> tessellate(std::span<const std::vector<Point>> contours) {
    const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> owner(gluNewTess(),
                                                                         gluDeleteTess);
    GLUtesselator* tessellator = owner.get();
    if (!tessellator) return {};
    listen(tessellator, GLU_TESS_VERTEX_DATA, onVertex);
    listen(tessellator, GLU_TESS_COMBINE_DATA, onCrossing);
    listen(tessellator, GLU_TESS_EDGE_FLAG, onEdgeFlag);
    gluTessProperty(tessellator, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tessellator, 0, 0, 1);

    Work work;
    gluTessBeginPolygon(tessellator, &work);
    for (const std::vector<Point>& contour : contours) {
        gluTessBeginContour(tessellator);
        for (const Point point : contour) {
            GLdouble* corner = work.keep(point.x, point.y);
            gluTessVertex(tessellator, corner, corner);
        }
        gluTessEndContour(tessellator);
    }
    gluTessEndPolygon(tessellator);
    return std::move(work.triangles);
}

}  // namespace zar
