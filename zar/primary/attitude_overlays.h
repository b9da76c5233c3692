#pragma once

#include <string_view>

// What is laid over the attitude indicator now and then. The origin is its centre.
namespace zar {

class Painter;
enum class MarkerBeacon;
struct AlertState;
struct Cockpit;
struct Scene;
struct SimSystemsData;

enum class BannerStyle { Normal, AttitudeFailed };

/// Names what keeps the simulator from flying; empty while nothing does.
std::string_view simulatorBanner(const Cockpit& cockpit, BannerStyle style);
void drawSimulatorBanner(Scene& scene, BannerStyle style);

void drawMarkerBeacon(Painter& paint, MarkerBeacon beacon);

/// The attitudes that a resolution advisory forbids.
void drawPitchZones(Painter& paint, const AlertState& alerts);

/// Squares that show how far the controls are off centre while the control loading is not normal.
void drawControlPositions(Painter& paint, const SimSystemsData& systems);

}  // namespace zar
