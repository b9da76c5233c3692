#pragma once

#include "zar/primary/rolling_digits.h"

// The counters of the round instruments. A higher drum rolls while the lowest passes its last
// step, and its old digit leaves half as fast again as the new one arrives.
namespace zar {

/// What fills the places that an altitude is too low for.
enum class LowFlag { Hatched, Block };

struct AltitudeDrumStyle {
    LowFlag flag;
    double thousandsAbove;  ///< Ft; at or below it the two high drums are blank.
    double thousandsX = 26;
    double tenThousandsX = 16;
    double highSize = 22;
    double highRow = -6;
    double highLeavingRow = -20;
    bool secondRowAbove = true;
    bool rowBelowAlways = true;    ///< Else only in the lower half of a step.
    bool blankBeforeZero = false;  ///< The rows above the centre show 0 as " 0".
    /// The thousands drum, standing still, writes the ten-thousands digit too, which its own drum
    /// then writes over again: its edges come out a little heavier.
    bool stillThousandsWriteTenThousands = true;
};

inline constexpr AltitudeDrumStyle kStandbyDrum{
    .flag = LowFlag::Hatched, .thousandsAbove = -4090, .tenThousandsX = 15};
inline constexpr AltitudeDrumStyle kCombinedDrum{
    .flag = LowFlag::Block, .thousandsAbove = 990, .tenThousandsX = 15, .blankBeforeZero = true};
inline constexpr AltitudeDrumStyle kHeadUpDrum{.flag = LowFlag::Block, .thousandsAbove = 990};
inline constexpr AltitudeDrumStyle kDrum767{.flag = LowFlag::Hatched,
                                            .thousandsAbove = -9900,
                                            .thousandsX = 27,
                                            .tenThousandsX = 18,
                                            .highSize = 16,
                                            .highRow = -5,
                                            .secondRowAbove = false,
                                            .rowBelowAlways = false};
inline constexpr AltitudeDrumStyle kDrum737{.flag = LowFlag::Block,
                                            .thousandsAbove = 990,
                                            .highSize = 21,
                                            .highLeavingRow = -21,
                                            .rowBelowAlways = false,
                                            .stillThousandsWriteTenThousands = false};

/// The drum that counts in steps of 20 ft, starting at `x`.
DrumFigures twentiesDrum(double altitude, double x, const AltitudeDrumStyle& style);

/// All the drums, with the "M" of a negative altitude.
DrumFigures altitudeDrum(double altitude, const AltitudeDrumStyle& style);

/// The drums in the current colour, then the flag in its own.
void drawAltitudeDrum(Painter& paint, double altitude, const AltitudeDrumStyle& style);

/// How an instrument takes the tenths digit that picks the units drum's third row.
enum class Tenths { Cut, Rounded };

struct SpeedDrumStyle {
    Tenths tenths = Tenths::Cut;
    double unitsX = 25;
    double tensX = 13;
    double hundredsX = 2;
    double row = -6;
};

struct SpeedDrums {
    DrumFigures units;
    DrumFigures higher;
};

/// Sets an `ias` beyond belief to 0, once the units and tens have been taken from it.
SpeedDrums speedDrum(double& ias, const SpeedDrumStyle& style = {});

/// In the current colour.
void drawDrum(Painter& paint, const DrumFigures& figures);
void drawSpeedDrum(Painter& paint, double& ias, const SpeedDrumStyle& style = {});

/// The last digit of a whole number.
std::string lastDigit(double number);

}  // namespace zar
