#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zar/base/text.h"

// The line syntax that the settings, type, avionics and element files share.

namespace zar {

struct KeyValue {
    std::string key;
    std::string value;
};

/// Key and value of a line, trimmed and in lower case; nothing for an empty line or a comment.
/// A line without "=" is a key with an empty value, and keeps its trailing blanks.
std::optional<KeyValue> parseKeyValue(std::string_view line);

// Any piece of these words counts, an empty value too: existing files rely on "y" and bare keys.
constexpr bool isYesOn(std::string_view value) { return contains("yeson", value); }
constexpr bool isOnYes(std::string_view value) { return contains("onyes", value); }
constexpr bool isNoOff(std::string_view value) { return contains("nooff", value); }

constexpr std::string_view SaveValue(bool flag) { return flag ? "On" : "Off"; }

/// A number as the files hold it: a blank in place of a plus sign and no zero before the point.
std::string savedNumber(double value);

/// The same for a value held in single precision: rounded to it, then to 7 digits.
std::string savedSingle(double value);

/// The hexadecimal number that `text` begins with, of at most eight digits; 0 when there is none.
unsigned hexValueOf(std::string_view text);

/// Adds `line` and a line end to `file`.
void appendLine(std::string& file, std::string_view line = "");

}  // namespace zar
