#include "zar/config/key_value.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "zar/base/number_text.h"

namespace zar {
namespace {

std::string inSavedForm(std::string_view number) {
    const bool negative = number.starts_with('-');
    if (negative) number.remove_prefix(1);
    if (number.starts_with("0.")) number.remove_prefix(1);
    return join(negative ? "-" : " ", number);
}

}  // namespace

std::optional<KeyValue> parseKeyValue(std::string_view line) {
    line = trimmedLeft(line);
    if (line.empty() || line.starts_with(';')) return std::nullopt;

    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return KeyValue{lowerCase(line), ""};
    return KeyValue{lowerCase(trimmed(line.substr(0, equals))),
                    lowerCase(trimmed(line.substr(equals + 1)))};
}

std::string savedNumber(double value) { return inSavedForm(plainText(value)); }

std::string savedSingle(double value) {
    // A value held in single precision is rounded to it before its digits are taken, so that
    // 1000.1045 is written as the 1000.104492 it becomes there.
    if (std::abs(value) <= std::numeric_limits<float>::max()) value = static_cast<float>(value);
    return inSavedForm(singleText(value));
}

unsigned hexValueOf(std::string_view text) {
    const std::string_view digits = leftOf(text, 8);
    unsigned value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return value;
}

void appendLine(std::string& file, std::string_view line) { file.append(line).append(kLineEnd); }

}  // namespace zar
