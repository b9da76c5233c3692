#pragma once

#include "zar/platform/platform.h"

namespace zar {

/// The computer and the main window, for the few commands that reach beyond the picture.
struct Desktop {
    Platform& platform;
    Window& window;
};

}  // namespace zar
