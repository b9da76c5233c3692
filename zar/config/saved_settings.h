#pragma once

#include <string>
#include <string_view>

namespace zar {

struct Cockpit;

/// The whole settings file, with the remarks that explain its keys.
std::string settingsFileText(const Cockpit& cockpit);

/// Adds `remark` to `file` as indented remark lines of about 30 characters.
void IniRemark(std::string& file, std::string_view remark);

}  // namespace zar
