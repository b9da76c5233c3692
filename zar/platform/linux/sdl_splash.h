#pragma once

#include <memory>

#include "zar/platform/window.h"

namespace zar {

/// Null when the window system refuses.
std::unique_ptr<Splash> makeSdlSplash();

}  // namespace zar
