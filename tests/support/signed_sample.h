#pragma once

#include <string>
#include <string_view>

/// A text, and its signature by a key whose private half was thrown away.
namespace zar::signed_sample {

constexpr std::string_view kContent = "an update";

constexpr std::string_view kKey =
    "-----BEGIN PUBLIC KEY-----\n"
    "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEB7ZNaorXeFY91u4ubEjr6sQAEyKR\n"
    "1xNv64h+sE8Hw6EoU1FLyMJWcg7wMlQqHnUYXqOA/JxH0Xnr8LTe3DwCTA==\n"
    "-----END PUBLIC KEY-----\n";

constexpr std::string_view kLongSignature =
    "3046022100c187aab7401af25e051b06261550e32787a7e68223a9d45c2f0d2367b403239f022100"
    "b347469e896fe96102b28ad4267ad9a679144d9953b534398d9503508b67db7f";

inline std::string fromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

}  // namespace zar::signed_sample
