#pragma once

#include <string>
#include <string_view>

#include "zar/draw/scene.h"

namespace zar {

struct CduTypeRecord;

/// The simulator's thrust reference mode, refined by what the crew has chosen on the CDU.
int refinedThrustMode(int mode, const CduTypeRecord& cdu, bool goAround);

/// The name of `mode`, or `lastText` for a mode without one. A `customer` that contains
/// `reducedWord` reads "R-TO" for "D-TO".
std::string thrustModeText(int mode, std::string_view lastText, std::string_view customer,
                           std::string_view reducedWord);

/// Refines `thrustRefMode`, rebuilds `thrustRefText` and draws it above the engines.
void drawThrustReference(Scene& scene);

}  // namespace zar
