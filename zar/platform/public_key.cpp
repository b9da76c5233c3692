#include "zar/platform/public_key.h"

namespace zar {
namespace {

using namespace std::string_view_literals;

/// What every P-256 key starts with, up to its X.
constexpr std::string_view kKeyHeader =
    "\x30\x59\x30\x13"                          // the key, and in it the algorithm:
    "\x06\x07\x2A\x86\x48\xCE\x3D\x02\x01"      // an elliptic curve,
    "\x06\x08\x2A\x86\x48\xCE\x3D\x03\x01\x07"  // namely P-256;
    "\x03\x42\x00\x04"sv;                       // then an uncompressed point

constexpr std::string_view kBeginLine = "-----BEGIN PUBLIC KEY-----";
constexpr std::string_view kBase64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string_view betweenMarkers(std::string_view text) {
    const std::size_t begin = text.find(kBeginLine);
    if (begin != std::string_view::npos) text.remove_prefix(begin + kBeginLine.size());
    return text.substr(0, text.find('-'));
}

/// Line breaks and padding are passed over.
std::string decodeBase64(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const std::size_t digit = kBase64Digits.find(character);
        if (digit == std::string_view::npos) continue;
        bits = (bits << 6) | static_cast<unsigned>(digit);
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes += static_cast<char>(bits >> bitCount);
    }
    return bytes;
}

}  // namespace

std::optional<std::string> decodeP256PublicKey(std::string_view text) {
    const std::string key = decodeBase64(betweenMarkers(text));
    if (!key.starts_with(kKeyHeader) || key.size() != kKeyHeader.size() + 2 * kP256NumberBytes) {
        return std::nullopt;
    }
    return key;
}

std::string hexDigits(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        text += kDigits[value >> 4];
        text += kDigits[value & 0xF];
    }
    return text;
}

}  // namespace zar
