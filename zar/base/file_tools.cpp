#include "zar/base/file_tools.h"

#include "zar/base/clock.h"
#include "zar/base/text.h"

namespace zar {
namespace {

/// A look at the length of a file. Only the look at a file that is there is logged when it is
/// slow, as a slow folder shows in it.
std::optional<FileInfo> timedLook(FileSystem& files, Log& log, std::string_view path) {
    constexpr std::int64_t kSlowAccessMs = 100;
    const std::int64_t start = log.clock().milliseconds();
    const auto info = files.info(path);
    const std::int64_t elapsed = log.clock().milliseconds() - start;
    if (info && elapsed > kSlowAccessMs) {
        log.WriteLog("time to access file " + std::to_string(elapsed));
    }
    return info;
}

}  // namespace

bool FileExists(FileSystem& files, Log& log, std::string_view path) {
    if (path.empty() || !files.info(path)) return false;
    const auto info = timedLook(files, log, path);
    return info && info->size > 0;
}

bool SafeFileCopy(FileSystem& files, Log& log, std::string_view source,
                  std::string_view destination) {
    if (trimmed(source).empty() || trimmed(destination).empty()) return false;
    if (source == destination) return true;

    const std::string failure = join(source, " to ", destination, " (Copy Error)");
    if (!FileExists(files, log, source)) {
        log.WriteLog(failure + " file1 doesn't exist");
        return false;
    }
    // Names that differ in case, or a link, may lead to the source itself, which no copy can
    // replace: that is reported, though the destination does hold the source's bytes.
    if (files.sameFile(source, destination)) {
        log.WriteLog(failure);
        return true;
    }
    if (files.replaceByCopy(source, destination)) return true;
    log.WriteLog(failure);
    return false;
}

std::optional<std::string> readOrReport(FileSystem& files, Log& log, std::string_view path,
                                        FileLook look) {
    const auto refuse = [&](std::string_view why) {
        log.WriteLog(join(path, " refused: ", why));
        return std::nullopt;
    };
    const auto found =
        look == FileLook::AsFileExists ? timedLook(files, log, path) : files.info(path);
    if (!found) {
        if (files.present(path)) return refuse("it is not an ordinary file");
        return std::nullopt;
    }
    if (found->size == 0) return std::nullopt;
    if (found->size > FileSystem::kLargestFile) {
        return refuse(
            join("it is larger than ", std::to_string(FileSystem::kLargestFile >> 20), " MiB"));
    }

    auto bytes = files.read(path);
    if (!bytes) return refuse(join("it cannot be read (", files.failure(), ")"));
    return bytes;
}

bool replaceOrReport(FileSystem& files, Log& log, std::string_view path, std::string_view bytes,
                     std::string_view temporary) {
    if (files.replace(path, bytes, temporary)) return true;
    log.WriteLog(join(path, " not saved: ", files.failure()));
    return false;
}

bool ArincVersion(FileSystem& files, int version, int& programVersion) {
    programVersion = version;
    return files.replace("pfdversion.txt", join("zar", std::to_string(version), kLineEnd));
}

}  // namespace zar
