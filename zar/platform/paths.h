#pragma once

#include <string>
#include <string_view>

namespace zar {

/// Where `path` leads from `folder` by the rules of Windows: a backslash separates, and a name
/// matches in any case (an exact match first). Names that do not exist yet stay as they are
/// written.
std::string resolvePath(const std::string& folder, std::string_view path);

}  // namespace zar
