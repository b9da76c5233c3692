#include <gmock/gmock.h>

#include "tests/support/easel.h"

namespace zar {
namespace {

struct TextTest : testing::Test, Easel {};

Rect inkOf(const Font& font, char character) { return bounds(font.glyph(character)->triangles); }

TEST(Font, EveryCapitalAndDigitFillsItsCell) {
    const Font font = Font::builtIn(1);
    for (const char character : std::string_view("0123456789ABCDEFGHIJKLMNOPRSTUVWXYZ")) {
        SCOPED_TRACE(character);
        const Rect ink = inkOf(font, character);
        EXPECT_NEAR(ink.bottom, 0, 0.02);
        EXPECT_NEAR(ink.top(), kCapitalHeight, 0.02);
        EXPECT_GE(ink.left, 0);
        EXPECT_LE(ink.right(), kGlyphAdvance);
    }
    EXPECT_NEAR(inkOf(font, '.').centre().x, kGlyphAdvance / 2, 0.03);
    EXPECT_GT(inkOf(font, '\xB0').bottom, 0.25);
}

TEST_F(TextTest, ACodeWithoutAGlyphTakesACellAndOneOutsideTheFontTakesNone) {
    const auto cells = [&](const std::string& text) {
        return draw([&] { paint.glText(text, {}, 20); }).texts().first().box().width / 9;
    };
    EXPECT_NEAR(cells("1 2"), 3, 1e-6);
    EXPECT_NEAR(cells({'1', '\x81', '2'}), 3, 1e-6);
    EXPECT_NEAR(cells({'1', '\x01', '\xF0', '2'}), 2, 1e-6);
}

TEST_F(TextTest, GlyphsAreFilledAndKeepTheirHoles) {
    const Frame frame = render([&] { paint.glText(" O", {0, 0}, 200); });
    EXPECT_EQ(frame.hueAt({135, 115}), Hue::White);
    EXPECT_EQ(frame.hueAt({135, 60}), Hue::Black);
    EXPECT_EQ(frame.hueAt({45, 115}), Hue::Black);
}

TEST_F(TextTest, IsPlacedByItsStartItsCentreOrOnACompassCard) {
    cockpit.settings.fontFactor = 2;
    const Frame frame = draw([&] {
        paint.glText("UP", {10, 20}, 7, 90);
        paint.glTextCenter(" MID", {0, -100}, 7);
        paint.glTextRotated("9", 110, {4, 10}, 90, 7);
        paint.glText("   ", {}, 7);
        paint.glTextBox("M", {200, 0}, 11, "wra", 20, 10);
    });
    EXPECT_THAT(frame.texts().strings(), testing::ElementsAre("UP", "MID", "9", "M"));
    EXPECT_NEAR(frame.text("UP").at({10, 20}).ofSize(14).first().direction(), 90, 0.01);
    EXPECT_TRUE(frame.text("MID").at({-12.2, -104}));
    EXPECT_NEAR(frame.text("9").at({100, 4}).first().direction(), -90, 0.01);
    EXPECT_TRUE(frame.filled({190, -5}, {210, 5}).in(Hue::Red));
    EXPECT_TRUE(frame.line({190, 5}, {210, 5}).in(Hue::Amber));
    EXPECT_TRUE(frame.text("M").centredOn({200, 0}).in(Hue::White));
}

TEST_F(TextTest, ARimKeepsTheColourAndSmoothingLeavesItsWidth) {
    cockpit.settings.fontLineSmoothOff = false;
    cockpit.settings.smoothLineWidth = 0.8;
    const Frame frame = draw([&] {
        paint.glYellow();
        paint.glTextHalo("3500", {}, 11, 14);
        paint.glLine({0, 0}, {1, 1});
    });
    EXPECT_TRUE(frame.text("3500").in(Hue::Yellow));
    EXPECT_DOUBLE_EQ(frame.lines().first().ink.lineWidth, 0.8);
}

TEST_F(TextTest, ABrokenFontFileIsLoggedAndTheBuiltInFontUsed) {
    const std::string_view whole = builtInFontFile();
    paint.CreateOutlineFont(whole);
    EXPECT_EQ(logText(), "");

    paint.CreateOutlineFont(whole.substr(0, whole.size() / 2));
    EXPECT_THAT(logText(), testing::HasSubstr("Error Creating Font"));
    EXPECT_EQ(render([&] { paint.glText("O", {0, 0}, 200); }).hueAt({45, 115}), Hue::White);
}

}  // namespace
}  // namespace zar
