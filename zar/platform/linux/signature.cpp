#include "zar/platform/signature.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <array>
#include <memory>

#include "zar/platform/public_key.h"

namespace zar {
namespace {

using PublicKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Digest = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

PublicKey importKey(std::string_view der) {
    const unsigned char* cursor = bytesOf(der);
    return {d2i_PUBKEY(nullptr, &cursor, static_cast<long>(der.size())), EVP_PKEY_free};
}

}  // namespace

bool verifySignature(std::string_view content, std::string_view signature,
                     std::string_view publicKey) {
    const auto der = decodeP256PublicKey(publicKey);
    if (!der) return false;

    const PublicKey key = importKey(*der);
    const Digest digest(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    return key && digest &&
           EVP_DigestVerifyInit(digest.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
           EVP_DigestVerify(digest.get(), bytesOf(signature), signature.size(), bytesOf(content),
                            content.size()) == 1;
}

std::optional<std::string> sha256Text(std::string_view content) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(content.data(), content.size(), digest.data(), &length, EVP_sha256(), nullptr) !=
        1) {
        return std::nullopt;
    }
    return hexDigits(std::string_view(reinterpret_cast<const char*>(digest.data()), length));
}

}  // namespace zar
