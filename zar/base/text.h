#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts are single bytes (Windows-1252). Nothing here follows the locale.

namespace zar {

/// What every text file that we write ends its lines with.
constexpr std::string_view kLineEnd = "\r\n";

/// The texts, one after the other.
template <typename... Texts>
std::string join(const Texts&... texts) {
    std::string result;
    ((result += texts), ...);
    return result;
}

// Only blanks are trimmed.
std::string_view trimmedLeft(std::string_view text);
std::string_view trimmedRight(std::string_view text);
std::string_view trimmed(std::string_view text);

/// What stands before the first NUL.
std::string_view upToNul(std::string_view text);

// Only the letters A to Z change their case.
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
/// As a Windows folder orders its names: in capitals, accented letters too, byte by byte, so "_"
/// follows the letters.
bool lessIgnoringCase(std::string_view a, std::string_view b);
/// In capitals as the code page has them, for texts that are shown: accented letters too.
std::string capitals(std::string_view text);

/// Case-blind match in which "*" stands for any characters and "?" for one.
bool matchesPattern(std::string_view text, std::string_view pattern);

constexpr bool contains(std::string_view text, std::string_view fragment) {
    return text.find(fragment) != std::string_view::npos;
}

// Slices are cut short where the text ends.
std::string_view leftOf(std::string_view text, int count);
std::string_view rightOf(std::string_view text, int count);
/// `count` characters from `position`; the first position is 1.
std::string_view mid(std::string_view text, int position, int count);

// Blanks are added up to `width`; a longer text stays whole.
std::string padLeft(std::string_view text, int width);
std::string padRight(std::string_view text, int width);

/// Field `n` of a separated line, counted from 1, with its blanks; empty when there is none.
std::string_view CommaField(std::string_view line, int n);
std::string_view SlashField(std::string_view line, int n);

/// The lines of a file, which may end in CR LF, CR or LF. They point into `text`.
std::vector<std::string_view> splitLines(std::string_view text);

}  // namespace zar
