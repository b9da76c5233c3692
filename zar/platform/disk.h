#pragma once

#include <string>
#include <utility>

#include "zar/base/file_system.h"
#include "zar/platform/paths.h"

namespace zar {

/// The computer's own files. On Linux a name that starts with a dot counts as hidden.
class Disk final : public FileSystem {
public:
    /// Relative paths are taken in `runFolder`.
    explicit Disk(std::string runFolder) : runFolder_(std::move(runFolder)) {}

    std::optional<FileInfo> info(std::string_view path) override;
    std::optional<std::string> readRange(std::string_view path, std::uint64_t offset,
                                         std::size_t count) override;
    std::optional<std::vector<std::string>> list(std::string_view folder) override;
    bool write(std::string_view path, std::string_view bytes) override;
    bool create(std::string_view path, std::string_view bytes) override;
    bool append(std::string_view path, std::string_view bytes) override;
    bool copy(std::string_view from, std::string_view to) override;
    bool rename(std::string_view from, std::string_view to) override;
    bool remove(std::string_view path) override;
    bool discard(std::string_view path) override;
    bool makeFolder(std::string_view path) override;
    bool sameFile(std::string_view a, std::string_view b) override;
    bool markExecutable(std::string_view path) override;
    bool present(std::string_view path) override;
    Replacement replacementOf(std::string_view path, std::string_view temporary) override;

private:
    std::string resolved(std::string_view path) const { return resolvePath(runFolder_, path); }

    /// The names of the ordinary files in the folder at the full path `folder`, in any order.
    static std::optional<std::vector<std::string>> ordinaryFiles(const std::string& folder);

    /// Keeps the system's reason for the call that has just failed; false.
    bool failedBySystem();

    std::string runFolder_;
};

}  // namespace zar
