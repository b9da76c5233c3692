#include "zar/base/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "zar/base/clock.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"

namespace zar {
namespace {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isDigitPlace(char c) { return c == '0' || c == '#'; }

int countPlaces(std::string_view pattern) {
    return static_cast<int>(std::ranges::count_if(pattern, isDigitPlace));
}

/// The digits of `magnitude` x 10^`decimals`, rounded; at least `decimals` of them.
std::string scaledDigits(double magnitude, int decimals) {
    // 2.675 is stored a hair too low, and is a half all the same.
    constexpr double kRepresentationSlack = 1 + 4e-16;
    const double scaled = std::round(magnitude * std::pow(10, decimals) * kRepresentationSlack);
    if (scaled == 0 || !std::isfinite(scaled)) return std::string(decimals, '0');
    return fmt::format("{:0{}.0f}", scaled, decimals);
}

/// Fills the places before the point from the right; surplus digits go to the first place.
std::string fillWholePlaces(std::string_view pattern, std::string_view digits) {
    std::string result;
    int placesLeft = countPlaces(pattern);
    bool zerosShow = false;
    for (const char place : pattern) {
        if (!isDigitPlace(place)) {
            result += place;
            continue;
        }
        --placesLeft;
        zerosShow = zerosShow || place == '0';
        const std::string_view due = leftOf(digits, static_cast<int>(digits.size()) - placesLeft);
        digits.remove_prefix(due.size());
        result += due.empty() && zerosShow ? "0" : due;
    }
    return result.append(digits);
}

/// Fills the places after the point; "#" places show no trailing zeros.
std::string fillDecimalPlaces(std::string_view pattern, std::string_view digits) {
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (!isDigitPlace(pattern[i])) {
            result += pattern[i];
            continue;
        }
        const bool counts = digits.find_first_not_of('0') != std::string_view::npos;
        if (counts || contains(pattern.substr(i), "0")) result += digits.front();
        digits.remove_prefix(1);
    }
    return result;
}

std::string significantText(double value, int digits) {
    return fmt::format("{:.{}G}", finiteOr(value) + 0.0, digits);  // adding 0 turns -0 into 0
}

struct HoursAndMinutes {
    double hours;
    double minutes;  ///< with their fraction

    std::string text() const {
        return formatNumber(hours, "00") + formatNumber(std::floor(minutes), "00");
    }
};

HoursAndMinutes timeOfDay(double seconds) {
    for (int day = 0; day < 3 && seconds > kSecondsPerDay; ++day) seconds -= kSecondsPerDay;
    if (seconds < 0) seconds += kSecondsPerDay;
    const double minutes = seconds / 60;
    const double hours = std::floor(minutes / 60);
    return {hours, minutes - hours * 60};
}

/// Whether `number`, which a double cannot hold, is too large for one rather than too small.
bool beyondDoubles(std::string_view number) {
    const std::size_t exponentAt = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentAt);
    const auto point = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
    const std::size_t firstFigure = mantissa.find_first_of("123456789");
    if (firstFigure == std::string_view::npos) return false;

    long long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view digits = number.substr(exponentAt + 1);
        if (digits.starts_with('+')) digits.remove_prefix(1);
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        if (error == std::errc::result_out_of_range) return !digits.starts_with('-');
    }
    // The power of ten of the first figure that is not 0.
    const auto first = static_cast<long long>(firstFigure);
    const long long order = first < point ? point - first - 1 : point - first;
    return order + exponent > 0;
}

}  // namespace

double valueOf(std::string_view text) { return numberIn(text).value_or(0); }

std::optional<double> numberIn(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t'; });
    const char* first = packed.data();
    const char* const last = first + packed.size();

    if (equalsIgnoringCase(leftOf(packed, 2), "&h")) {
        std::uint32_t word = 0;
        std::from_chars(first + 2, last, word, 16);
        return word;
    }

    const bool negative = *first == '-';
    if (negative || *first == '+') ++first;
    double magnitude = 0;
    if (isDigit(*first) || *first == '.') {
        const auto [end, error] = std::from_chars(first, last, magnitude);
        if (error == std::errc::result_out_of_range && beyondDoubles({first, end})) {
            return std::nullopt;
        }
    }
    return negative && magnitude != 0 ? -magnitude : magnitude;
}

std::string plainText(double value) { return significantText(value, 15); }

std::string singleText(double value) { return significantText(value, 7); }

std::string numberText(double value) {
    const std::string text = plainText(value);
    return text.starts_with('-') ? text : ' ' + text;
}

std::string hexText(std::uint32_t value) { return fmt::format("{:X}", value); }

int packedDecimal(std::uint32_t word) {
    int value = 0;
    for (int shift = 28; shift >= 0; shift -= 4) {
        const auto digit = static_cast<int>((word >> shift) & 0xF);
        if (digit > 9) break;
        value = value * 10 + digit;
    }
    return value;
}

std::string formatNumber(double value, std::string_view pattern) {
    const auto point = pattern.find('.');
    const bool hasPoint = point != std::string_view::npos;
    const std::string_view decimalPattern = hasPoint ? pattern.substr(point + 1) : "";
    const int decimals = countPlaces(decimalPattern);

    const std::string digits = scaledDigits(std::abs(value), decimals);
    const int wholeDigits = static_cast<int>(digits.size()) - decimals;
    const bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;

    return join(negative ? "-" : "",
                fillWholePlaces(pattern.substr(0, point), leftOf(digits, wholeDigits)),
                hasPoint ? "." : "", fillDecimalPlaces(decimalPattern, rightOf(digits, decimals)));
}

std::string PadFormat(double value, std::string_view pattern) {
    const auto width = static_cast<int>(pattern.size());
    const std::string text = formatNumber(value, pattern);
    std::string field = padLeft(rightOf(text, width), width);
    if (text.starts_with('-') && !field.empty()) field.front() = '-';
    return field;
}

std::string HeadingText(double value, std::string_view pattern, bool north360) {
    std::string text = formatNumber(value, pattern);
    if (!north360 && text == "360") text = "000";
    return text;
}

std::string ZuluMake(double seconds, double cduTimeValue) {
    if (seconds == 0) return {};
    const HoursAndMinutes time = timeOfDay(seconds + cduTimeValue);
    const double tenths = std::floor(fraction(time.minutes) * 10);
    return join(time.text(), ".", formatNumber(tenths, "0"), "Z");
}

std::string ZuluMake4(double seconds) { return seconds == 0 ? "" : timeOfDay(seconds).text(); }

}  // namespace zar
