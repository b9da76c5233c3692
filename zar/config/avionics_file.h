#pragma once

#include "zar/config/config_context.h"

namespace zar {

/// Applies the settings that the systems program has put in the network folder's
/// "avionics_b.bin". Outside a type load, it also asks for one without delay.
void DoAvionicsBin(const ConfigContext& context, bool calledFromTypeLoad);

}  // namespace zar
