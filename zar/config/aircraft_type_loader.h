#pragma once

#include "zar/config/config_context.h"

namespace zar {

/// Loads the aircraft type when `typeReloadPending` asks for it, at most once in 5 seconds: the
/// type file, the CDU's record, the speeds for the current weight and flaps, and the avionics file.
/// A type that the CDU program owns waits until the link has settled. Cheap enough to call in
/// every frame.
void doType(const ConfigContext& context);

}  // namespace zar
