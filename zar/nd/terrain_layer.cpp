#include <algorithm>
#include <optional>
#include <vector>

#include "zar/base/angles.h"
#include "zar/navdata/navigation_data.h"
#include "zar/nd/map_layers.h"
#include "zar/nd/terrain_colours.h"
#include "zar/state/cockpit.h"

// A tile has millions of samples and the map shows a few thousand. So nothing is compiled: each
// frame makes the cells that are in view, in the tile's own grid (x columns, -y rows).

namespace zar {
namespace {

constexpr int kLongestRange = 80;  // NM
constexpr double kDotPixels = 5;
constexpr double kMetresPerDepthUnit = 100;

/// What is in view is found out in squares of this many samples.
constexpr int kBlockSize = 8;

/// The values of the setting `terrMode`.
enum class CellStyle { Lines = 1, Wire = 2, Filled = 3, Dots = 4 };

Shape shapeOf(CellStyle style) {
    if (style == CellStyle::Filled) return Shape::Triangles;
    return style == CellStyle::Dots ? Shape::Dots : Shape::Lines;
}

/// Rows or columns, both ends included.
struct Run {
    int first = 0;
    int last = -1;
};

/// The samples at which cells start. Each cell has its neighbours inside what is loaded; a point
/// needs none, and its colour takes the sample at the edge for one beyond it.
struct Sampling {
    int step;
    Run rows;
    Run columns;
};

Sampling samplingOf(const TerrainTile& tile, int terrSize, CellStyle style) {
    const int step = terrSize == 1 || terrSize == 3 ? 1 : 2;
    const int border = terrSize > 1 ? 0 : 100;
    const int inset = std::max(border, 1);
    const bool needsRowBelow = style != CellStyle::Lines;
    const int lastRow = tile.trailer.tileRows - border - (needsRowBelow ? 2 : 1);
    const int lastColumn = tile.trailer.tileCols - border;
    const int beyond = style == CellStyle::Dots ? 0 : 1;
    const int lastLoaded = style == CellStyle::Dots && tile.complete()
                               ? tile.rowsLoaded() - 1
                               : tile.rowsLoaded() - 1 - (needsRowBelow ? step : 0);
    return {step,
            {inset - 1, std::min(lastRow, lastLoaded)},
            {inset, std::min(lastColumn, tile.trailer.tileCols - beyond - step)}};
}

/// Gathers the cells of a tile into one mesh.
class CellMesh {
public:
    CellMesh(const TerrainTile& tile, const Sampling& sampling, CellStyle style,
             const TerrainColours& colours)
        : tile_(tile), sampling_(sampling), style_(style), colours_(colours) {}

    void addRow(int row, Run columns) {
        const int step = sampling_.step;
        int previous = tile_.sample(row, columns.first);
        Rgba rgba = colourAt(row, startOfPlateau(row, columns.first));
        for (int column = columns.first; column <= columns.last; column += step) {
            const int sample = tile_.sample(row, column);
            if (sample != previous) rgba = colourAt(row, column);
            previous = sample;
            if (tile_.trailer.elevation(sample) > 0) addCell(row, column, rgba);
        }
    }

    void drawAndClear(Painter& paint) {
        if (!vertices_.empty()) paint.mesh(shapeOf(style_), vertices_, kDotPixels);
        vertices_.clear();
    }

private:
    double elevation(int row, int column) const {
        return tile_.trailer.elevation(tile_.sample(row, column));
    }

    /// Equal samples in a row share the colour of the first, which may be out of view. A row
    /// starts with a colour of its own: the end of the row before lies at the tile's other edge.
    int startOfPlateau(int row, int column) const {
        const int step = sampling_.step;
        const int sample = tile_.sample(row, column);
        while (column > sampling_.columns.first && tile_.sample(row, column - step) == sample) {
            column -= step;
        }
        return column;
    }

    Rgba colourAt(int row, int column) const {
        const TerrainTrailer& trailer = tile_.trailer;
        const int east = std::min(column + sampling_.step, trailer.tileCols - 1);
        const auto edge = [&](int r) { return (elevation(r, column) + elevation(r, east)) / 2; };
        const int south = std::min(row + sampling_.step, trailer.tileRows - 1);
        const double average =
            style_ == CellStyle::Lines ? edge(row) : (edge(row) + edge(south)) / 2;
        return toRgba(colours_.of(tile_.sample(row, column), average));
    }

    void addCell(int row, int column, Rgba rgba) {
        const auto corner = [&](int down, int right) {
            const int r = row + down * sampling_.step;
            const int c = column + right * sampling_.step;
            return Vertex{static_cast<float>(c), static_cast<float>(-r),
                          static_cast<float>(elevation(r, c) / kMetresPerDepthUnit), rgba};
        };
        const auto add = [&](std::initializer_list<Vertex> corners) {
            vertices_.insert(vertices_.end(), corners);
        };

        const Vertex own = corner(0, 0);
        if (style_ == CellStyle::Dots) return add({own});
        const Vertex east = corner(0, 1);
        if (style_ == CellStyle::Lines) return add({own, east});
        const Vertex south = corner(1, 0);
        const Vertex southEast = corner(1, 1);
        if (style_ == CellStyle::Filled) return add({own, east, southEast, own, south, southEast});
        add({own, east, east, southEast, southEast, south, south, own});
    }

    const TerrainTile& tile_;
    Sampling sampling_;
    CellStyle style_;
    TerrainColours colours_;
    std::vector<Vertex> vertices_;
};

/// The part of `columns` in which some of `rows` can be seen, to a whole block.
Run columnsInView(Painter& paint, Run rows, Run columns, double depth) {
    constexpr int kMargin = 3;  // a cell's own size, and room for a dot
    const auto inView = [&](int first, int last) {
        return paint.inView(Rect::between({first - kMargin, kMargin - rows.first},
                                          {last + kMargin, -kMargin - rows.last}),
                            depth);
    };
    if (!inView(columns.first, columns.last)) return {};

    Run seen;
    for (int first = columns.first; first <= columns.last; first += kBlockSize) {
        const int last = std::min(first + kBlockSize - 1, columns.last);
        if (!inView(first, last)) continue;
        if (seen.last < 0) seen.first = first;
        seen.last = last;
    }
    return seen;
}

void drawCells(Painter& paint, const TerrainTile& tile, const Cockpit& cockpit) {
    const Settings& settings = cockpit.settings;
    const auto style = static_cast<CellStyle>(std::max(settings.terrMode, 1));
    if (style > CellStyle::Dots) return;

    const Sampling sampling = samplingOf(tile, settings.terrSize, style);
    const auto scheme = static_cast<TerrainScheme>(settings.terrColour);
    CellMesh mesh(tile, sampling, style, {scheme, tile.trailer, cockpit.flight});
    const double depth = tile.trailer.top() / kMetresPerDepthUnit;

    for (int first = sampling.rows.first; first <= sampling.rows.last; first += kBlockSize) {
        const Run rows{first, std::min(first + kBlockSize - 1, sampling.rows.last)};
        const Run columns = columnsInView(paint, rows, sampling.columns, depth);
        if (columns.last < 0) continue;
        for (int row = rows.first; row <= rows.last; row += sampling.step)
            mesh.addRow(row, columns);
        mesh.drawAndClear(paint);
    }
}

/// Lays the tile's grid on the map. The earth is taken as flat around the aircraft.
void placeGrid(Painter& paint, const TerrainTrailer& trailer, const Cockpit& cockpit) {
    const MapProjection projection = aircraftProjection(cockpit);
    const GeoPoint aircraft = projection.reference;
    const MapOffset degree = milesPerDegree(aircraft);
    const GeoBox& grid = trailer.grid;

    paint.scale(degree.east * projection.unitsPerMile(), degree.north * projection.unitsPerMile(),
                cockpit.settings.terr3D ? 1 : 0);
    paint.translate(
        {AngleDiff(grid.centre().lon, aircraft.lon) - grid.width() / 2, grid.north - aircraft.lat});
    paint.scale(trailer.spacingDegrees());
}

}  // namespace

void DrawTerrain(Scene& scene) {
    const Cockpit& cockpit = scene.cockpit;
    const Terrain& terrain = scene.navData.terrain;
    // Its colours are the samples' own, so blanked displays leave it out.
    if (cockpit.settings.terrainOff || !terrain.available() || cockpit.display.displaysBlanked) {
        return;
    }
    if (cockpit.display.efis.ndRange > kLongestRange) return;
    if (clearOfTerrain(terrain.tile.trailer, cockpit.flight)) return;

    Painter& paint = scene.paint;
    const auto placed = paint.saved();
    placeGrid(paint, terrain.tile.trailer, cockpit);
    std::optional<Scope> steps;
    if (!cockpit.settings.terrSmooth) steps.emplace(paint.unsmoothed());
    drawCells(paint, terrain.tile, cockpit);
    paint.plainColour(kWhite);
}

}  // namespace zar
