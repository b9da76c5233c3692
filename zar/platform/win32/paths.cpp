#include "zar/platform/paths.h"

#include <algorithm>

namespace zar {

std::string resolvePath(const std::string& folder, std::string_view path) {
    const bool hasDrive = path.size() >= 2 && path[1] == ':';
    const bool standsAlone = hasDrive || path.starts_with('\\') || path.starts_with('/');
    std::string resolved = standsAlone ? "" : folder;
    if (!standsAlone && !folder.ends_with('\\')) resolved += '\\';
    resolved += path;
    std::ranges::replace(resolved, '/', '\\');
    return resolved;
}

}  // namespace zar
