#include "zar/base/file_system.h"

#include "zar/base/text.h"

namespace zar {

std::optional<std::string> FileSystem::read(std::string_view path) {
    auto bytes = readRange(path, 0, kLargestFile + 1);
    if (bytes && bytes->size() > kLargestFile) return std::nullopt;
    return bytes;
}

bool FileSystem::replace(std::string_view path, std::string_view bytes,
                         std::string_view temporary) {
    if (const auto old = info(path); old && old->readOnly) return false;
    if (write(temporary, bytes) && rename(temporary, path)) return true;
    remove(temporary);
    return false;
}

bool FileSystem::replace(std::string_view path, std::string_view bytes) {
    return replace(path, bytes, join(path, ".new"));
}

std::vector<std::string> FileSystem::matching(std::string_view folder, std::string_view pattern) {
    auto names = list(folder).value_or(std::vector<std::string>{});
    std::erase_if(names, [&](const std::string& name) { return !matchesPattern(name, pattern); });
    return names;
}

std::string joinPath(std::string_view folder, std::string_view name) {
    const bool separated = folder.empty() || folder.ends_with('\\') || folder.ends_with('/');
    return join(folder, separated ? "" : "\\", name);
}

std::string_view fileNameOf(std::string_view path) {
    const auto separator = path.find_last_of("\\/");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

}  // namespace zar
