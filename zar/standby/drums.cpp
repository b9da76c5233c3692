#include "zar/standby/drums.h"

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/draw/painter.h"

namespace zar {
namespace {

constexpr double kStepFeet = 20;
constexpr double kAltitudeRowPitch = 14;
constexpr double kCarryUnitsPerFoot = 0.68;
constexpr double kLeavingRate = 1.5;
constexpr double kFlagBelow = 9980;  // ft

constexpr double kSpeedRowPitch = 17;
constexpr double kSpeedSize = 23;
constexpr double kHundredsAbove = 99.39;  // kt
constexpr double kFastestCredible = 800;  // kt

double stepBelow(double altitude) { return kStepFeet * floorToInt(altitude / kStepFeet); }

/// A drum that shows one digit of the altitude.
struct Column {
    double feet;  ///< That its digit counts.
    Point start;
    double leavingRow;
    double size;
    bool blankWhenLower = false;

    std::string digit(double altitude) const {
        if (blankWhenLower && altitude < feet) return {};
        return lastDigit(std::floor(std::abs(altitude) / feet));
    }
};

/// True while the column rolls.
bool addColumn(DrumFigures& figures, double altitude, const Column& column) {
    const auto add = [&](const std::string& text, double row) {
        if (!text.empty()) figures.push_back({text, {column.start.x, row}, column.size});
    };
    const double step = stepBelow(altitude);
    const std::string present = column.digit(step);
    const std::string next = column.digit(step + kStepFeet);
    if (present == next || altitude == step) {
        add(present, column.start.y);
        return false;
    }

    const double toGo = kCarryUnitsPerFoot * (step + kStepFeet - altitude);
    add(next, column.start.y + toGo);
    add(present, kLeavingRate * (column.leavingRow + toGo));
    return true;
}

void drawLowFlag(Painter& paint, double altitude, const AltitudeDrumStyle& style) {
    if (!(altitude >= 0 && altitude < kFlagBelow)) return;
    if (style.flag == LowFlag::Block) {
        paint.myglColor5f({0, 0.7, 0});
        paint.fillRect({17, -6}, {altitude > style.thousandsAbove ? 24 : 35, 8});
    } else if (altitude > 0) {
        const auto placed = paint.translated({19, -6.5});
        paint.glGreen();
        paint.Mygllinewidth(2);
        paint.lines(
            {{0, 5}, {2, 0}, {0, 10}, {4, 0}, {0, 15}, {6, 0}, {2, 15}, {6, 5}, {4, 15}, {6, 10}});
    }
}

void addSpeedColumn(DrumFigures& figures, double ias, double knots, Point start) {
    const double count = std::floor(ias / knots);
    const double rolled = ias - ((count + 1) * knots - 1);
    if (!(rolled > 0)) return figures.push_back({lastDigit(count), start, kSpeedSize});

    const double drop = kSpeedRowPitch * rolled;
    figures.push_back({lastDigit(count + 1), start + Point{0, kSpeedRowPitch - drop}, kSpeedSize});
    figures.push_back({lastDigit(count), start - Point{0, kLeavingRate * drop}, kSpeedSize});
}

}  // namespace

std::string lastDigit(double number) { return plainText(std::abs(mod(number, 10))); }

DrumFigures twentiesDrum(double altitude, double x, const AltitudeDrumStyle& style) {
    const double step = stepBelow(altitude);
    const bool rowBelow = style.rowBelowAlways || mod(altitude, kStepFeet) < kStepFeet / 2;
    DrumFigures figures;
    for (int row = style.secondRowAbove ? 2 : 1; row >= (rowBelow ? -1 : 0); --row) {
        const double feet = step + row * kStepFeet;
        const bool bare = style.blankBeforeZero && row > 0 && feet == 0;
        figures.push_back({bare ? " 0" : formatNumber(std::abs(mod(feet, 100)), "00"),
                           {x, -5 + kAltitudeRowPitch * (feet - altitude) / kStepFeet},
                           16});
    }
    return figures;
}

DrumFigures altitudeDrum(double altitude, const AltitudeDrumStyle& style) {
    DrumFigures figures = twentiesDrum(altitude, 46, style);
    addColumn(figures, altitude, {100, {37, -5}, -19, 16});
    if (altitude <= style.thousandsAbove) {
        if (altitude < 0) figures.push_back({"M", {22, -4}, 12});
        return figures;
    }

    const double row = style.highRow;
    const double size = style.highSize;
    const Column tenThousands{10000, {style.tenThousandsX, row}, style.highLeavingRow, size, true};
    const bool thousandsRoll =
        addColumn(figures, altitude, {1000, {style.thousandsX, row}, style.highLeavingRow, size});
    if (style.stillThousandsWriteTenThousands && !thousandsRoll) {
        const std::string digit = tenThousands.digit(stepBelow(altitude));
        if (!digit.empty()) figures.push_back({digit, tenThousands.start, size});
    }
    addColumn(figures, altitude, tenThousands);
    if (altitude <= 0) figures.push_back({"M", {16, row}, size});
    return figures;
}

void drawAltitudeDrum(Painter& paint, double altitude, const AltitudeDrumStyle& style) {
    drawDrum(paint, altitudeDrum(altitude, style));
    drawLowFlag(paint, altitude, style);
}

SpeedDrums speedDrum(double& ias, const SpeedDrumStyle& style) {
    SpeedDrums drums;
    const double knots = std::floor(ias);
    const double tenths = style.tenths == Tenths::Rounded ? 10 * ias : floorToInt(10 * ias);
    for (const int row : {1, 0, mod(tenths, 10) > 5 ? 2 : -1}) {
        const Point start{style.unitsX, style.row + kSpeedRowPitch * (knots + row - ias)};
        drums.units.push_back({lastDigit(knots + row), start, kSpeedSize});
    }
    addSpeedColumn(drums.higher, ias, 10, {style.tensX, style.row});
    if (ias > kFastestCredible) ias = 0;
    if (ias > kHundredsAbove) addSpeedColumn(drums.higher, ias, 100, {style.hundredsX, style.row});
    return drums;
}

void drawDrum(Painter& paint, const DrumFigures& figures) {
    for (const DrumFigure& figure : figures) paint.glText(figure.text, figure.start, figure.size);
}

void drawSpeedDrum(Painter& paint, double& ias, const SpeedDrumStyle& style) {
    const SpeedDrums drums = speedDrum(ias, style);
    drawDrum(paint, drums.units);
    drawDrum(paint, drums.higher);
}

}  // namespace zar
