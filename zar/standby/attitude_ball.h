#pragma once

#include "zar/draw/scene.h"

// What the small electronic horizons share. The origin is the attitude centre.
namespace zar {

struct SimFlightData;

inline constexpr Rect kAttitudeWindow{-100, -100, 200, 200};

/// The lists, moved by pitch and bank, and then the sky behind the bank scale.
void drawBall(Painter& paint, const SimFlightData& flight, Several<List> lists, double drop = 0);

/// White, or red in a steep bank. Leaves white.
void drawBankPointer(Painter& paint, double bank, double scale = 1);

void drawAttitudeFlag(Painter& paint);

/// Height of the far end of the runway symbol, which rises through the last 200 ft.
double risingRunwayTop(const SimFlightData& flight);
void drawRisingRunway(Painter& paint, Point farEnd);

/// Whether NAV1 has a lateral deviation to show.
bool localiserPointerShown(const Cockpit& cockpit);

/// Blinks while the simulator is frozen or slewing.
void drawFreezeBanner(Scene& scene, double size);

/// The 737's minimums: the kind from `kindStart`, the height from `valueX`.
void drawClassicMinimums(Scene& scene, Point kindStart, double valueX, int feet);

}  // namespace zar
