#include "zar/base/file_system.h"

#include <functional>

#include "zar/base/number_text.h"
#include "zar/base/text.h"

namespace zar {

std::optional<std::string> FileSystem::read(std::string_view path) {
    auto bytes = readRange(path, 0, kLargestFile + 1);
    if (bytes && bytes->size() > kLargestFile) return std::nullopt;
    return bytes;
}

bool FileSystem::replaceThrough(std::string_view path, std::string_view temporary,
                                const std::function<bool(const std::string&)>& writeAnew) {
    const auto [target, beside] = replacementOf(path, temporary);
    if (const auto old = info(target); old && old->readOnly) return fail("the file is read-only");
    // Made anew, so that a link left at the temporary's name leads nowhere.
    remove(beside);
    if (writeAnew(beside) && rename(beside, target)) return true;

    const std::string reason = failure();
    remove(beside);
    return fail(reason);
}

bool FileSystem::replace(std::string_view path, std::string_view bytes,
                         std::string_view temporary) {
    return replaceThrough(path, temporary,
                          [&](const std::string& beside) { return create(beside, bytes); });
}

bool FileSystem::replace(std::string_view path, std::string_view bytes) {
    return replace(path, bytes, join(path, ".new"));
}

bool FileSystem::replaceByCopy(std::string_view from, std::string_view path) {
    return replaceThrough(path, join(path, ".new"),
                          [&](const std::string& beside) { return copy(from, beside); });
}

std::vector<std::string> FileSystem::matching(std::string_view folder, std::string_view pattern) {
    auto names = list(folder).value_or(std::vector<std::string>{});
    std::erase_if(names, [&](const std::string& name) { return !matchesPattern(name, pattern); });
    return names;
}

bool FileSystem::fail(std::string reason) {
    failure_ = std::move(reason);
    return false;
}

std::string FileSystem::temporaryForLink(std::string_view link, std::string_view temporary) {
    const auto mark = static_cast<std::uint32_t>(std::hash<std::string_view>{}(link));
    return join(fileNameOf(temporary), ".", hexText(mark));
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
