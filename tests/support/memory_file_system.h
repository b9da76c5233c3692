#pragma once

#include <functional>
#include <map>
#include <string>

#include "zar/base/clock.h"
#include "zar/base/file_system.h"
#include "zar/base/log.h"

namespace zar {

/// A disk in memory, on which any operation can be made to fail.
class MemoryFileSystem final : public FileSystem {
public:
    enum class Operation { Info, Read, List, Write, Append, Copy, Rename, Remove };

    /// Asked before every operation, with the path that it reads or else changes. A write or a
    /// copy that fails leaves half of its bytes behind, as on a full disk.
    std::function<bool(Operation, std::string_view path)> fails;

    // These four never fail: they set a test up and look at its outcome.
    void put(std::string_view path, std::string_view bytes);
    bool has(std::string_view path) const;
    std::string contents(std::string_view path) const;  ///< empty for a missing file
    FileInfo& attributes(std::string_view path);

    std::optional<FileInfo> info(std::string_view path) override;
    std::optional<std::string> readRange(std::string_view path, std::uint64_t offset,
                                         std::size_t count) override;
    std::optional<std::vector<std::string>> list(std::string_view folder) override;
    bool write(std::string_view path, std::string_view bytes) override;
    /// Fails as a write does.
    bool create(std::string_view path, std::string_view bytes) override;
    bool append(std::string_view path, std::string_view bytes) override;
    bool copy(std::string_view from, std::string_view to) override;
    bool rename(std::string_view from, std::string_view to) override;
    bool remove(std::string_view path) override;
    bool discard(std::string_view path) override;
    bool makeFolder(std::string_view) override { return true; }  // a path needs none here
    bool sameFile(std::string_view a, std::string_view b) override;
    bool markExecutable(std::string_view path) override { return has(path); }
    bool present(std::string_view path) override;
    /// Knows no links.
    Replacement replacementOf(std::string_view path, std::string_view temporary) override {
        return {std::string(path), std::string(temporary)};
    }

private:
    struct File {
        std::string name;
        std::string bytes;
        FileInfo info;
    };

    /// Asks `fails`, and keeps a reason when it says so.
    bool failing(Operation operation, std::string_view path);
    bool readOnly(std::string_view path);
    bool isFolder(std::string_view path) const;
    const File* find(std::string_view path) const;
    bool store(Operation operation, std::string_view path, std::string_view bytes);

    std::map<std::string, File> files_;
    std::int64_t lastChange_ = 1'709'640'000'000;  ///< every change comes two seconds later
};

/// What most code that touches files asks for.
struct TestDisk {
    MemoryFileSystem files;
    SteppedClock clock;
    bool logEnabled = true;
    Log log{files, clock, logEnabled};

    std::string logText() const { return files.contents("zar.log"); }
};

}  // namespace zar
