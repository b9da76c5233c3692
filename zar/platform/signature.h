#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zar {

/// Whether `signature` was made over the bytes `content` with the private half of `publicKey`:
/// ECDSA on the curve P-256 over SHA-256.
///
/// `signature` is DER, as `openssl dgst -sha256 -sign` writes it. `publicKey` is the text that
/// `openssl pkey -pubout` writes; its BEGIN and END lines and its line breaks may be left out.
bool verifySignature(std::string_view content, std::string_view signature,
                     std::string_view publicKey);

/// The SHA-256 digest of `content`, as 64 lower-case hexadecimal digits; nothing when the system
/// cannot make one.
std::optional<std::string> sha256Text(std::string_view content);

}  // namespace zar
