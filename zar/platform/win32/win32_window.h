#pragma once

#include <memory>

#include "zar/platform/win32/window_thread.h"
#include "zar/platform/window.h"

namespace zar {

/// Null when Windows refuses.
std::unique_ptr<Window> makeWin32Window(WindowRole role, WindowThread& thread);

}  // namespace zar
