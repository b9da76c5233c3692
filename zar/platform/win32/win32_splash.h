#pragma once

#include <memory>

#include "zar/platform/win32/window_thread.h"
#include "zar/platform/window.h"

namespace zar {

/// Null when Windows refuses.
std::unique_ptr<Splash> makeWin32Splash(WindowThread& thread);

}  // namespace zar
