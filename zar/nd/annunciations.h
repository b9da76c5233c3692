#pragma once

#include "zar/draw/scene.h"

// What the navigation display says about its own sources. The origin is at its centre.

namespace zar {

struct TrafficMemory;

/// The column that names what the map shows: stations, weather, terrain and traffic.
void drawMapLabels(Scene& scene, const TrafficMemory& traffic);

void drawTrafficAlert(Scene& scene);

/// Which computer supplies the route, and how exactly it must and does navigate.
void drawFmcStatus(Scene& scene);

}  // namespace zar
