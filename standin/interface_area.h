#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace standin {

/// The 64 KiB that a simulator shows its clients. Beyond them reads give zeros and writes are lost.
class InterfaceArea {
public:
    void read(std::size_t offset, std::span<std::byte> into) const;
    void write(std::size_t offset, std::span<const std::byte> bytes);

    template <class Value>
    Value get(std::size_t offset) const {
        Value value{};
        read(offset, std::as_writable_bytes(std::span(&value, 1)));
        return value;
    }

    template <class Value>
    void set(std::size_t offset, Value value) {
        write(offset, std::as_bytes(std::span(&value, 1)));
    }

    /// Stores the text and a closing NUL.
    void setText(std::size_t offset, std::string_view text);

private:
    std::size_t bytesInside(std::size_t offset, std::size_t size) const;

    std::array<std::byte, 0x10000> bytes_{};
};

}  // namespace standin
