#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zar {

/// The length of a number on the curve P-256: a coordinate, or a half of a signature.
inline constexpr std::size_t kP256NumberBytes = 32;

/// The DER bytes of a public key given as PEM text; they end with the point's X and Y.
/// Nothing unless it is a P-256 key.
std::optional<std::string> decodeP256PublicKey(std::string_view text);

/// Two lower-case hexadecimal digits for each byte.
std::string hexDigits(std::string_view bytes);

}  // namespace zar
