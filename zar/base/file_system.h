#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zar {

struct FileInfo {
    std::uint64_t size = 0;     ///< bytes
    std::int64_t modified = 0;  ///< last change, milliseconds since the start of 1970 (UTC)
    bool readOnly = false;

    bool operator==(const FileInfo&) const = default;
};

/// The one door to the disk, so that a test can fail any operation.
///
/// Paths are relative to the run folder unless they are absolute. Their look-up ignores case and
/// takes "\" for "/". Contents are plain bytes: no line ends are translated. Nothing throws.
class FileSystem {
public:
    /// No file of ours is longer, so `read` refuses one that is.
    static constexpr std::size_t kLargestFile = std::size_t{64} << 20;

    virtual ~FileSystem() = default;

    /// Nothing for a folder, a pattern and a missing, hidden or system file.
    virtual std::optional<FileInfo> info(std::string_view path) = 0;

    /// Up to `count` bytes from `offset` on; fewer where the file ends first. Allocates no more
    /// than the file holds.
    virtual std::optional<std::string> readRange(std::string_view path, std::uint64_t offset,
                                                 std::size_t count) = 0;

    /// The names of a folder's ordinary files, in case-blind order (`lessIgnoringCase`). "" is the
    /// run folder.
    virtual std::optional<std::vector<std::string>> list(std::string_view folder) = 0;

    /// Creates or overwrites. True only when every byte has reached the disk.
    virtual bool write(std::string_view path, std::string_view bytes) = 0;

    /// Writes a new file: refuses where anything stands at `path` already, a link or a folder too,
    /// so that what is written goes nowhere but there.
    virtual bool create(std::string_view path, std::string_view bytes) = 0;

    /// Creates the file when it is missing. What is appended to is a log, which stays in its
    /// folder: a link at `path`, symbolic or a second name of another file, is replaced by a new
    /// file, never written through.
    virtual bool append(std::string_view path, std::string_view bytes) = 0;

    /// Puts a new file at `to` with the change time of `from`: what stood there goes first, a
    /// link too, which is never written through. Refuses a read-only `to` and to copy a file onto
    /// itself.
    virtual bool copy(std::string_view from, std::string_view to) = 0;

    /// Replaces an existing `to` in one step.
    virtual bool rename(std::string_view from, std::string_view to) = 0;

    /// Refuses a read-only file. A symbolic link goes itself, whatever it leads to.
    virtual bool remove(std::string_view path) = 0;

    /// As `remove`, for a read-only file too: for one that must not stay, such as a file found in
    /// the place of a program that was never checked. Refuses a folder.
    virtual bool discard(std::string_view path) = 0;

    /// False as well when it is there already.
    virtual bool makeFolder(std::string_view path) = 0;

    /// Whether both paths lead to one existing file.
    virtual bool sameFile(std::string_view a, std::string_view b) = 0;

    /// Lets the file be started as a program, where the system asks for that.
    virtual bool markExecutable(std::string_view path) = 0;

    /// Whether anything stands at `path`: an ordinary file, a folder or any other entry.
    virtual bool present(std::string_view path) = 0;

    struct Replacement {
        std::string file;
        std::string temporary;
    };

    /// Where a replacement of `path` by way of `temporary` writes: the two paths themselves, or,
    /// where `path` is a symbolic link, the file that it leads to and a temporary file in that
    /// file's folder, named for the link so that two programs sharing the file never share it.
    virtual Replacement replacementOf(std::string_view path, std::string_view temporary) = 0;

    /// Why the last operation that failed did, in the system's words: for the log.
    const std::string& failure() const { return failure_; }

    /// The whole file.
    std::optional<std::string> read(std::string_view path);

    /// Writes `temporary` anew (whatever stood at its name, a link too, is removed first), then
    /// renames it over `path`: a failure at any point leaves the old file whole. A read-only file
    /// is left as it is. Where `path` is a symbolic link, the file it leads to is replaced, with
    /// the temporary file in that file's folder.
    bool replace(std::string_view path, std::string_view bytes, std::string_view temporary);

    /// The same, by way of `path` with ".new" added.
    bool replace(std::string_view path, std::string_view bytes);

    /// The same with a copy of the file `from`, which keeps its change time.
    bool replaceByCopy(std::string_view from, std::string_view path);

    /// The names in `folder` that match a pattern such as "*.TXT", in case-blind order.
    std::vector<std::string> matching(std::string_view folder, std::string_view pattern);

protected:
    /// Keeps `reason` as the failure; false, so that a failing operation can end with it.
    bool fail(std::string reason);

    /// The name of the temporary file beside a linked file, for the link at the full path `link`.
    static std::string temporaryForLink(std::string_view link, std::string_view temporary);

private:
    /// The replacement of `path` by way of `temporary`, which `writeAnew` fills.
    bool replaceThrough(std::string_view path, std::string_view temporary,
                        const std::function<bool(const std::string&)>& writeAnew);

    std::string failure_;
};

/// `folder` and `name` with one separator between them; `name` alone for an empty folder.
std::string joinPath(std::string_view folder, std::string_view name);

/// What follows the last separator.
std::string_view fileNameOf(std::string_view path);

}  // namespace zar
