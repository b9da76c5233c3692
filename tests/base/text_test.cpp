#include "zar/base/text.h"

#include <gmock/gmock.h>

#include "zar/base/number_text.h"

namespace zar {
namespace {

using testing::ElementsAre;

TEST(NumberText, FillsPicturePatterns) {
    const struct {
        double value;
        const char* pattern;
        const char* formatted;
        const char* padded;
    } cases[] = {
        {5, "  0", "  5", "  5"},          {-5, "  0", "-  5", "- 5"},
        {12345, "  0", "  12345", "345"},  {-2.5, "0.0", "-2.5", "-.5"},
        {-2.5, " 0.0", "- 2.5", "-2.5"},   {0.5, ".000", ".500", ".500"},
        {1.5, ".00", "1.50", ".50"},       {7, "##0", "7", "  7"},
        {0, "#####", "", "     "},         {7, " #00", " 07", "  07"},
        {3, " +0.0", " +3.0", " +3.0"},    {1.5, "0.0#", "1.5", " 1.5"},
        {1234, "00:00", "12:34", "12:34"}, {2.5, "0", "3", "3"},
        {2.675, "0.00", "2.68", "2.68"},   {99.96, "00.0", "100.0", "00.0"},
        {-0.04, " 0.0", " 0.0", " 0.0"},   {NAN, "000", "000", "000"},
    };
    for (const auto& [value, pattern, formatted, padded] : cases) {
        EXPECT_EQ(formatNumber(value, pattern), formatted) << value << " as " << pattern;
        EXPECT_EQ(PadFormat(value, pattern), padded) << value << " as " << pattern;
    }
}

TEST(NumberText, ReadsTheNumberThatATextBeginsWith) {
    const std::pair<const char*, double> cases[] = {
        {"", 0},       {" 1 5kt", 15}, {"1,5", 1}, {"-.5", -0.5}, {"+2e3", 2000}, {"3e", 3},
        {"&hFF", 255}, {"inf", 0},     {"--1", 0}, {"1e999", 0},  {"1.2.3", 1.2},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(valueOf(text), value) << text;
    // Too large for a double is no number at all; too small is 0.
    const std::pair<const char*, std::optional<double>> limits[] = {
        {"1e999", std::nullopt},
        {"-20e307", std::nullopt},
        {"1e99999999999999999999", std::nullopt},
        {"0.001e310", 1e307},
        {"0.0001e-330", 0},
        {"1e-99999999999999999999", 0},
    };
    for (const auto& [text, value] : limits) EXPECT_EQ(numberIn(text), value) << text;
    EXPECT_EQ(packedDecimal(0x1090), 1090);
    EXPECT_EQ(packedDecimal(0x12A4), 12);
}

TEST(NumberText, WritesPlainNumbersHeadingsAndTimes) {
    EXPECT_EQ(numberText(12.5), " 12.5");
    EXPECT_EQ(numberText(-3), "-3");
    EXPECT_EQ(numberText(-0.0), " 0");
    EXPECT_EQ(singleText(0.85F), "0.85");

    EXPECT_EQ(HeadingText(359.7, "000", true), "360");
    EXPECT_EQ(HeadingText(359.7, "000", false), "000");
    EXPECT_EQ(HeadingText(0, "000", true), "000");

    EXPECT_EQ(ZuluMake(45296, 0), "1234.9Z");
    EXPECT_EQ(ZuluMake(45294, 0), "1234.8Z");
    EXPECT_EQ(ZuluMake(86400, 0), "2400.0Z");
    EXPECT_EQ(ZuluMake(86400, 3600), "0100.0Z");
    EXPECT_EQ(ZuluMake(0, 3600), "");
    EXPECT_EQ(ZuluMake4(45296), "1234");
}

TEST(Text, SplitsLinesAndFields) {
    EXPECT_THAT(splitLines("a\r\n\r\nb\rc\nd"), ElementsAre("a", "", "b", "c", "d"));
    EXPECT_THAT(splitLines("a\r\n"), ElementsAre("a"));
    EXPECT_EQ(CommaField(" a ,b,c", 0), " a ");
    EXPECT_EQ(CommaField(" a ,b,c", 2), "b");
    EXPECT_EQ(SlashField("a/b", 3), "");
    EXPECT_EQ(mid("abc", 2, 5), "bc");
    EXPECT_EQ(mid("abc", 9, 1), "");
}

TEST(Text, MatchesFilePatterns) {
    EXPECT_TRUE(matchesPattern("b737.txt.Txt", "*.TXT"));
    EXPECT_TRUE(matchesPattern("arinclog.txt", "arinclog*.t?t"));
    EXPECT_FALSE(matchesPattern("type.txt.new", "*.TXT"));
}

}  // namespace
}  // namespace zar
