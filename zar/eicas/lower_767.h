#pragma once

#include "zar/draw/scene.h"

namespace zar {

/// The lower display of the 767-style EICAS: its secondary engine page, or else its status page.
void lower767eicas(Scene& scene);

}  // namespace zar
