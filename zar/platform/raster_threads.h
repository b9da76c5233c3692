#pragma once

namespace zar {

/// Has the software renderer draw in the thread that calls OpenGL, without raster threads of its
/// own, unless the user has chosen their number. Before the first OpenGL context, while the
/// process has one thread. A graphics card's driver does not read the setting.
void chooseRasterThreads();

}  // namespace zar
