#pragma once

#include <string_view>

namespace zar {

constexpr std::string_view kProgramTitle = "Vistaframe";

/// 1 to 32767: the sibling programs read it from a 16-bit word.
constexpr int kBuildNumber = 100;

}  // namespace zar
