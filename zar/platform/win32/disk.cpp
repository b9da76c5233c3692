#include "zar/platform/disk.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "zar/base/text.h"
#include "zar/platform/win32/handle.h"

namespace zar {
namespace {

constexpr DWORD kNotOrdinary =
    FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

constexpr std::uint64_t joinHalves(DWORD high, DWORD low) {
    return (std::uint64_t{high} << 32) | low;
}

/// File times count tenths of a microsecond from 1601.
std::int64_t millisecondsSince1970(const FILETIME& time) {
    constexpr std::int64_t kFrom1601To1970 = 11'644'473'600'000;
    return static_cast<std::int64_t>(joinHalves(time.dwHighDateTime, time.dwLowDateTime) / 10'000) -
           kFrom1601To1970;
}

/// The other cockpit programs use the same files, and must never find one locked.
Handle openShared(const std::string& path, DWORD access, DWORD creation,
                  DWORD flags = FILE_ATTRIBUTE_NORMAL) {
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    return adopt(CreateFileA(path.c_str(), access, kShareAll, nullptr, creation, flags, nullptr));
}

/// Whether `path` is a symbolic link. Other reparse points, such as files a sync service keeps,
/// are the files themselves.
bool isLink(const std::string& path) {
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    FindClose(search);
    return (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           found.dwReserved0 == IO_REPARSE_TAG_SYMLINK;
}

/// `path` with its file name spelled as the folder holds it, where it is there.
std::string spelledAsHeld(const std::string& path) {
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return path;
    FindClose(search);
    return join(std::string_view(path).substr(0, path.size() - fileNameOf(path).size()),
                found.cFileName);
}

bool writeAll(const Handle& file, std::string_view bytes) {
    DWORD written = 0;
    return WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) &&
           written == bytes.size();
}

/// What the file tells of itself once opened: through a link, the file it leads to.
std::optional<BY_HANDLE_FILE_INFORMATION> openedFacts(const std::string& path) {
    const Handle file = openShared(path, FILE_READ_ATTRIBUTES, OPEN_EXISTING);
    BY_HANDLE_FILE_INFORMATION facts{};
    if (!file || !GetFileInformationByHandle(file.get(), &facts)) return std::nullopt;
    return facts;
}

/// The volume and the file's number on it.
std::optional<std::tuple<DWORD, std::uint64_t>> identityOf(const std::string& path) {
    const auto facts = openedFacts(path);
    if (!facts) return std::nullopt;
    return std::tuple(facts->dwVolumeSerialNumber,
                      joinHalves(facts->nFileIndexHigh, facts->nFileIndexLow));
}

/// The system's own words for an error code, without the line end it gives them.
std::string describeError(DWORD code) {
    std::array<char, 512> text{};
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                       text.data(), static_cast<DWORD>(text.size()), nullptr);
    if (length == 0) return join("error ", std::to_string(code));
    return std::string(trimmed(std::string_view(text.data(), length)));
}

/// The path that an open file is known by in the end, in the ordinary drive-letter form.
std::optional<std::string> finalPathOf(const Handle& file) {
    std::array<char, MAX_PATH * 4> path{};
    const DWORD length =
        GetFinalPathNameByHandleA(file.get(), path.data(), static_cast<DWORD>(path.size()), 0);
    if (length == 0 || length >= path.size()) return std::nullopt;
    const std::string_view found(path.data(), length);
    if (found.starts_with("\\\\?\\UNC\\")) return join("\\\\", found.substr(8));
    if (found.starts_with("\\\\?\\")) return std::string(found.substr(4));
    return std::string(found);
}

constexpr std::string_view kReadOnly = "the file is read-only";

}  // namespace

bool Disk::failedBySystem() { return fail(describeError(GetLastError())); }

std::optional<FileInfo> Disk::info(std::string_view path) {
    const std::string name = resolved(path);
    WIN32_FILE_ATTRIBUTE_DATA facts{};
    if (!GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &facts)) return std::nullopt;
    if ((facts.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        // A link tells of itself; opened, it tells of the file it leads to, as on Linux.
        const auto target = openedFacts(name);
        if (!target) return std::nullopt;
        facts.dwFileAttributes = target->dwFileAttributes;
        facts.nFileSizeHigh = target->nFileSizeHigh;
        facts.nFileSizeLow = target->nFileSizeLow;
        facts.ftLastWriteTime = target->ftLastWriteTime;
    }
    if ((facts.dwFileAttributes & kNotOrdinary) != 0) return std::nullopt;
    return FileInfo{.size = joinHalves(facts.nFileSizeHigh, facts.nFileSizeLow),
                    .modified = millisecondsSince1970(facts.ftLastWriteTime),
                    .readOnly = (facts.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0};
}

std::optional<std::string> Disk::readRange(std::string_view path, std::uint64_t offset,
                                           std::size_t count) {
    const Handle file = openShared(resolved(path), GENERIC_READ, OPEN_EXISTING);
    LARGE_INTEGER length{};
    if (!file || !GetFileSizeEx(file.get(), &length)) {
        failedBySystem();
        return std::nullopt;
    }
    const auto size = static_cast<std::uint64_t>(length.QuadPart);
    if (offset >= size) return "";

    const auto wanted =
        static_cast<DWORD>(std::min<std::uint64_t>({count, size - offset, MAXDWORD}));
    std::string bytes(wanted, '\0');
    DWORD received = 0;
    if (!SetFilePointerEx(file.get(), {.QuadPart = static_cast<LONGLONG>(offset)}, nullptr,
                          FILE_BEGIN) ||
        !ReadFile(file.get(), bytes.data(), wanted, &received, nullptr)) {
        failedBySystem();
        return std::nullopt;
    }
    bytes.resize(received);
    return bytes;
}

std::optional<std::vector<std::string>> Disk::ordinaryFiles(const std::string& folder) {
    WIN32_FIND_DATAA entry{};
    const HANDLE search = FindFirstFileA(resolvePath(folder, "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return std::nullopt;

    std::vector<std::string> names;
    do {
        if ((entry.dwFileAttributes & kNotOrdinary) == 0) names.emplace_back(entry.cFileName);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return names;
}

bool Disk::write(std::string_view path, std::string_view bytes) {
    const Handle file = openShared(resolved(path), GENERIC_WRITE, CREATE_ALWAYS);
    return (file && writeAll(file, bytes) && FlushFileBuffers(file.get())) || failedBySystem();
}

bool Disk::create(std::string_view path, std::string_view bytes) {
    // A name that is taken, by a link too, is refused.
    const Handle file = openShared(resolved(path), GENERIC_WRITE, CREATE_NEW);
    return (file && writeAll(file, bytes) && FlushFileBuffers(file.get())) || failedBySystem();
}

bool Disk::append(std::string_view path, std::string_view bytes) {
    // What is appended to is a log, which is never a link: a symbolic link planted at its name
    // gives way to a file of its own, and one planted after this look is written as itself, not
    // followed. A second name of another file goes before a byte is written, and the log is made
    // anew.
    const std::string target = resolved(path);
    if (isLink(target) && !DeleteFileA(target.c_str())) return failedBySystem();
    constexpr DWORD kAsItself = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;
    const auto open = [&] {
        Handle file = openShared(target, FILE_APPEND_DATA, OPEN_ALWAYS, kAsItself);
        BY_HANDLE_FILE_INFORMATION facts{};
        if (!file || !GetFileInformationByHandle(file.get(), &facts) || facts.nNumberOfLinks <= 1) {
            return file;
        }
        file.reset();
        if (!DeleteFileA(target.c_str())) return file;
        return openShared(target, FILE_APPEND_DATA, CREATE_NEW, kAsItself);
    };
    const Handle file = open();
    return (file && writeAll(file, bytes)) || failedBySystem();
}

bool Disk::copy(std::string_view from, std::string_view to) {
    // Not every file system refuses to copy over a read-only file.
    if (const auto old = info(to); old && old->readOnly) return fail(std::string(kReadOnly));
    const std::string source = resolved(from);
    // The file made anew keeps the name as it was spelled.
    const std::string target = spelledAsHeld(resolved(to));
    const auto original = identityOf(source);
    if (!original) return failedBySystem();
    if (original == identityOf(target)) return fail("it is the same file");

    // The copy is a file made anew: what stood at its name goes, a link too, and one planted
    // after that makes the copy fail rather than carry the bytes to where it leads.
    if (!DeleteFileA(target.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) {
        return failedBySystem();
    }
    if (!CopyFileA(source.c_str(), target.c_str(), TRUE)) return failedBySystem();

    // The copy of a read-only file cannot be opened to be flushed.
    const Handle file = openShared(target, GENERIC_WRITE, OPEN_EXISTING);
    return !file || FlushFileBuffers(file.get()) || failedBySystem();
}

bool Disk::rename(std::string_view from, std::string_view to) {
    // Not every file system refuses this by itself.
    if (const auto old = info(to); old && old->readOnly) return fail(std::string(kReadOnly));
    return MoveFileExA(resolved(from).c_str(), resolved(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ||
           failedBySystem();
}

bool Disk::remove(std::string_view path) { return DeleteFileA(resolved(path).c_str()); }

bool Disk::discard(std::string_view path) {
    const std::string target = resolved(path);
    // A link's own mark is left alone: it goes as itself.
    const DWORD attributes = GetFileAttributesA(target.c_str());
    constexpr DWORD kKept = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0 &&
        (attributes & kKept) == 0) {
        SetFileAttributesA(target.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    }
    return DeleteFileA(target.c_str()) || failedBySystem();
}

bool Disk::makeFolder(std::string_view path) {
    return CreateDirectoryA(resolved(path).c_str(), nullptr);
}

bool Disk::sameFile(std::string_view a, std::string_view b) {
    const auto identity = identityOf(resolved(a));
    return identity && identity == identityOf(resolved(b));
}

bool Disk::markExecutable(std::string_view path) {
    return info(path).has_value() || fail("the file is not there");
}

bool Disk::present(std::string_view path) {
    return GetFileAttributesA(resolved(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

FileSystem::Replacement Disk::replacementOf(std::string_view path, std::string_view temporary) {
    const std::string link = resolved(path);
    // Opened through the link, the file tells where it lies.
    const auto target = isLink(link)
                            ? finalPathOf(openShared(link, FILE_READ_ATTRIBUTES, OPEN_EXISTING))
                            : std::nullopt;
    if (!target) return {std::string(path), std::string(temporary)};

    const std::string folder = target->substr(0, target->size() - fileNameOf(*target).size());
    return {*target, join(folder, temporaryForLink(link, temporary))};
}

}  // namespace zar
