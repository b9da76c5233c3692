#pragma once

#include <optional>
#include <string_view>

#include "zar/config/config_context.h"
#include "zar/config/weight_tables.h"

namespace zar {

/// What a type file says that holds for one load only.
struct TypeFileResult {
    TakeoffSpeeds takeoff{};
    std::optional<double> flaps40Row{};  ///< The flaps 40 table's speed below the gross weight, kt.
    bool normalEicas = false;            ///< The 767-style EICAS is not wanted.
    bool switchesProgram = false;        ///< Reading stopped: `loadProgram` is to take our place.
};

/// Applies the text of a type file to the aircraft type and to the settings.
TypeFileResult applyTypeFile(const ConfigContext& context, std::string_view text);

}  // namespace zar
