#include "zar/primary/rolling_digits.h"

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/draw/painter.h"

namespace zar {
namespace {

/// The digit that leaves a drum moves faster than the one that enters, to get out of its way.
constexpr double kLeavingPace = 1.5;

/// The digit of `number` in the place of `unit`: 1, 10, 100 ...
std::string digitOf(double number, int unit = 1) {
    return plainText(std::abs(truncateToInt(number)) / unit % 10);
}

/// How far `value` lies below the nearest multiple of `unit`, in parts of it; negative above.
double shortOfCarry(double value, int unit) { return nearest(value / unit) - value / unit; }

// Airspeed

constexpr double kSpeedBase = -6;
constexpr double kSpeedPitch = 17;
constexpr double kSpeedSize = 23;

void addSpeedUnits(DrumFigures& figures, double ias) {
    const double whole = std::floor(ias);
    const int lowest = floorToInt(10 * ias) % 10 > 5 ? 0 : -1;
    for (int step = lowest; step < lowest + 3; ++step) {
        const double height = kSpeedBase + kSpeedPitch * (whole + step - ias);
        figures.push_back({digitOf(whole + step), {25, height}, kSpeedSize});
    }
}

/// It rolls during the last knot before a carry.
void addSpeedDrum(DrumFigures& figures, double ias, int unit, double x) {
    const double count = std::floor(ias / unit);
    const double gap = shortOfCarry(ias, unit);
    const double turned = gap > 0 && gap < 1.0 / unit ? kSpeedPitch * fraction(ias) : 0;
    if (turned > 0) {
        figures.push_back({digitOf(count + 1), {x, kSpeedBase + kSpeedPitch - turned}, kSpeedSize});
    }
    figures.push_back({digitOf(count), {x, kSpeedBase - kLeavingPace * turned}, kSpeedSize});
}

// Altitude

constexpr double kFeetPerStep = 20;
constexpr double kUnitsPerStep = 14;
constexpr double kLowestWithThousands = -6290;  // ft
constexpr double kRollPerFoot = 0.68;           // units, for a digit that enters

struct AltitudeDrum {
    int unit;
    Point rest;  ///< Where its digit stands between rolls.
    double size;
};
constexpr AltitudeDrum kHundreds{100, {37, -5}, 16};
constexpr AltitudeDrum kThousands{1000, {26, -6}, 22};
constexpr AltitudeDrum kTenThousands{10000, {16, -6}, 22};

double wholeSteps(double altitude) { return std::floor(altitude / kFeetPerStep) * kFeetPerStep; }

void addTwenties(DrumFigures& figures, double altitude) {
    for (int step = 2; step >= -1; --step) {
        const double feet = wholeSteps(altitude) + step * kFeetPerStep;
        const double height = -5 + kUnitsPerStep * (feet - altitude) / kFeetPerStep;
        figures.push_back({digitOf(feet, 10) + "0", {46, height}, 16});
    }
}

/// It rolls during the last 20 ft before a carry. True while it turns.
bool addAltitudeDrum(DrumFigures& figures, double altitude, const AltitudeDrum& drum) {
    const double step = wholeSteps(altitude);
    const double feet = std::abs(step);
    const auto add = [&](double shown, double height) {
        const bool leadingZero = drum.unit == kTenThousands.unit && shown < drum.unit;
        if (leadingZero) return;
        figures.push_back({digitOf(shown, drum.unit), {drum.rest.x, height}, drum.size});
    };
    const auto roll = [&](double upper, double lower, double feetToGo) {
        const double entering = drum.rest.y + kRollPerFoot * feetToGo;
        add(upper, entering);
        add(lower, (entering - kUnitsPerStep) * kLeavingPace);
        return true;
    };
    const auto rest = [&] {
        add(feet, drum.rest.y);
        return false;
    };

    if (altitude <= 0) {
        // Below sea level a digit turns while the twenties pass from one of its values to the
        // next, so the deeper one rises from below as the aircraft descends.
        const double shallower = std::abs(step + kFeetPerStep);
        if (altitude == step || digitOf(shallower, drum.unit) == digitOf(feet, drum.unit)) {
            return rest();
        }
        return roll(shallower, feet, step + kFeetPerStep - altitude);
    }
    const double gap = shortOfCarry(altitude, drum.unit);
    if (gap <= 0 || gap >= kFeetPerStep / drum.unit) return rest();
    return roll(feet + drum.unit, feet, drum.unit * gap);
}

}  // namespace

DrumFigures speedFigures(double ias, bool hundredsShown) {
    DrumFigures figures;
    addSpeedUnits(figures, ias);
    addSpeedDrum(figures, ias, 10, 13);
    if (hundredsShown && ias > 99.39) addSpeedDrum(figures, ias, 100, 2);
    return figures;
}

DrumFigures altitudeFigures(double altitude) {
    DrumFigures figures;
    addTwenties(figures, altitude);
    addAltitudeDrum(figures, altitude, kHundreds);
    if (altitude <= kLowestWithThousands) {
        figures.push_back({"M", {22, -4}, 12});
        return figures;
    }
    const bool thousandsTurn = addAltitudeDrum(figures, altitude, kThousands);
    if (altitude > 0) {
        // At rest the thousands also print the figure of the ten thousands, which that drum then
        // prints again in the same place: its soft edge comes out stronger.
        if (!thousandsTurn) addAltitudeDrum(figures, altitude, kTenThousands);
        addAltitudeDrum(figures, altitude, kTenThousands);
    } else {
        figures.push_back({"M", kTenThousands.rest, kTenThousands.size});
    }
    return figures;
}

void drawFigures(Painter& paint, const DrumFigures& figures, const Rect& window) {
    paint.ScissorSet(window);
    paint.glWhite();
    for (const auto& [text, start, size] : figures) paint.glText(text, start, size);
    paint.scissorreset();
}

}  // namespace zar
