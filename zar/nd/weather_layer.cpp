#include <array>
#include <random>
#include <vector>

#include "zar/base/angles.h"
#include "zar/base/clock.h"
#include "zar/navdata/navigation_data.h"
#include "zar/nd/map_layers.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

// The simulated storm

constexpr double kMilesPerStormUnit = 0.5;

struct CellCluster {
    Colour colour;
    int cells;
    double spread;
    Point centre;
};

constexpr Colour kLightRain{0, 0.6, 0};
constexpr Colour kModerateRain{0.6, 0.6, 0};
constexpr Colour kHeavyRain{0.6, 0, 0};

constexpr std::array<CellCluster, 7> kStorm{{
    {kLightRain, 1000, 20, {-30, -20}},
    {kLightRain, 1000, 20, {70, 30}},
    {kLightRain, 1000, 30, {0, 0}},
    {kModerateRain, 200, 7, {65, 27}},
    {kModerateRain, 200, 10, {3, -2}},
    {kModerateRain, 200, 12, {-18, -12}},
    {kHeavyRain, 20, 5, {3, -3}},
}};

Rect glStormCell(const CellCluster& cluster, std::minstd_rand& random) {
    std::uniform_real_distribution<double> share;
    const Point direction = compassPoint(cluster.spread, 360 * share(random));
    const double across = share(random);
    const double up = share(random);
    return Rect::around(cluster.centre + Point{direction.x * across, direction.y * up}, 6 * up,
                        6 * up);
}

void paintStorm(Painter& paint, std::minstd_rand random) {
    for (const CellCluster& cluster : kStorm) {
        std::vector<Point> corners;
        for (int cell = 0; cell < cluster.cells; ++cell) {
            for (const Point corner : glStormCell(cluster, random).corners())
                corners.push_back(corner);
        }
        paint.plainColour(cluster.colour);
        paint.quads(corners);
    }
}

void drawStorm(Scene& scene, WeatherRadar& radar) {
    Painter& paint = scene.paint;
    const GeoPoint storm{scene.cockpit.map.stormRefLat, scene.cockpit.map.stormRefLon};
    if (!isFinite(storm)) return;
    if (radar.stormCompiledFor != storm) {
        radar.stormCompiledFor = storm;
        const auto seed = static_cast<std::uint32_t>(scene.clock.milliseconds());
        paint.compile(List::Storm, [&] { paintStorm(paint, std::minstd_rand(seed)); });
    }

    const MapProjection projection = aircraftProjection(scene.cockpit);
    const auto placed = paint.translated(mapPoint(projection, storm))
                            .scaled(projection.unitsPerMile() * kMilesPerStormUnit);
    paint.call(List::Storm);
}

// The radar picture

/// The picture's extent around its reference position, NM.
Rect pictureArea(const WeatherPicture& picture, GeoPoint aircraft) {
    const MapOffset degree = milesPerDegree(aircraft);
    const double degreesPerPixel = picture.sector() ? 0.00455 : 0.0235;
    const double width = picture.width() * degreesPerPixel * degree.east;
    const double height =
        picture.height() * degreesPerPixel * (picture.fromRadar() ? degree.east : degree.north);
    return {-width / 2, picture.sector() ? 0 : -height / 2, width, height};
}

/// A sector picture points along the heading for which it was made.
double pictureRotation(const WeatherPicture& picture, const Cockpit& cockpit) {
    if (!picture.sector()) return cockpit.flight.magVar;
    return -cockpit.map.mapRotation - AngleDiff(picture.wxrHeading, cockpit.flight.magHeading);
}

void drawPicture(Scene& scene, WeatherRadar& radar) {
    Painter& paint = scene.paint;
    const WeatherPicture& picture = radar.picture;
    if (!radar.textureCurrent) {
        paint.loadTexture(Texture::Weather, {picture.width(), picture.height(), picture.raster});
        radar.textureCurrent = true;
    }

    const MapProjection projection = aircraftProjection(scene.cockpit);
    const auto placed = paint.translated(mapPoint(projection, picture.wxrRef))
                            .rotated(pictureRotation(picture, scene.cockpit))
                            .scaled(projection.unitsPerMile());
    const auto [lowerLeft, lowerRight, upperRight, upperLeft] =
        pictureArea(picture, projection.reference).corners();
    paint.plainColour(kWhite);
    paint.texturedQuad(
        Texture::Weather,
        {{{lowerLeft, {0, 1}}, {lowerRight, {1, 1}}, {upperRight, {1, 0}}, {upperLeft, {0, 0}}}});
}

/// The echoes fade to black behind the beam.
void paintAfterglow(Painter& paint) {
    constexpr int kFadeAngle = 270;
    constexpr int kStep = 5;
    constexpr double kRadius = 300;
    const auto blending = paint.blended();
    for (int angle = 0; angle <= kFadeAngle; angle += kStep) {
        paint.plainColour({0, 0, 0, static_cast<double>(angle) / kFadeAngle});
        paint.triangles({{}, compassPoint(kRadius, -angle), compassPoint(kRadius, -angle - kStep)});
    }
    paint.plainColour(kWhite);
}

void drawSweep(Painter& paint, WeatherRadar& radar, double now) {
    constexpr double kDegreesPerSecond = 45;
    if (!radar.wxrSweepTime.isSet()) return;
    radar.wxrSweepAngle =
        FixAngle(radar.wxrSweepAngle + radar.wxrSweepTime.age(now) * kDegreesPerSecond);
    const auto placed = paint.rotated(-radar.wxrSweepAngle);
    paint.cached(List::RadarSweep, [&] { paintAfterglow(paint); });
}

}  // namespace

void DrawWeatherRadar(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    WeatherRadar& radar = scene.navData.weather;
    if (cockpit.display.radarTestRunning()) return;
    if (cockpit.map.stormSimOn) return drawStorm(scene, radar);
    if (!radar.wxrPictureLoaded || !cockpit.display.efis.wxrOn) return;
    // Read again at each draw: a remote tilt may have been shown since.
    readPictureCode(radar);
    const double now = scene.clock.now();
    drawPicture(scene, radar);
    if (cockpit.settings.showSweep) drawSweep(scene.paint, radar, now);
    radar.wxrSweepTime.set(now);
}

}  // namespace zar
