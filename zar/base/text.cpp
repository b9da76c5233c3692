#include "zar/base/text.h"

#include <algorithm>

namespace zar {
namespace {

constexpr auto kNone = std::string_view::npos;

constexpr char toUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
constexpr char toLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

/// The code page's accented small letters, which lie 32 above their capitals.
constexpr bool isAccentedSmall(unsigned char code) {
    return code >= 0xE0 && code != 0xF7 && code != 0xFF;
}

/// `count`, held within the length of `text`.
std::size_t atMostLength(std::string_view text, int count) {
    return std::min(text.size(), static_cast<std::size_t>(std::max(count, 0)));
}

std::string blanksToFill(std::string_view text, int width) {
    const auto missing = std::max<std::ptrdiff_t>(width - std::ssize(text), 0);
    return std::string(static_cast<std::size_t>(missing), ' ');
}

std::string_view field(std::string_view line, char separator, int n) {
    for (; n > 1; --n) {
        const auto end = line.find(separator);
        if (end == kNone) return {};
        line.remove_prefix(end + 1);
    }
    return line.substr(0, line.find(separator));
}

}  // namespace

std::string_view trimmedLeft(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view trimmedRight(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return text.substr(0, last == kNone ? 0 : last + 1);
}

std::string_view trimmed(std::string_view text) { return trimmedLeft(trimmedRight(text)); }

std::string_view upToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

std::string upperCase(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), toUpper);
    return result;
}

std::string capitals(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        if (isAccentedSmall(code)) return static_cast<char>(code - 32);
        switch (code) {
            case 0x9A:  // s, z and oe with their marks
            case 0x9C:
            case 0x9E: return static_cast<char>(code - 16);
            case 0xFF: return '\x9F';  // y with diaeresis
            default: return toUpper(c);
        }
    });
    return result;
}

std::string lowerCase(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), toLower);
    return result;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, toLower, toLower);
}

bool lessIgnoringCase(std::string_view a, std::string_view b) {
    const auto key = [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return isAccentedSmall(code) ? code - 32 : static_cast<unsigned char>(toUpper(c));
    };
    return std::ranges::lexicographical_compare(a, b, {}, key, key);
}

bool matchesPattern(std::string_view text, std::string_view pattern) {
    std::size_t at = 0;
    std::size_t next = 0;
    std::size_t afterStar = kNone;
    std::size_t starEnd = 0;  // where in the text the last "*" stops for now
    while (at < text.size()) {
        const bool more = next < pattern.size();
        if (more && pattern[next] == '*') {
            afterStar = ++next;
            starEnd = at;
        } else if (more && (pattern[next] == '?' || toLower(pattern[next]) == toLower(text[at]))) {
            ++next;
            ++at;
        } else if (afterStar != kNone) {
            next = afterStar;
            at = ++starEnd;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of('*', next) == kNone;
}

std::string_view leftOf(std::string_view text, int count) {
    return text.substr(0, atMostLength(text, count));
}

std::string_view rightOf(std::string_view text, int count) {
    return text.substr(text.size() - atMostLength(text, count));
}

std::string_view mid(std::string_view text, int position, int count) {
    if (position < 1) return {};
    return leftOf(text.substr(atMostLength(text, position - 1)), count);
}

std::string padLeft(std::string_view text, int width) {
    return join(blanksToFill(text, width), text);
}

std::string padRight(std::string_view text, int width) {
    return join(text, blanksToFill(text, width));
}

std::string_view CommaField(std::string_view line, int n) { return field(line, ',', n); }

std::string_view SlashField(std::string_view line, int n) { return field(line, '/', n); }

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find_first_of(kLineEnd);
        lines.push_back(text.substr(0, end));
        if (end == kNone) break;
        text.remove_prefix(end + (text.substr(end).starts_with(kLineEnd) ? 2 : 1));
    }
    return lines;
}

}  // namespace zar
