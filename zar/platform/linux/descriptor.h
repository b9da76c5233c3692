#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace zar {

/// An open file or folder that closes with its scope and is not inherited by started programs.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags)
        : number_(::open(path.c_str(), flags | O_CLOEXEC, kPermissions)) {}
    /// Takes over what a system call returned; -1 is no file.
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            close();
            number_ = std::exchange(other.number_, -1);
        }
        return *this;
    }
    ~Descriptor() { close(); }

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }

    /// False when it was not open, or when the last of the written data was lost.
    bool close() { return number_ >= 0 && ::close(std::exchange(number_, -1)) == 0; }

private:
    /// Of a new file, before the user's mask.
    static constexpr mode_t kPermissions = 0666;

    int number_;
};

}  // namespace zar
