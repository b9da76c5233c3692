#include "zar/platform/signature.h"

#include <windows.h>
// After windows.h, whose types it needs.
#include <bcrypt.h>

#include <memory>

#include "zar/platform/public_key.h"

namespace zar {
namespace {

constexpr char kDerInteger = 0x02;
constexpr char kDerSequence = 0x30;
constexpr std::size_t kSha256Bytes = 32;

/// Takes one DER value off the front of `der`. Nothing in a signature needs the long length form.
std::optional<std::string_view> takeValue(std::string_view& der, char tag) {
    if (der.size() < 2 || der[0] != tag) return std::nullopt;
    const std::size_t length = static_cast<unsigned char>(der[1]);
    if (length > der.size() - 2) return std::nullopt;
    const std::string_view value = der.substr(2, length);
    der.remove_prefix(2 + length);
    return value;
}

/// Takes an integer off the front of `der` and pads it to the curve's width.
std::optional<std::string> takeNumber(std::string_view& der) {
    auto digits = takeValue(der, kDerInteger);
    if (!digits) return std::nullopt;
    if (digits->starts_with('\0')) digits->remove_prefix(1);
    if (digits->size() > kP256NumberBytes) return std::nullopt;
    return std::string(kP256NumberBytes - digits->size(), '\0').append(*digits);
}

/// BCrypt wants the two numbers of a signature side by side.
std::optional<std::string> plainSignature(std::string_view der) {
    auto numbers = takeValue(der, kDerSequence);
    if (!numbers || !der.empty()) return std::nullopt;
    const auto r = takeNumber(*numbers);
    const auto s = takeNumber(*numbers);
    if (!r || !s || !numbers->empty()) return std::nullopt;
    return *r + *s;
}

/// BCrypt's declarations lack `const`, but it does not write to its inputs.
PUCHAR bytesOf(std::string_view text) {
    return reinterpret_cast<PUCHAR>(const_cast<char*>(text.data()));
}
ULONG sizeOf(std::string_view text) { return static_cast<ULONG>(text.size()); }

using Owned = std::unique_ptr<void, void (*)(void*)>;

Owned openAlgorithm(LPCWSTR name) {
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    BCryptOpenAlgorithmProvider(&algorithm, name, nullptr, 0);
    return {algorithm, [](void* handle) { BCryptCloseAlgorithmProvider(handle, 0); }};
}

std::optional<std::string> sha256Digest(std::string_view content) {
    const Owned algorithm = openAlgorithm(BCRYPT_SHA256_ALGORITHM);
    BCRYPT_HASH_HANDLE hash = nullptr;
    if (!BCRYPT_SUCCESS(BCryptCreateHash(algorithm.get(), &hash, nullptr, 0, nullptr, 0, 0)))
        return std::nullopt;
    const Owned owner(hash, [](void* handle) { BCryptDestroyHash(handle); });

    std::string digest(kSha256Bytes, '\0');
    if (!BCRYPT_SUCCESS(BCryptHashData(hash, bytesOf(content), sizeOf(content), 0)) ||
        !BCRYPT_SUCCESS(BCryptFinishHash(hash, bytesOf(digest), sizeOf(digest), 0))) {
        return std::nullopt;
    }
    return digest;
}

Owned importKey(const Owned& algorithm, std::string_view der) {
    const BCRYPT_ECCKEY_BLOB header = {BCRYPT_ECDSA_PUBLIC_P256_MAGIC, kP256NumberBytes};
    std::string blob(reinterpret_cast<const char*>(&header), sizeof header);
    blob += der.substr(der.size() - 2 * kP256NumberBytes);

    BCRYPT_KEY_HANDLE key = nullptr;
    BCryptImportKeyPair(algorithm.get(), nullptr, BCRYPT_ECCPUBLIC_BLOB, &key, bytesOf(blob),
                        sizeOf(blob), 0);
    return {key, [](void* handle) { BCryptDestroyKey(handle); }};
}

}  // namespace

bool verifySignature(std::string_view content, std::string_view signature,
                     std::string_view publicKey) {
    const auto der = decodeP256PublicKey(publicKey);
    const auto numbers = plainSignature(signature);
    const auto digest = sha256Digest(content);
    if (!der || !numbers || !digest) return false;

    const Owned algorithm = openAlgorithm(BCRYPT_ECDSA_P256_ALGORITHM);
    const Owned key = importKey(algorithm, *der);
    return key && BCRYPT_SUCCESS(BCryptVerifySignature(key.get(), nullptr, bytesOf(*digest),
                                                       sizeOf(*digest), bytesOf(*numbers),
                                                       sizeOf(*numbers), 0));
}

std::optional<std::string> sha256Text(std::string_view content) {
    const auto digest = sha256Digest(content);
    return digest ? std::optional(hexDigits(*digest)) : std::nullopt;
}

}  // namespace zar
