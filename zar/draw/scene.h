#pragma once

#include "zar/draw/painter.h"

namespace zar {

class Clock;
class FileSystem;
class Log;
class SimLink;
class SystemVariables;
struct Cockpit;
struct NavigationData;

/// Everything a drawer may use: the one argument that each of them takes.
struct Scene {
    Cockpit& cockpit;
    Painter& paint;
    SimLink& link;
    SystemVariables& sysVars;
    NavigationData& navData;
    const Clock& clock;
    FileSystem& files;
    Log& log;
};

}  // namespace zar
