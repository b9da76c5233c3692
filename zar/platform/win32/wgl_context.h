#pragma once

#include <windows.h>

#include "zar/platform/gl_context.h"

namespace zar {

/// Gives `window` its pixel format and makes a new context current on the calling thread.
GlCreation makeWglContext(HWND window);

}  // namespace zar
