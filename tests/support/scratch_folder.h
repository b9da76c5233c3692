#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace zar {

/// A new, empty folder on the real disk, deleted with this object.
class ScratchFolder {
public:
    ScratchFolder() { std::filesystem::create_directory(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                  ("zar test " + std::to_string(std::random_device()()));
};

}  // namespace zar
