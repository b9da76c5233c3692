#include "zar/platform/disk.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "zar/platform/linux/descriptor.h"

namespace zar {
namespace {

namespace fs = std::filesystem;

std::optional<FileInfo> regularFile(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    // The permission bit counts for the superuser too.
    return FileInfo{.size = static_cast<std::uint64_t>(status.st_size),
                    .modified = status.st_mtim.tv_sec * 1000 + status.st_mtim.tv_nsec / 1'000'000,
                    .readOnly = (status.st_mode & S_IWUSR) == 0};
}

std::optional<FileInfo> ordinaryFile(const std::string& path) {
    if (fileNameOf(path).starts_with('.')) return std::nullopt;
    return regularFile(path);
}

/// As on Windows, a read-only file is neither changed, replaced nor deleted.
bool isProtected(const std::string& path) {
    const auto file = regularFile(path);
    return file && file->readOnly;
}

bool isLink(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

/// Whether what stands at `path` gives way to a log of its own: a link, symbolic or one of
/// several names of a file, or anything else that is neither a file nor a folder (a pipe there
/// would hold the line up until someone read it).
bool givesWayToALog(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || S_ISDIR(status.st_mode)) return false;
    return !S_ISREG(status.st_mode) || status.st_nlink > 1;
}

enum class Opened { Ordinary, OtherNames, NotAFile };

Opened whatIsOpen(const Descriptor& file) {
    struct stat status {};
    if (fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode)) return Opened::NotAFile;
    return status.st_nlink > 1 ? Opened::OtherNames : Opened::Ordinary;
}

bool writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written =
            TEMP_FAILURE_RETRY(::write(file.number(), bytes.data(), bytes.size()));
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Waits until a file, or the entries of a folder, have reached the disk.
bool flush(const std::string& path) { return fsync(Descriptor(path, O_RDONLY).number()) == 0; }

constexpr std::string_view kReadOnly = "the file is read-only";

/// Where the symbolic link at `link` leads, through further links; nothing when it is no link.
std::optional<fs::path> linkTarget(const fs::path& link) {
    constexpr int kMostLinks = 40;  // as the system follows them
    std::error_code error;
    if (!fs::is_symlink(link, error)) return std::nullopt;
    fs::path target = link;
    for (int followed = 0; followed < kMostLinks && fs::is_symlink(target, error); ++followed) {
        const fs::path next = fs::read_symlink(target, error);
        if (error) return std::nullopt;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target.lexically_normal();
}

}  // namespace

bool Disk::failedBySystem() { return fail(std::strerror(errno)); }

std::optional<FileInfo> Disk::info(std::string_view path) { return ordinaryFile(resolved(path)); }

std::optional<std::string> Disk::readRange(std::string_view path, std::uint64_t offset,
                                           std::size_t count) {
    const std::string source = resolved(path);
    if (!regularFile(source)) {
        fail("it is not an ordinary file");
        return std::nullopt;
    }
    // Judged again as opened, without waiting: a pipe put there meanwhile would hold the read up.
    const Descriptor file(source, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file || fstat(file.number(), &status) != 0) {
        failedBySystem();
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        fail("it is not an ordinary file");
        return std::nullopt;
    }

    const auto size = static_cast<std::uint64_t>(status.st_size);
    std::string bytes(std::min<std::uint64_t>(count, size - std::min(offset, size)), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const auto place = static_cast<off_t>(offset + done);
        const ssize_t received =
            TEMP_FAILURE_RETRY(pread(file.number(), &bytes[done], bytes.size() - done, place));
        if (received < 0) {
            failedBySystem();
            return std::nullopt;
        }
        if (received == 0) bytes.resize(done);
        done += static_cast<std::size_t>(received);
    }
    return bytes;
}

std::optional<std::vector<std::string>> Disk::ordinaryFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (ordinaryFile(entry->path())) names.push_back(entry->path().filename());
    }
    if (error) return std::nullopt;
    return names;
}

bool Disk::write(std::string_view path, std::string_view bytes) {
    const std::string target = resolved(path);
    if (isProtected(target)) return fail(std::string(kReadOnly));
    Descriptor file(target, O_WRONLY | O_CREAT | O_TRUNC);
    return (file && writeAll(file, bytes) && fsync(file.number()) == 0 && file.close()) ||
           failedBySystem();
}

bool Disk::create(std::string_view path, std::string_view bytes) {
    // O_EXCL refuses a link as well, even one that leads nowhere.
    Descriptor file(resolved(path), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    return (file && writeAll(file, bytes) && fsync(file.number()) == 0 && file.close()) ||
           failedBySystem();
}

bool Disk::append(std::string_view path, std::string_view bytes) {
    const std::string target = resolved(path);
    // What is appended to is a log, which is never a link: a symbolic link or a second name of
    // another file planted at its name gives way to a file of its own, and so does a pipe. A
    // symbolic link planted after this look makes the opening fail, a pipe with no reader too;
    // a second name planted then goes before a byte is written, and a pipe with a reader gets
    // none.
    if (givesWayToALog(target) && unlink(target.c_str()) != 0) return failedBySystem();
    if (isProtected(target)) return fail(std::string(kReadOnly));
    Descriptor file(target, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
    if (!file) return failedBySystem();
    switch (whatIsOpen(file)) {
        case Opened::Ordinary: break;
        case Opened::NotAFile: return fail("the log's name is not a file");
        case Opened::OtherNames:
            file.close();
            if (unlink(target.c_str()) != 0) return failedBySystem();
            file = Descriptor(target, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK);
            break;
    }
    return (file && writeAll(file, bytes) && file.close()) || failedBySystem();
}

bool Disk::copy(std::string_view from, std::string_view to) {
    const std::string source = resolved(from);
    const std::string target = resolved(to);
    if (isProtected(target)) return fail(std::string(kReadOnly));
    // Judged as opened, without waiting, as a read is.
    const Descriptor input(source, O_RDONLY | O_NONBLOCK);
    struct stat original {};
    if (!input || fstat(input.number(), &original) != 0) return failedBySystem();
    if (!S_ISREG(original.st_mode)) return fail("it is not an ordinary file");
    if (struct stat old{}; stat(target.c_str(), &old) == 0 && old.st_dev == original.st_dev &&
                           old.st_ino == original.st_ino) {
        return fail("it is the same file");
    }

    // The copy is a file made anew: what stood at its name goes, a link too, and one planted
    // after that makes the copy fail rather than carry the bytes to where it leads.
    if (unlink(target.c_str()) != 0 && errno != ENOENT) return failedBySystem();
    Descriptor output(target, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!output) return failedBySystem();
    std::string buffer(std::size_t{1} << 16, '\0');
    for (;;) {
        const ssize_t received =
            TEMP_FAILURE_RETRY(::read(input.number(), buffer.data(), buffer.size()));
        if (received < 0) return failedBySystem();
        if (received == 0) break;
        if (!writeAll(output,
                      std::string_view(buffer.data(), static_cast<std::size_t>(received)))) {
            return failedBySystem();
        }
    }
    // The copy keeps the change time and the permissions, a read-only mark too.
    const timespec times[] = {{.tv_sec = 0, .tv_nsec = UTIME_OMIT}, original.st_mtim};
    futimens(output.number(), times);
    fchmod(output.number(), original.st_mode & 07777);
    return (fsync(output.number()) == 0 && output.close()) || failedBySystem();
}

bool Disk::rename(std::string_view from, std::string_view to) {
    const std::string target = resolved(to);
    if (isProtected(target)) return fail(std::string(kReadOnly));
    if (::rename(resolved(from).c_str(), target.c_str()) != 0) return failedBySystem();
    flush(fs::path(target).parent_path());
    return true;
}

bool Disk::remove(std::string_view path) {
    const std::string target = resolved(path);
    // A link goes, whatever it leads to, as on Windows: the file there stays as it is.
    return (isLink(target) || !isProtected(target)) && unlink(target.c_str()) == 0;
}

bool Disk::discard(std::string_view path) {
    return unlink(resolved(path).c_str()) == 0 || failedBySystem();
}

bool Disk::makeFolder(std::string_view path) {
    std::error_code error;
    return fs::create_directory(resolved(path), error);
}

bool Disk::sameFile(std::string_view a, std::string_view b) {
    std::error_code error;
    return fs::equivalent(resolved(a), resolved(b), error);
}

bool Disk::markExecutable(std::string_view path) {
    // The file itself, never one that a link put at its name leads to.
    const Descriptor file(resolved(path), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    struct stat status {};
    constexpr mode_t kEverybody = S_IXUSR | S_IXGRP | S_IXOTH;
    return (file && fstat(file.number(), &status) == 0 &&
            fchmod(file.number(), (status.st_mode & 07777) | kEverybody) == 0) ||
           failedBySystem();
}

bool Disk::present(std::string_view path) {
    struct stat status {};
    return lstat(resolved(path).c_str(), &status) == 0;
}

FileSystem::Replacement Disk::replacementOf(std::string_view path, std::string_view temporary) {
    const std::string link = resolved(path);
    const auto target = linkTarget(link);
    if (!target) return {std::string(path), std::string(temporary)};
    return {target->string(), (target->parent_path() / temporaryForLink(link, temporary)).string()};
}

}  // namespace zar
