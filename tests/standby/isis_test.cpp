#include "zar/standby/isis.h"
#include "tests/support/stage.h"

namespace zar {
namespace {

struct IsisTest : testing::Test, Stage {
    Frame isis(double stbyBaroInHg = 0) {
        return draw([&] { crtISIS(scene, memory, {}, stbyBaroInHg); });
    }

    IsisMemory memory;
};

TEST_F(IsisTest, TheTapesReadoutsAndDrumsShowTheStandbyAltitudeAndSpeed) {
    // A standby setting a tenth of an inch below the main one takes 95.25 ft off.
    cockpit.nav.baroInHg = 29.92;
    cockpit.flight.altitude = cockpit.flight.simOut2 = 1234 + 95.25;
    cockpit.flight.standbyIas = 123.44;
    cockpit.flight.magHeading = 5;
    const Frame frame = isis(29.82);

    EXPECT_TRUE(frame.text("120").centredOn({-85, -6.88}));
    EXPECT_TRUE(frame.text("140").centredOn({-85, 33.12}));
    // The ticks step in tenths of a knot.
    EXPECT_TRUE(frame.lines().at({-70, 13.2}, 0.01).at({-80, 13.2}, 0.01));
    EXPECT_TRUE(frame.text("000").centredOn({85, -46.8}));
    EXPECT_TRUE(frame.text("200").centredOn({85, -6.8}));
    EXPECT_TRUE(frame.text("123").centredOn({-82, 0}));
    EXPECT_TRUE(frame.text("12").centredOn({64, 0}));
    // The speed drum rolls a knot in 16 units, the altitude drum 20 ft in 14.
    const struct {
        const char* digits;
        Point start;
    } drums[] = {{"5", {-76, 20.04}},  {"4", {-76, 4.04}}, {"3", {-76, -11.96}},
                 {"2", {-76, -27.96}}, {"60", {81, 13.2}}, {"40", {81, -0.8}},
                 {"20", {81, -14.8}},  {"00", {81, -28.8}}};
    for (const auto& [digits, start] : drums) EXPECT_TRUE(frame.text(digits).at(start)) << digits;
    for (const auto& [label, x] : {std::pair{"35", -34.8}, {"0", -11.6}, {"1", 11.6}}) {
        EXPECT_TRUE(frame.text(label).centredOn({x, -89})) << label;
    }
    EXPECT_TRUE(frame.line({-100, -75}, {100, -75}).in(Hue::Grey));
    EXPECT_TRUE(frame.line({-70, -95}, {-70, 84}).in(Hue::Grey));
}

// Below sea level the tape runs on to its bottom edge: at -800 ft the marks go down past -1000 ft,
// where a tape of fixed length drawn once would stop half way.
TEST_F(IsisTest, TheAltitudeTapeReachesItsBottomEdgeBelowSeaLevel) {
    cockpit.flight.altitude = -800;
    const Frame frame = isis();
    EXPECT_TRUE(frame.text("000").centredOn({85, -40}));
    EXPECT_TRUE(frame.lines().at({70, -60}, 0.01).at({80, -60}, 0.01));
    EXPECT_TRUE(frame.text("800").centredOn({85, -80}));
}

TEST_F(IsisTest, TheReadoutsDropWhatTheDrumsBesideThemShow) {
    // The drums have not finished turning: rounded, 129.6 kt would read "13" over units still
    // between 9 and 0, and 9999.6 ft "100" over twenties still between 80 and 00.
    cockpit.flight.standbyIas = 129.6;
    cockpit.flight.altitude = 9999.6;
    const Frame frame = isis();
    EXPECT_TRUE(frame.text("129").centredOn({-82, 0}));
    EXPECT_TRUE(frame.text("99").centredOn({64, 0}));
}

TEST_F(IsisTest, TheApproachShowsByItselfOnlyUntilAButtonIsPressed) {
    cockpit.nav.nav1Flags = nav_flag::kIls;
    cockpit.flight.radioAlt = 2000;
    const struct {
        int appMode, baroUnit;
        bool shown;
    } cases[] = {{0, 0, true}, {10, 0, false}, {0, 11, false}, {11, 11, true}};
    for (const auto& [appMode, baroUnit, shown] : cases) {
        cockpit.display.isisAppMode = appMode;
        cockpit.display.isisBaroUnit = baroUnit;
        EXPECT_EQ(isis().text("APP").in(Hue::Magenta).count(), shown ? 1 : 0) << appMode;
    }
    cockpit.display.isisAppMode = 0;
    cockpit.display.isisBaroUnit = 0;
    cockpit.flight.radioAlt = 8000;
    EXPECT_FALSE(isis().text("APP"));

    // High byte 127 drops the glide-path diamond; low byte 128 moves the localiser's right.
    cockpit.display.isisAppMode = 11;
    cockpit.nav.nav1Deviation = 0x7F80;
    const Marks diamonds = isis().polygons().in(Hue::Magenta);
    EXPECT_TRUE(diamonds.at(Point{42.5 - 12, -33.0 * 127 / 128} * 1.4));
    EXPECT_TRUE(diamonds.at(Point{31, -42.5} * 1.4));
}

// The speed drum's window ends with the drums: the approach display, the layout editor's ring and
// the instruments the cluster draws next all stand outside it.
TEST_F(IsisTest, TheDrumsWindowEndsWithTheDrums) {
    cockpit.display.isisAppMode = kIsisButtonOn;
    cockpit.input.selectedElement = elStandbyHorizon;
    const Frame frame = draw([&] {
        crtISIS(scene, memory, {}, 0);
        paint.glLine({300, 300}, {310, 300});
    });
    EXPECT_TRUE(frame.text("APP").visible());
    EXPECT_EQ(frame.polygons().in(Hue::Magenta).visible().count(), 2);
    const Marks ring = frame.lines().in(Hue::Green);
    EXPECT_GT(ring.count(), 0);
    EXPECT_EQ(ring.visible().count(), ring.count());
    EXPECT_TRUE(frame.line({300, 300}, {310, 300}).visible());
}

}  // namespace
}  // namespace zar
