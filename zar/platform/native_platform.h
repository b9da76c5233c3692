#pragma once

#include <memory>

#include "zar/platform/platform.h"

namespace zar {

/// The real desktop: Win32, or SDL2 on Linux. It takes the arguments of `main`. Null, with the
/// reason on the standard error stream, when there is no display. One at a time.
std::unique_ptr<Platform> makeNativePlatform(int argc, const char* const* argv);

}  // namespace zar
