#include "tests/primary/primary_stage.h"
#include "zar/base/number_text.h"
#include "zar/primary/baro_setting.h"
#include "zar/primary/rolling_digits.h"

namespace zar {
namespace {

struct AltitudeTapeTest : PrimaryStage {
    Frame tape(int frames = 1) {
        return after(frames, [&] { crtZARAltTape(scene, memory.altitudeTape, {}); });
    }

    Frame at(double altitude, int frames = 1) {
        flight.altitude = altitude;
        return tape(frames);
    }
};

TEST_F(AltitudeTapeTest, HigherDrumsRollDuringTheLastTwentyFeet) {
    const std::pair<double, std::string_view> cases[] = {
        // At rest the ten thousands are printed twice in their place, once with the thousands.
        {12380, "20 00 80 60 3 2 1 1 "}, {9990, "20 00 80 60 0 9 0 9 1 "},
        {5000, "40 20 00 80 0 5 "},      {0, "40 20 00 20 0 0 M "},
        {-7000, "60 80 00 20 0 M "},
    };
    for (const auto& [altitude, expected] : cases) {
        std::string all;
        for (const DrumFigure& figure : altitudeFigures(altitude)) all += figure.text + " ";
        EXPECT_EQ(all, expected) << altitude;
    }
    EXPECT_TRUE(at(12381).text("4").at({37, 7.92}));
    EXPECT_TRUE(at(12381).text("3").at({37, -9.12}));

    constexpr Rect kFirstPlace{18, -8, 8, 18};
    EXPECT_TRUE(at(5000).lines().in(Hue::Green).inside(kFirstPlace));
    EXPECT_FALSE(at(9990).lines().in(Hue::Green).inside(kFirstPlace));
}

TEST(AltitudeReadout, BelowZeroTheDepthsDigitsRollWithTheTwenties) {
    // Going down from -80 ft the "00" of -100 rises to the pointer, and so does the "1".
    const auto places = [](double altitude) {
        std::string shown;
        for (const DrumFigure& figure : altitudeFigures(altitude)) {
            if (figure.start.x != 37 && figure.start.x != 26) continue;
            shown += figure.text + "@" + formatNumber(figure.start.y, "0.0") + " ";
        }
        return shown;
    };
    EXPECT_EQ(places(-10), "0@-5.0 0@-6.0 ");  // just below a field at sea level
    EXPECT_EQ(places(-90), "0@1.8 1@-18.3 0@-6.0 ");
    EXPECT_EQ(places(-110), "1@-5.0 0@-6.0 ");
    EXPECT_EQ(places(-990), "9@1.8 0@-18.3 0@0.8 1@-19.8 ");
    EXPECT_EQ(places(-1000), "0@-5.0 1@-6.0 ");
}

TEST(AltitudeReadout, FromAHundredThousandFeetEachDrumKeepsItsPlace) {
    // The readout has five places, so like a counter it drops the sixth figure: the hundreds
    // still agree with the twenties beside them. The ten thousands roll on to 0 at 100,000 ft.
    const std::pair<double, std::string_view> cases[] = {
        {123440, "80 60 40 20 4 3 2 2 "},
        {99990, "20 00 80 60 0 9 0 9 0 9 "},
        {100000, "40 20 00 80 0 0 0 0 "},
    };
    for (const auto& [altitude, expected] : cases) {
        std::string all;
        for (const DrumFigure& figure : altitudeFigures(altitude)) all += figure.text + " ";
        EXPECT_EQ(all, expected) << altitude;
    }
}

TEST_F(AltitudeTapeTest, TheScaleDoesNotJumpJustBelowAThousand) {
    EXPECT_TRUE(at(999.7).text("800").at({26, -200 / 3.4 - 5}));
    EXPECT_EQ(flight.rawRadioAlt, 10000);
}

TEST_F(AltitudeTapeTest, TheSelectionIsBoxedWhileItIsApproached) {
    const auto boxed = [&](double feetToGo) {
        return at(autopilot.apAltitude - feetToGo).line({8, 123}, {49, 123}).count() > 0;
    };
    EXPECT_FALSE(boxed(750));
    EXPECT_TRUE(boxed(300));
    EXPECT_FALSE(boxed(199));
    clock.set(30);  // a box that was never timed does not show just after midnight either
    EXPECT_FALSE(boxed(1000));

    autopilot.altAlertActive = true;
    EXPECT_TRUE(tape().line({65, -18}, {65, 18}).in(Hue::Amber));
    EXPECT_FALSE(tape(7).lines().in(Hue::Amber));
}

TEST_F(AltitudeTapeTest, TheDeviationBoxKeepsEachPhaseForMoreThanAQuarterSecond) {
    autopilot.altAlertActive = true;
    clock.set(1000);
    const auto lit = [&](double seconds) {
        clock.advance(seconds);
        const Frame frame = draw([&] { crtZARAltTape(scene, memory.altitudeTape, {}); });
        return frame.line({65, -18}, {65, 18}).in(Hue::Amber).count() > 0;
    };
    EXPECT_TRUE(lit(0));
    EXPECT_TRUE(lit(0.25));
    EXPECT_FALSE(lit(0.25));
    EXPECT_FALSE(lit(0.25));
    EXPECT_TRUE(lit(0.26));
}

TEST_F(AltitudeTapeTest, ItLeavesTheWidthAndColourOfItsLastStep) {
    constexpr Point kProbe{300, 300};
    const auto probe = [&] { paint.glLine(kProbe, kProbe + Point{10, 0}); };
    const double unit = draw([&] {
                            paint.Mygllinewidth(1);
                            probe();
                        })
                            .line(kProbe, kProbe + Point{10, 0})
                            .first()
                            .ink.lineWidth;

    const struct {
        bool panel, deviating;
        double feetToGo, width;
    } cases[] = {
        {false, true, 0, 1},     // the deviation box ends thin
        {false, false, 300, 1},  // the acquisition box too
        {true, true, 0, 2},      // the setting's reminder is weighed after both
        {true, false, 300, 2},  {false, false, 0, 2},  // the readout box's outline
    };
    const auto leftAfterTape = [&] {
        clock.advance(0.04);
        return draw([&] {
                   crtZARAltTape(scene, memory.altitudeTape, {});
                   probe();
               })
            .line(kProbe, kProbe + Point{10, 0})
            .first();
    };
    for (const auto& [panel, deviating, feetToGo, width] : cases) {
        settings.apElan = panel;
        autopilot.altAlertActive = deviating;
        autopilot.apAltitude = flight.altitude + feetToGo;
        const Mark left = leftAfterTape();
        EXPECT_DOUBLE_EQ(left.ink.lineWidth, width * unit) << panel << deviating << feetToGo;
        EXPECT_EQ(hueOf(left.ink.colour), Hue::Green) << panel << deviating << feetToGo;
    }

    // Under STD the readout ends in the pre-selection's white, also while none is shown.
    settings.apElan = true;
    autopilot.efisPanelWord = efis_panel::kCaptainStd;
    EXPECT_EQ(hueOf(leftAfterTape().ink.colour), Hue::White);
}

TEST_F(AltitudeTapeTest, EachSideWatchesItsOwnMinimums) {
    cockpit.display.minimumsReset = true;
    const auto pointer = [&](bool captainSide, double altitude) {
        cockpit.display.captainSide = captainSide;
        return at(altitude).line({0, (200 - altitude) / 3.4}, {50, (200 - altitude) / 3.4});
    };
    EXPECT_TRUE(pointer(true, 205).in(Hue::Green));
    EXPECT_TRUE(pointer(false, 150).in(Hue::Green));
    EXPECT_TRUE(pointer(true, 195).in(Hue::Amber));
    EXPECT_TRUE(pointer(false, 150).in(Hue::Green));
    EXPECT_TRUE(memory.altitudeTape.baroMinimums.captain.baroMinimumsCrossed);
}

TEST_F(AltitudeTapeTest, TheSettingIsShownAndComparedWithTheOtherSide) {
    cockpit.nav.baroInHg = cockpit.nav.copilotBaroInHg = 29.92;
    EXPECT_TRUE(tape().text("29.92").in(Hue::Green));
    cockpit.display.altReadoutToggle = true;
    EXPECT_TRUE(tape().text("1013"));

    cockpit.display.baroSetting = 30.10;
    EXPECT_FALSE(tape(200).text("ALT DISAGREE"));
    cockpit.display.baroSetting = 30.15;
    EXPECT_FALSE(tape(120).text("ALT DISAGREE"));
    EXPECT_TRUE(tape(10).text("ALT DISAGREE").in(Hue::Amber));

    // A frame without the other side's setting does not start the wait again.
    cockpit.nav.copilotBaroInHg = 0;
    EXPECT_FALSE(tape().text("ALT DISAGREE"));
    cockpit.nav.copilotBaroInHg = 29.92;
    EXPECT_TRUE(tape().text("ALT DISAGREE"));
}

TEST_F(AltitudeTapeTest, TheComparisonWaitsFromTheFrameThatStartedIt) {
    cockpit.nav.baroInHg = cockpit.nav.copilotBaroInHg = 29.92;
    cockpit.display.baroSetting = 29.92;
    tape();  // agreeing, but the first compared frame starts the wait
    cockpit.display.baroSetting = 30.15;
    EXPECT_FALSE(tape(125).text("ALT DISAGREE"));  // 5.00 s after that frame
    EXPECT_TRUE(tape().text("ALT DISAGREE"));

    // Agreement ends the wait, and the next frame starts it again.
    cockpit.display.baroSetting = 29.92;
    tape(2);
    cockpit.display.baroSetting = 30.15;
    EXPECT_FALSE(tape(125).text("ALT DISAGREE"));
    EXPECT_TRUE(tape().text("ALT DISAGREE"));
}

TEST_F(AltitudeTapeTest, TheTransitionRemindsOfStdAndOfThePreselection) {
    settings.apElan = true;
    cockpit.display.baroSetting = 30.12;
    const auto preselect = [&](std::uint16_t hundredths) {
        sim.area.set(0x5536, hundredths);
        tape();
        link.fsReadData();
        return tape();
    };
    preselect(3012);
    EXPECT_TRUE(at(18200).text("30.12").in(Hue::Green));
    EXPECT_TRUE(at(18201).text("30.12").in(Hue::Amber));

    autopilot.efisPanelWord = efis_panel::kCaptainStd;
    EXPECT_TRUE(tape().text("STD").in(Hue::Green));
    EXPECT_FALSE(tape().textContaining(" IN"));
    EXPECT_TRUE(preselect(3010).text("30.10 IN").in(Hue::White));

    flight.vs = -500;
    cockpit.cdu.cduTransitionLevel = 20;
    EXPECT_TRUE(at(1900).text("STD").in(Hue::Green));
    EXPECT_TRUE(at(1799).text("STD").in(Hue::Amber));
}

}  // namespace
}  // namespace zar
