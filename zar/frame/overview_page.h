#pragma once

#include <cstddef>

#include "zar/draw/scene.h"

namespace zar {

/// The diagnostic page that takes the navigation display's place for 15 s while `testModeOn`.
void crtTestMode(Scene& scene, Point origin, std::size_t navaidCount);

/// Writes the OpenGL driver's identification to "opengl.txt".
void getOpenGLInfo(Scene& scene);

}  // namespace zar
