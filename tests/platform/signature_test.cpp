#include "zar/platform/signature.h"

#include <gtest/gtest.h>

#include "tests/support/signed_sample.h"

namespace zar {
namespace {

using namespace signed_sample;

constexpr std::string_view kOtherKey =
    "-----BEGIN PUBLIC KEY-----\n"
    "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAED5hpTZTWv3j/1C9xeUav8tTlGjPz\n"
    "yg6kspJSaySThe0bSOWMEAeFQdzzYnfvozNOZ1hIBqJ6Js+/reJi0GQdIw==\n"
    "-----END PUBLIC KEY-----\n";

// Written by `openssl dgst -sha256 -sign`, whose numbers may be a byte shorter or longer than 32.
constexpr std::string_view kShortSignature =
    "304302203b0f7cfd1c9daad669d5bf7b1a6a74339b94d6367c91b70c0cb9f576f1c362d2021f4af5"
    "0de88fa9ee7d0769b5ad9124654e193c688f8770ba1770786c138f193a";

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

TEST(Signature, DigestsAsTheStandardSays) {
    EXPECT_EQ(sha256Text("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256Text(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

}  // namespace
}  // namespace zar
