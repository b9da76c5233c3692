// The symbols of the map, each about one unit across.

#include "zar/artwork/builders.h"
#include "zar/artwork/families.h"

namespace zar {
namespace {

void drawVorLobes(Painter& paint) {
    std::vector<Point> outline;
    for (const int lobe : {60, 180, 300}) {
        outline.insert(outline.end(),
                       {compassPoint(0.35, lobe - 30), compassPoint(0.7, lobe - 12),
                        compassPoint(0.7, lobe + 12), compassPoint(0.35, lobe + 30)});
    }
    paint.loop(outline);
}

void drawHexagon(Painter& paint, double radius) {
    paint.loop(pointsAt(radius, steps(30, 330, 60)));
}

}  // namespace

void compileMapSymbols(Painter& paint) {
    paint.compile(List::WaypointStar, [&] {
        paint.Mygllinewidth(2);
        paint.loop({{-0.6, 0},
                    {-0.1, 0.1},
                    {0, 0.6},
                    {0.1, 0.1},
                    {0.6, 0},
                    {0.1, -0.1},
                    {0, -0.6},
                    {-0.1, -0.1}});
        paint.Mygllinewidth(1);
    });
    paint.compile(List::MapTriangle, [&] {
        paint.Mygllinewidth(2);
        paint.loop({{0.433, -0.25}, {0, 0.5}, {-0.433, -0.25}});
    });
    paint.compile(List::AirportCircle, [&] {
        paint.Mygllinewidth(2);
        paint.glCircle({}, 0.5);
        paint.Mygllinewidth(1);
    });
    paint.compile(List::VorLobes, [&] { drawVorLobes(paint); });
    paint.compile(List::VorHexagon, [&] { drawHexagon(paint, 0.32); });
    paint.compile(List::SmallMapHexagon, [&] { drawHexagon(paint, 0.21); });
    paint.compile(List::FixCircle, [&] { paint.glCircle({}, 0.7); });
    paint.compile(List::SmallMapCircle, [&] { paint.loop(pointsAt(0.2, allRound(20))); });
    paint.compile(List::DashedMapRing, [&] {
        // Round to 360 again: the dash from north is drawn twice, and stands out the more.
        for (const double angle : steps(0, 360, 40)) {
            paint.glLine(compassPoint(1.5, angle), compassPoint(1.5, angle + 20));
        }
    });
}

}  // namespace zar
