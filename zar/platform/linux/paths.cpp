#include "zar/platform/paths.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>

namespace zar {
namespace {

namespace fs = std::filesystem;

fs::path entryInAnyCase(const fs::path& folder, const fs::path& name) {
    std::error_code error;
    if (fs::exists(folder / name, error)) return folder / name;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (strcasecmp(entry->path().filename().c_str(), name.c_str()) == 0) return entry->path();
    }
    return folder / name;
}

}  // namespace

std::string resolvePath(const std::string& folder, std::string_view path) {
    std::string slashed(path);
    std::ranges::replace(slashed, '\\', '/');

    fs::path resolved = folder;
    for (const fs::path& name : fs::path(slashed)) resolved = entryInAnyCase(resolved, name);
    return resolved.string();
}

}  // namespace zar
