#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers to texts and back. The decimal mark is always "."; NaN and the infinities read as 0.

namespace zar {

/// The number that `text` begins with, 0 when there is none. Blanks inside it are skipped, and
/// "&h" starts a hexadecimal number.
double valueOf(std::string_view text);

/// The same, but nothing for a number too large for a double, which `valueOf` reads as 0.
std::optional<double> numberIn(std::string_view text);

/// The shortest decimal text, to 15 significant digits: "12.5", "-3".
std::string plainText(double value);

/// The same for a value that is stored in 32 bits, so to 7 significant digits.
std::string singleText(double value);

/// `plainText` with a blank in place of a plus sign: " 12.5", "-3".
std::string numberText(double value);

/// Upper-case hexadecimal digits, without leading zeros.
std::string hexText(std::uint32_t value);

/// The hexadecimal digits of `word` read as a decimal number, up to the first letter. Radio
/// frequencies travel so: 0x1090 gives 1090.
int packedDecimal(std::uint32_t word);

/// `value` in a picture pattern: "0" is a digit that always shows, "#" one that shows only when
/// it counts, "." the decimal point, and anything else is copied. Halves round away from zero.
/// No digit is cut off, and a minus goes in front of everything.
std::string formatNumber(double value, std::string_view pattern);

/// `formatNumber`, right-aligned in exactly the width of the pattern. A longer number loses its
/// first digits; a minus always takes the first place.
std::string PadFormat(double value, std::string_view pattern);

/// `formatNumber` of a heading. North stays "360" only with the setting `north360`.
std::string HeadingText(double value, std::string_view pattern, bool north360);

/// A time of day as "1234.9Z", shifted by the CDU's time value; empty for 0 seconds.
std::string ZuluMake(double seconds, double cduTimeValue);

/// A time of day as "1234"; empty for 0 seconds.
std::string ZuluMake4(double seconds);

}  // namespace zar
