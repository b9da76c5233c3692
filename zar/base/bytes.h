#pragma once

#include <bit>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Fields of the binary files. They are little-endian, as is every machine that we build for.

namespace zar {

static_assert(std::endian::native == std::endian::little);

template <typename T>
concept BinaryField = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// The field at `offset`, or nothing unless it lies wholly inside `bytes`.
template <BinaryField T>
std::optional<T> fieldAt(std::string_view bytes, std::size_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) return std::nullopt;
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

/// The same, for a record whose length has been checked.
template <BinaryField T>
T fieldOrZero(std::string_view bytes, std::size_t offset) {
    return fieldAt<T>(bytes, offset).value_or(T{});
}

/// Stores a field at `offset`; `bytes` grows with zeros as far as that takes.
template <BinaryField T>
void storeField(std::string& bytes, std::size_t offset, T value) {
    if (bytes.size() < offset + sizeof value) bytes.resize(offset + sizeof value);
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

template <BinaryField T>
void appendField(std::string& bytes, T value) {
    storeField(bytes, bytes.size(), value);
}

}  // namespace zar
