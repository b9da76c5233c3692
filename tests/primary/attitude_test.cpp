#include "tests/primary/primary_stage.h"
#include "zar/artwork/artwork.h"
#include "zar/primary/attitude_overlays.h"
#include "zar/primary/receiver.h"

namespace zar {
namespace {

struct AttitudeTest : PrimaryStage {
    Frame attitude(int frames = 1) {
        return after(frames, [&] { crtZARAttitude(scene, memory, {}); });
    }

    void tuneIls(int glideslopeByte, int localiserByte = 0) {
        cockpit.nav.nav1Freq = 0x1110;
        cockpit.nav.nav1Flags = nav_flag::kIls;
        cockpit.nav.nav1GsDeviation = 1;
        cockpit.nav.nav1Deviation = glideslopeByte << 8 | localiserByte;
    }
};

TEST_F(AttitudeTest, HorizonPointerAndSlipFollowTheAircraft) {
    flight.pitch = 10;
    flight.slipBall = 64;
    const Frame climbing = attitude(2);
    EXPECT_TRUE(climbing.line({-150, -48}, {150, -48}));
    EXPECT_TRUE(climbing.line({3, 75}, {17, 75}).in(Hue::White));

    flight.bank = 32;
    EXPECT_FALSE(attitude().lines().in(Hue::Red));
    flight.bank = 32.01;
    EXPECT_TRUE(attitude().lines().in(Hue::Red).at(compassPoint(88, -32)));
}

TEST_F(AttitudeTest, TheSquareLayoutLeavesTheOperatorsStretchAlone) {
    settings.horizonX = 1.1;
    cockpit.handover.zarTapeShift = 4;
    EXPECT_TRUE(attitude().line({-138, 0}, {138, 0}));
    EXPECT_EQ(settings.horizonX, 1.1);
}

TEST_F(AttitudeTest, TheLadderStopsAtTheTopOfItsStylesWindow) {
    // The 17.5 degree line stands 84 units up, inside the customer's window but above the 787's.
    const Point left{-10, 84};
    const Point right{10, 84};
    settings.customerLayout2 = true;
    EXPECT_TRUE(attitude().line(left, right).visible());
    cockpit.display.display787 = true;
    EXPECT_FALSE(attitude().line(left, right).visible());
    settings.customerLayout2 = false;
    EXPECT_FALSE(attitude().line(left, right).visible());
}

TEST_F(AttitudeTest, WithoutAlignmentOnlyTheFlagAndTheBannerShow) {
    cockpit.systems.irsNotAligned[0] = true;
    cockpit.link.simState = sim_state::kPaused;
    const Frame frame = attitude();
    EXPECT_EQ(frame.texts().strings(), (std::vector<std::string>{"ATT", "FREEZE"}));
    EXPECT_FALSE(frame.polygons().in(Hue::Blue));
}

TEST_F(AttitudeTest, ThePathVectorShowsPathAndDriftAcrossNorth) {
    autopilot.fpvSwitchCapt = true;
    flight.magHeading = 359;
    flight.trueHeading = 1;
    flight.pitch = 5;
    const Frame frame = after(200, [&] {
        memory.attitude.angleOfAttack = 5;
        crtZARAttitude(scene, memory, {});
    });
    EXPECT_TRUE(frame.line({6, -9}, {6, -17}).in(Hue::White));
}

TEST_F(AttitudeTest, ThePathVectorsDriftIsTheSameWhicheverNorthTheMapTakes) {
    autopilot.fpvSwitchCapt = true;
    flight.pitch = 5;
    cockpit.display.keyToggleVar = true;
    fly(100, 92, 10);
    const Frame frame = after(200, [&] {
        memory.attitude.angleOfAttack = 5;
        crtZARAttitude(scene, memory, {});
    });
    EXPECT_TRUE(frame.line({6, -9}, {6, -17}).in(Hue::White));
}

TEST_F(AttitudeTest, ThePitchLimitStaysInSight) {
    cockpit.handover.amberLowTop = flight.ias - 20;
    EXPECT_TRUE(attitude(150).line({-50, 64.8}, {-30, 64.8}).in(Hue::Yellow));
    flight.pitch = 9;
    EXPECT_TRUE(attitude().line({-50, 48}, {-30, 48}).in(Hue::Yellow));
    flight.ias += 10;
    EXPECT_FALSE(attitude().lines().in(Hue::Yellow));
}

TEST_F(AttitudeTest, TheGlideslopeDiamondEmptiesBeyondItsScale) {
    constexpr Rect kScale{95, -80, 25, 160};
    tuneIls(110);
    EXPECT_TRUE(attitude(80).polygons().in(Hue::Magenta).centredOn({106, -60}));
    tuneIls(111);
    EXPECT_FALSE(attitude().polygons().in(Hue::Magenta).inside(kScale));
    EXPECT_TRUE(attitude().lines().in(Hue::Magenta).inside(kScale));

    cockpit.nav.zarStateA = cockpit.nav.zarStateB = true;
    EXPECT_FALSE(attitude().lines().in(Hue::Magenta));
    EXPECT_TRUE(attitude().text("LOC").in(Hue::Amber));
    // The flag's dark ground goes over the scale, which is drawn all the same.
    EXPECT_TRUE(attitude().lines().in(Hue::White).inside(kScale));

    cockpit.nav.zarStateA = false;
    cockpit.nav.nav1Freq = 0x1120;
    EXPECT_FALSE(attitude().lines().in(Hue::White).inside(kScale));
}

TEST_F(AttitudeTest, EachSideKeepsItsOwnDiamondAndHoldsItOnShortFinal) {
    tuneIls(55);
    cockpit.nav.nav2Freq = 0x1110;
    cockpit.nav.nav1LocFlags = 1;
    cockpit.nav.nav1Ident = 200 << 8;
    const auto bothSides = [&] {
        return after(80, [&] {
            for (const bool captain : {true, false}) {
                cockpit.display.captainSide = captain;
                crtZARAttitude(scene, memory, {captain ? -200 : 200, 0});
            }
        });
    };
    bothSides();
    flight.radioAlt = 250;
    tuneIls(0);
    const Marks diamonds = bothSides().polygons().in(Hue::Magenta);
    EXPECT_TRUE(diamonds.centredOn({-94, -30}));
    EXPECT_TRUE(diamonds.centredOn({306, 30}));
}

TEST_F(AttitudeTest, TheLocaliserScaleExpandsOnFinal) {
    tuneIls(0, 21);
    autopilot.fmaRollMode = RollMode::ApproachLocaliser;
    EXPECT_TRUE(attitude(80).polygons().in(Hue::Magenta).centredOn({10.4, -106}));
    flight.radioAlt = 900;
    EXPECT_TRUE(attitude().polygons().in(Hue::Magenta).centredOn({41.7, -106}));
    tuneIls(0, 60);
    EXPECT_TRUE(attitude(80).lines().in(Hue::Amber).inside({-90, -120, 180, 25}));
}

TEST_F(AttitudeTest, The747sLocaliserDiamondAndRunwayStandOverTheGroundPatches) {
    cockpit.aircraft.is747 = true;
    tuneIls(0);
    cockpit.nav.nav1ToFrom = ToFrom::To;
    flight.radioAlt = 1500;
    flight.pitch = 5;  // the runway's far edge, 84 units down, lies on the second patch
    for (const bool ratio : {false, true}) {
        settings.newPFDNDRatio = ratio;
        attitude();
        const Frame frame = render([&] { crtZARAttitude(scene, memory, {}); });
        // Only the first patch moves up with the screen's ratio.
        const double lift = ratio ? 6 : 0;
        EXPECT_TRUE(frame.filled({-60, -100 + lift}, {60, -80 + lift})) << ratio;
        EXPECT_TRUE(frame.filled({-60, -98}, {60, -78})) << ratio;
        EXPECT_EQ(frame.hueAt({4, -92}), Hue::Magenta) << ratio;
        EXPECT_NE(frame.pixel({20, -84}), frame.pixel({20, -88})) << ratio;  // the runway's edge
    }
}

// The square layout squeezes the lateral scale by 0.94 about its own line, 16 units down, and the
// runway with it; what is drawn after them keeps its place whether or not a localiser is received.
TEST_F(AttitudeTest, TheRisingRunwayIsSqueezedWithTheLateralScaleAndNothingAfterIt) {
    cockpit.nav.nav1ToFrom = ToFrom::To;
    cockpit.nav.markerBeacon = MarkerBeacon::Outer;
    flight.radioAlt = 1500;
    flight.pitch = 5;
    const auto markerStandsStill = [](const Frame& drawn) {
        const Rect ring = drawn.lines().in(Hue::Blue).box();
        return std::abs(ring.bottom - 71) < 0.3 && std::abs(ring.top() - 89) < 0.3;
    };
    struct Case {
        double tapeShift;
        double nearEdge;
        double farEdge;
    };
    for (const Case& c : {Case{0, -64, -84}, Case{4, -61.12, -79.92}}) {
        cockpit.handover.zarTapeShift = c.tapeShift;
        tuneIls(0);
        const Frame frame = attitude();
        const Marks runway = frame.lines().in(Hue::Amber);
        EXPECT_TRUE(runway.at({-30, c.nearEdge}).at({30, c.nearEdge})) << c.tapeShift;
        EXPECT_TRUE(runway.at({40, c.farEdge}).at({-40, c.farEdge})) << c.tapeShift;
        EXPECT_TRUE(markerStandsStill(frame)) << c.tapeShift;
        cockpit.nav.nav1Freq = 0;
        EXPECT_TRUE(markerStandsStill(attitude())) << c.tapeShift;
    }
}

// With an ILS tuned the localiser's scale is drawn twice, both times under its pointer (drawn again
// over it, the scale's centre mark would cut the diamond in two).
TEST_F(AttitudeTest, AnIlsDrawsItsLocaliserScaleTwiceUnderThePointer) {
    constexpr Rect kPointer{-8, -112, 16, 12};
    constexpr Rect kCentreMark{-2, -113, 4, 14};
    constexpr Rect kRightDot{55, -111, 10, 10};
    const auto inside = [](const Rect& area, const Mark& mark) {
        const Rect box = mark.box();
        return area.contains({box.left, box.bottom}) && area.contains({box.right(), box.top()});
    };
    // The marks of a dot, and whether the centre mark is drawn after the pointer.
    const auto scale = [&](int frequency) {
        tuneIls(0);
        cockpit.nav.nav1Freq = frequency;
        int dotMarks = 0;
        bool pointerDrawn = false;
        bool centreOverPointer = false;
        for (const Mark& mark : attitude().all()) {
            const Hue hue = hueOf(mark.ink.colour);
            if (hue == Hue::Magenta && inside(kPointer, mark)) pointerDrawn = true;
            if (hue != Hue::White) continue;
            if (inside(kRightDot, mark)) ++dotMarks;
            if (inside(kCentreMark, mark) && pointerDrawn) centreOverPointer = true;
        }
        EXPECT_TRUE(pointerDrawn) << frequency;
        return std::pair{dotMarks, centreOverPointer};
    };
    const auto [once, over] = scale(0x1100);  // a localiser, but no ILS frequency
    EXPECT_GT(once, 0);
    EXPECT_FALSE(over);
    EXPECT_EQ(scale(0x1110), std::pair(2 * once, false));
}

TEST_F(AttitudeTest, TheCduProgramsScaleIsWhiteWhateverTheDirectorLeft) {
    constexpr Rect kUpperDots{100, 20, 15, 50};
    cockpit.display.display787 = autopilot.fdOn = true;
    autopilot.cduState = kCduGivesDeviations;
    const Frame frame = attitude(3);
    EXPECT_TRUE(frame.lines().in(Hue::White).inside(kUpperDots));
    EXPECT_FALSE(frame.lines().in(Hue::Magenta).inside(kUpperDots));
}

TEST_F(AttitudeTest, TheDecisionHeightAlertsUntilAGoAround) {
    cockpit.display.minimums = 200;
    const auto at = [&](double feet, int frames) {
        flight.radioAlt = feet;
        return attitude(frames).text("DH 200");
    };
    EXPECT_TRUE(at(201, 1).in(Hue::Green));
    EXPECT_TRUE(at(199, 1).in(Hue::Black));
    EXPECT_TRUE(at(199, 15).in(Hue::Amber));
    EXPECT_TRUE(at(275, 65).in(Hue::Amber));
    EXPECT_TRUE(at(276, 1).in(Hue::Green));

    cockpit.aircraft.is737 = true;
    EXPECT_TRUE(attitude().text("200").in(Hue::Green));
}

TEST_F(AttitudeTest, The747sDecisionHeightStepsAsideForTheMda) {
    cockpit.aircraft.is747 = true;
    cockpit.display.minimums = 200;
    cockpit.display.minimums2 = 0;
    EXPECT_TRUE(attitude().text("DH 200").at({60, -120}));
    cockpit.display.minimums2 = 500;
    const Frame frame = attitude();
    EXPECT_TRUE(frame.text("MDA").at({70, -120}));
    EXPECT_TRUE(frame.text("DH 200").at({20, -120}));
}

TEST_F(AttitudeTest, TheCustomersBarometricMinimumsShowTheirValueOnEveryType) {
    settings.customerLayout = cockpit.aircraft.is777 = true;
    cockpit.display.minimums = 200;
    cockpit.display.minimums2 = 500;
    const Frame frame = attitude();
    EXPECT_TRUE(frame.text("BARO").in(Hue::Green));
    EXPECT_TRUE(frame.text("500").in(Hue::Green));
}

TEST_F(AttitudeTest, RadioAltitudeIsRoundedDownAndEndsAt2500) {
    constexpr Rect kReadout{-25, -95, 50, 25};
    for (const auto& [feet, text] : {std::pair{347, "340"}, {99, "99"}, {2499, "2480"}}) {
        flight.radioAlt = feet;
        EXPECT_TRUE(attitude().text(text).inside(kReadout));
    }
    flight.radioAlt = 2500;
    EXPECT_FALSE(attitude().texts().inside(kReadout));

    // Centred by the width of the whole feet, which may have one digit more than the readout.
    flight.radioAlt = 999.6;
    EXPECT_TRUE(attitude().text("980").at({-19, -89}));

    // The 747's readout keeps its last digit in one place.
    cockpit.aircraft.is747 = true;
    const auto end = [&](double feet) {
        flight.radioAlt = feet;
        return attitude().texts().at({65, 110}).first().box().right();
    };
    for (const double feet : {9.6, 99.6, 347.0}) EXPECT_NEAR(end(feet), end(5), 0.01) << feet;
    // A reading below zero too: its sign takes the place of a blank.
    settings.minRadioAlt = -20;
    EXPECT_NEAR(end(-3), end(5), 0.01);
}

TEST_F(AttitudeTest, TheRoundDialBlinksBelowMinimums) {
    settings.roundAGL = true;
    cockpit.systems.simOut1 = 9000;
    cockpit.display.minimums = 200;
    flight.radioAlt = 155;
    EXPECT_FALSE(attitude().text("150"));
    EXPECT_TRUE(attitude(15).text("150").in(Hue::Amber));
}

TEST_F(AttitudeTest, TheRoundDialClosesItsRingAndWindsOnPastAFullTurn) {
    settings.roundAGL = true;
    cockpit.systems.simOut1 = 9000;
    constexpr Point kCentre{87, 118};
    const auto radials = [&](const Frame& frame, double angle, double length) {
        const Point from = kCentre + compassPoint(22, angle);
        const Point to = kCentre + compassPoint(22 + length, angle);
        return frame.lines().at(from, 0.1).at(to, 0.1).count();
    };
    flight.radioAlt = 500;
    EXPECT_EQ(radials(attitude(), 0, -3), 2);  // the graduations of 0 and 360

    // The type's offset lets the arc go round once more, over its first degrees.
    cockpit.aircraft.radioAltMax = 100;
    flight.radioAlt = 1050;
    const Frame frame = attitude();
    EXPECT_TRUE(frame.text("940"));
    EXPECT_EQ(radials(frame, 18, -1), 2);
    EXPECT_EQ(radials(frame, 19, -1), 1);
}

TEST_F(AttitudeTest, TheIlsIsNamedWithItsDistance) {
    constexpr std::uint32_t kTwelveAndAHalf = '1' | '2' << 8 | '.' << 16 | '5' << 24;
    struct Case {
        std::uint32_t word;
        const char* upToTwo;
        const char* one;
    };
    // A short text arrives behind one NUL for each missing character.
    for (const auto& [word, upToTwo, one] : {
             Case{kTwelveAndAHalf, "12.5", "12.5"},
             Case{'5' | '.' << 8 | '2' << 16, "5.2", "5.2"},
             Case{'5' | '.' << 8, "5.", "---"},
             Case{'5', "---", "---"},
             Case{';' | '1' << 8 | '2' << 16, "---", "---"},
             Case{'0' | '.' << 8 | '0' << 16, "---", "---"},
             Case{0, "---", "---"},
         }) {
        EXPECT_EQ(dmeText(word, LeadingNuls::UpToTwo), upToTwo) << std::hex << word;
        EXPECT_EQ(dmeText(word, LeadingNuls::One), one) << std::hex << word;
    }

    tuneIls(0);
    cockpit.aircraft.is737 = true;
    cockpit.nav.nav1NavaidId = "IZAR";
    cockpit.nav.dme1Dist = kTwelveAndAHalf;
    EXPECT_TRUE(attitude().text("DME 12.5").in(Hue::White));
    setSysVar("bkr_dme1", 1);
    EXPECT_TRUE(attitude().text("DME ---").in(Hue::Amber));
    EXPECT_TRUE(attitude().text("ILS").in(Hue::White));

    autopilot.cduState = kCduGivesDeviations;
    EXPECT_TRUE(attitude().text("FMC"));
    EXPECT_FALSE(attitude().text("ILS"));
}

TEST_F(AttitudeTest, TheBannerNamesWhatHoldsTheSimulator) {
    SimLinkState& state = cockpit.link;
    const auto banner = [&] { return simulatorBanner(cockpit, BannerStyle::Normal); };
    state.simState = sim_state::kFlightFreeze | sim_state::kSlewing;
    state.simVersion = 3.4;
    EXPECT_EQ(banner(), "SLEW");
    state.simVersion = 3.5;
    EXPECT_EQ(banner(), "FLIGHT FREEZE");
    EXPECT_EQ(simulatorBanner(cockpit, BannerStyle::AttitudeFailed), "FLT FREEZE");
    settings.hideFreeze = true;
    EXPECT_EQ(banner(), "");
    state.instData2 = kRepositioning;
    EXPECT_EQ(banner(), "REPOSITIONING");
}

TEST_F(AttitudeTest, TheGyroTopplesWithoutFalsifyingTheAttitude) {
    cockpit.handover.standbyGyroOff = true;
    const auto sphere = [&] { CoolHorizon(scene, memory.sphere); };
    EXPECT_TRUE(after(150, sphere).text("GYRO"));
    EXPECT_NEAR(memory.sphere.sphereBank, -35, 0.1);
    EXPECT_EQ(flight.bank, 0);

    tuneIls(50, 50);
    const Marks bars = after(60, sphere).polygons().in(Hue::Yellow);
    EXPECT_TRUE(bars.centredOn({15, 0}));
    EXPECT_TRUE(bars.centredOn({0, -15}));
}

TEST_F(AttitudeTest, TheSphereMovesItsLocaliserBarAfterDrawingIt) {
    tuneIls(0, 0);
    memory.sphere.sphereLocOffset = memory.sphere.sphereGsOffset = -30;
    const Marks bars = after(1, [&] { CoolHorizon(scene, memory.sphere); }).polygons();
    EXPECT_TRUE(bars.in(Hue::Yellow).centredOn({0.9 * 30, 0}, 0.3));
    EXPECT_TRUE(bars.in(Hue::Yellow).centredOn({0, 0.9 * -27}, 0.3));
}

// The case and the bezel are round pieces cut as many-sided figures; they turn with the ball,
// while the bank scale and its case mask stand still.
TEST_F(AttitudeTest, TheSpheresCaseAndBezelTurnWithTheBall) {
    flight.bank = memory.sphere.sphereBank = 2.5;
    const Marks background =
        after(1, [&] { CoolHorizon(scene, memory.sphere); }).polygons().in(Hue::Black);
    for (const double radius : {115, 123}) {
        EXPECT_TRUE(background.at(compassPoint(0.9 * radius, -2.5), 0.1)) << radius;
        EXPECT_FALSE(background.at(compassPoint(0.9 * radius, 0), 0.1)) << radius;
    }
    EXPECT_TRUE(background.at({0.9 * 116, 0.9 * 116}, 0.1));
}

// The sphere's own lists keep their colours until the artwork is compiled again, as all lists do.
TEST_F(AttitudeTest, TheSpheresBankPointerTakesANewSkyWhenTheArtworkIsCompiledAgain) {
    memory.sphere.sphereBank = 0;
    const auto pointer = [&] {
        return after(1, [&] { CoolHorizon(scene, memory.sphere); })
            .polygons()
            .at({0, 90})
            .at({-31.5, 86.4});
    };
    EXPECT_TRUE(pointer().in(Hue::Blue));
    settings.stdbySkyRGB = 0xFF0000;
    EXPECT_TRUE(pointer().in(Hue::Blue));
    Relist(paint, cockpit);
    EXPECT_TRUE(pointer().in(Hue::Red));
}

TEST_F(AttitudeTest, TheCrossSymbolIsRaisedFromTheSecondFrame) {
    settings.fdCross = true;
    settings.fdAlignCenter = false;
    EXPECT_TRUE(attitude().line({-3, 1}, {3, 1}).in(Hue::White));
    EXPECT_TRUE(attitude().line({-3, 4}, {3, 4}).in(Hue::White));
}

TEST_F(AttitudeTest, TheCornerMasksTakeTheWidthThatTheDirectorLeaves) {
    const double unit = pixelsOfWidth(1);
    const Point rim = Point{80, 80} + compassPoint(21, 45);
    const struct {
        bool cross, directing;
        double width;
    } cases[] = {
        {false, false, 2},  // the delta symbol's outline is thinner
        {false, true, 1},
        {true, false, 2},
        {true, true, 1},
    };
    cockpit.aircraft.is747 = true;
    for (const auto& [cross, directing, width] : cases) {
        settings.fdCross = cross;
        autopilot.fdOn = directing;
        const Mark mask = attitude().lines().in(Hue::Black).at(rim, 1.5).first();
        EXPECT_DOUBLE_EQ(mask.ink.lineWidth, width * unit) << cross << directing;
    }
}

TEST_F(AttitudeTest, The737MinimumsStandAfterOneBlank) {
    cockpit.aircraft.is737 = true;
    const auto value = [&] { return attitude().texts().at({56, -132}).first().text; };
    for (const auto& [feet, text] : {std::pair{-400, " 0"}, {7, " 7"}, {200, " 200"}}) {
        cockpit.display.minimums = feet;
        EXPECT_EQ(value(), text) << feet;
    }
    cockpit.display.efis.efisSwitchBits = efis_switch::kBaroMinimumsOnly;
    cockpit.display.minimums2 = 1250;
    EXPECT_EQ(value(), " 1250");
}

}  // namespace
}  // namespace zar
