#include "zar/platform/signature.h"

#include <gtest/gtest.h>

#include <string>

namespace zar {
namespace {

constexpr std::string_view kContent = "an update";

constexpr std::string_view kKey =
    "-----BEGIN PUBLIC KEY-----\n"
    "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEB7ZNaorXeFY91u4ubEjr6sQAEyKR\n"
    "1xNv64h+sE8Hw6EoU1FLyMJWcg7wMlQqHnUYXqOA/JxH0Xnr8LTe3DwCTA==\n"
    "-----END PUBLIC KEY-----\n";

constexpr std::string_view kOtherKey =
    "-----BEGIN PUBLIC KEY-----\n"
    "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAED5hpTZTWv3j/1C9xeUav8tTlGjPz\n"
    "yg6kspJSaySThe0bSOWMEAeFQdzzYnfvozNOZ1hIBqJ6Js+/reJi0GQdIw==\n"
    "-----END PUBLIC KEY-----\n";

// Written by `openssl dgst -sha256 -sign`, whose numbers may be a byte shorter or longer than 32.
constexpr std::string_view kShortSignature =
    "304302203b0f7cfd1c9daad669d5bf7b1a6a74339b94d6367c91b70c0cb9f576f1c362d2021f4af5"
    "0de88fa9ee7d0769b5ad9124654e193c688f8770ba1770786c138f193a";
constexpr std::string_view kLongSignature =
    "3046022100c187aab7401af25e051b06261550e32787a7e68223a9d45c2f0d2367b403239f022100"
    "b347469e896fe96102b28ad4267ad9a679144d9953b534398d9503508b67db7f";

std::string fromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

TEST(Signature, AcceptsWhatTheKeySigned) {
    EXPECT_TRUE(verifySignature(kContent, fromHex(kShortSignature), kKey));
    EXPECT_TRUE(verifySignature(kContent, fromHex(kLongSignature), kKey));

    const std::string_view withoutFirstLine = kKey.substr(kKey.find('\n'));
    EXPECT_TRUE(verifySignature(kContent, fromHex(kLongSignature), withoutFirstLine));
}

TEST(Signature, RefusesOtherContentAndOtherKeys) {
    const std::string signature = fromHex(kLongSignature);
    EXPECT_FALSE(verifySignature("an updat", signature, kKey));
    EXPECT_FALSE(verifySignature("", signature, kKey));
    for (const std::string_view key : {kOtherKey, kKey.substr(0, 100), std::string_view()}) {
        EXPECT_FALSE(verifySignature(kContent, signature, key)) << key;
    }
}

TEST(Signature, RefusesEveryDamagedSignature) {
    const std::string signature = fromHex(kLongSignature);
    EXPECT_FALSE(verifySignature(kContent, signature + 'x', kKey));
    for (std::size_t i = 0; i < signature.size(); ++i) {
        std::string changed = signature;
        changed[i] = static_cast<char>(~changed[i]);
        EXPECT_FALSE(verifySignature(kContent, changed, kKey)) << "byte " << i;
        EXPECT_FALSE(verifySignature(kContent, signature.substr(0, i), kKey)) << "length " << i;
    }
}

}  // namespace
}  // namespace zar
