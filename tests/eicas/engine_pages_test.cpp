#include <functional>

#include "tests/eicas/eicas_fixture.h"
#include "zar/data/epr.h"
#include "zar/eicas/page_selection.h"

namespace zar {
namespace {

using EnginePages = EicasTest;

TEST_F(EnginePages, The737sSelectionSharesTheEnginesBetweenItsTwoDisplays) {
    struct Case {
        MfdPage selection;
        bool onGround;
        int upper;
        int lower;
    };
    settings.engineTab = false;
    for (const auto& [selection, onGround, upper, lower] :
         {Case{MfdPage::Unset, true, 0, 1}, Case{MfdPage::Blank, true, 2, 2},
          Case{MfdPage::Blank, false, 3, 2}, Case{MfdPage::Status, false, 3, 5}}) {
        cockpit.display.mfdPageSelect = selection;
        cockpit.flight.apFlagBit = onGround;
        dials();
        EXPECT_EQ(page, upper);

        cockpit.handover.lowerEngineRequest = true;
        EXPECT_EQ(dials(EicasUnit::Lower).all().count() == 0, selection == MfdPage::Blank);
        EXPECT_EQ(page, lower);
        EXPECT_FALSE(cockpit.handover.lowerEngineRequest);
    }
}

TEST_F(EnginePages, EachUnitGoesDarkWithItsOwnPowerBit) {
    systems.cockpitPowerBits = power_off::kLowerEicas;
    for (const bool lower : {true, false}) {
        cockpit.handover.lowerEngineRequest = lower;
        EXPECT_EQ(dials().texts().count() == 0, lower);
        cockpit.handover.lowerEngineRequest = lower;
        EXPECT_EQ(tapes().texts().count() == 0, lower);
    }
}

/// Each engine display moves the APU's readings a twentieth of the way, before its power check
/// but not when it stops at once; the data cycle's own step comes on top.
TEST_F(EnginePages, EveryEngineDisplayThatGetsUnderWayMovesTheApuReadingsAStep) {
    struct Case {
        const char* display;
        std::function<void()> draw;
        bool steps;
    };
    const Case cases[] = {
        {"upper dials", [&] { dials(); }, true},
        {"tapes", [&] { tapes(); }, true},
        {"dials without power",
         [&] {
             systems.cockpitPowerBits = power_off::kAll;
             dials();
         },
         true},
        {"tapes without power",
         [&] {
             systems.cockpitPowerBits = power_off::kAll;
             tapes();
         },
         true},
        {"dials held blank by the control key",
         [&] {
             cockpit.display.ctrlKeyFlag = true;
             dials();
         },
         false},
        {"the 737's lower dials with a blank selection",
         [&] {
             cockpit.display.mfdPageSelect = MfdPage::Blank;
             cockpit.handover.lowerEngineRequest = true;
             dials(EicasUnit::Lower);
         },
         false},
    };
    setSysVar("APUn", 100);
    setSysVar("APUegt", 400);
    for (const Case& c : cases) {
        systems.apuRpm = systems.apuEgt = 0;
        systems.cockpitPowerBits = 0;
        cockpit.display.ctrlKeyFlag = false;
        cockpit.display.mfdPageSelect = MfdPage::Unset;
        c.draw();
        EXPECT_DOUBLE_EQ(systems.apuRpm, c.steps ? 5 : 0) << c.display;
        EXPECT_DOUBLE_EQ(systems.apuEgt, c.steps ? 20 : 0) << c.display;
    }
    // Two displays in a frame: two steps.
    systems.apuRpm = 0;
    dials();
    dials(EicasUnit::Lower);
    EXPECT_DOUBLE_EQ(systems.apuRpm, 100 - 100 * 0.95 * 0.95);
}

/// Each tape display, powered or not, moves the oil of engines 1 and 2 a thirtieth of the way to
/// what the simulator reports, and then takes the quantity and vibration just as reported.
TEST_F(EnginePages, EveryTapeDisplayMovesTheOilAStepAndTakesTheQuantityAsReported) {
    sim.area.set<std::uint16_t>(0x08B8, 13000);  // temperature
    sim.area.set<std::uint16_t>(0x08BA, 12000);  // pressure
    sim.area.set<std::uint16_t>(0x08D0, 8192);   // quantity
    sim.area.set<std::uint32_t>(0x08D4, 4096);   // vibration
    link.fsProgSetEx();
    link.fsOils();
    link.fsOilsExtra();
    link.fsReadData();
    const auto leave = [&] {
        engines.oilTempEng1 = 10000;
        engines.oilPressEng1 = 9000;
        engines.oilQty1 = 16384;
    };

    leave();
    systems.cockpitPowerBits = power_off::kAll;
    tapes();
    EXPECT_DOUBLE_EQ(engines.oilTempEng1, 10100);
    EXPECT_DOUBLE_EQ(engines.oilPressEng1, 9100);
    EXPECT_EQ(engines.oilQty1, 8192);
    EXPECT_EQ(engines.engVibration1, 4096);

    // Two displays in a frame: two steps. The compact page shows the quantity as reported.
    leave();
    systems.cockpitPowerBits = 0;
    page = kDigitalEnginePage;
    tapes();
    EXPECT_TRUE(tapes().text("49.5").at({-88, -98}));
    EXPECT_DOUBLE_EQ(engines.oilPressEng1, 9000 + 3000 * (1 - 29.0 / 30 * 29 / 30));
}

TEST_F(EnginePages, SecondaryPageLeavesTheVibrationForLaterDrawers) {
    engines.engVibration1 = 8192;
    for (const int shown : {kSecondaryEnginePage, kDigitalEnginePage}) {
        page = shown;
        EXPECT_TRUE(dials().text("2.5"));
    }
}

TEST_F(EnginePages, SecondaryPagePointersAfterEngineTwosDigitsTakeTheWidthTheyLeave) {
    // Glyphs outlined with lines set a width of their own.
    settings.fontLineSmoothOff = false;
    settings.smoothLineWidth = 3;
    page = kSecondaryEnginePage;
    const Frame frame = dials();
    const auto widthOf = [&](Point tip, double inwards) {
        return frame.line(tip, tip + Point{8 * inwards, -3}).first().ink.lineWidth;
    };
    const double pressure = -30 + 9000.0 / kRawFullScale * 55 * 0.35;
    EXPECT_LT(widthOf({-56, pressure}, 1), 3) << "engine 1's pointers follow the scale marks";
    EXPECT_EQ(widthOf({4, pressure}, -1), 3);
    EXPECT_EQ(widthOf({4, -150}, -1), 3) << "vibration";
    EXPECT_EQ(widthOf({-56, -150}, 1), 3) << "vibration";
}

TEST_F(EnginePages, StatusPageGuidesTheOperatorThroughControlLoading) {
    page = kStatusEnginePage;
    sim.area.set<std::uint32_t>(0x08DC, 16384);
    link.fsProgSetEx();
    link.fsHydraulics();
    link.fsReadData();
    systems.fbwState = control_loading::kInstalled;
    EXPECT_TRUE(dials().text("98"));
    EXPECT_TRUE(dials().text("DYN CTRL LDG STANDBY"));
    EXPECT_TRUE(dials().text("SET SWITCH TO RUN").in(Hue::Black));
    clock.advance(0.5);
    EXPECT_TRUE(dials().text("SET SWITCH TO RUN").in(Hue::Yellow));

    systems.controlLoadStatus = 0x1200;
    EXPECT_TRUE(dials().text("DYN CTRL LDG PWR OFF").in(Hue::Red));
    EXPECT_TRUE(dials().text("SET SWITCH TO STANDBY"));
    systems.controlLoadStatus = 0;
    EXPECT_TRUE(dials().text("WAIT 10 SECONDS"));
    clock.advance(8.75);
    EXPECT_TRUE(dials().text("WAIT 1 SECONDS").in(Hue::Yellow));
}

TEST_F(EnginePages, StatusPageDrawsTheWheelsAtItsOwnWidthWhateverItsCaptionsLeave) {
    page = kStatusEnginePage;
    settings.showBrakes = true;
    settings.fontLineSmoothOff = false;
    settings.smoothLineWidth = 0.5;
    const Frame frame = dials();
    const double width = frame.lines().in(Hue::Cyan).first().ink.lineWidth;
    ASSERT_NE(width, 0.5);
    const auto thinner = [&](Hue hue) {
        return frame.lines().in(hue).where(
            "thinner", [](const Mark& line) { return line.ink.lineWidth == 0.5; });
    };
    EXPECT_FALSE(thinner(Hue::Cyan));
    // Of the white lines only the rudder pointer's edge takes the width the temperatures leave.
    EXPECT_EQ(thinner(Hue::White).count(), 1);
}

TEST_F(EnginePages, StatusPageLetsThePedalsStandInForAMissingRudderPosition) {
    page = kStatusEnginePage;
    struct Case {
        double rudder;
        double pedals;
        double shared;  ///< What the drawers after the page find.
    };
    for (const auto& [rudder, pedals, shared] : {Case{0, 49152, 16383}, Case{0, 65535, 0},
                                                 Case{0, 1000, -1000}, Case{-500, 49152, -500}}) {
        systems.rudderInput = rudder;
        systems.ctrlIn5 = pedals;
        dials();
        EXPECT_EQ(systems.rudderInput, shared) << pedals;
    }
}

/// The drawers after the page find the surfaces unscaled, and the gear and parking brake words as
/// the data cycle and the information block left them.
TEST_F(EnginePages, StatusPageLeavesTheControlWordsForTheDrawersAfterIt) {
    page = kStatusEnginePage;
    systems.simOut11 = 16383;
    systems.simOut12 = 8192;
    systems.simOut13 = -8192;
    systems.simOut8 = 6600;
    systems.simOut9 = 32768;
    for (int frame = 0; frame < 2; ++frame) dials();
    EXPECT_EQ(systems.spoilers(), 16383);
    EXPECT_EQ(systems.elevator(), 8192);
    EXPECT_EQ(systems.aileron(), -8192);
    EXPECT_EQ(systems.simOut8, 6600);
    EXPECT_EQ(systems.simOut9, 32768);
}

/// The status page's limit on the quantities and the classic dials' raw pressures stay in the
/// drawers: every drawer after them fetches the hydraulics again, the tapes' hydraulic page too.
TEST_F(EnginePages, DrawersAfterTheStatusPageAndTheClassicDialsFetchTheHydraulicsAgain) {
    sim.area.set<std::uint32_t>(0x08DC, 16384);
    sim.area.set<std::uint16_t>(0x55E0, 11022);  // 3000 psi
    link.fsProgSetEx();
    link.fsHydraulics();
    link.fsReadData();
    page = kStatusEnginePage;
    EXPECT_TRUE(dials().text("98"));
    page = kCompactEnginePage;
    EXPECT_TRUE(dials().text("100"));
    cockpit.display.enginePageName = "77SYNHYD";
    EXPECT_TRUE(tapes().text("3000"));
}

/// The captions and scales come with the page: on its first frame, and in the brightness of each.
TEST_F(EnginePages, StatusPageDrawsItsScalesOnEveryFrame) {
    page = kStatusEnginePage;
    cockpit.display.brightness = 0.5;
    EXPECT_TRUE(dials().text("HYDRAULIC").in(Colour{0, 0.5, 0.5}));
    cockpit.display.brightness = 1;
    EXPECT_TRUE(dials().text("HYDRAULIC").in(Colour{0, 1, 1}));
}

TEST_F(EnginePages, YellowDimsWithTheRestOfThePage) {
    cockpit.display.brightness = 0.5;
    const Colour dimmedYellow{0.5, 0.5, 0};

    page = kCompactEnginePage;
    EXPECT_TRUE(dials().lines().in(dimmedYellow));
    EXPECT_FALSE(dials().lines().in(Colour{1, 1, 0}));

    page = kStatusEnginePage;
    systems.fbwState = control_loading::kInstalled;
    clock.advance(0.5);
    EXPECT_TRUE(dials().text("SET SWITCH TO RUN").in(dimmedYellow));
}

TEST_F(EnginePages, OtherTwinsShowTheOutsideTemperatureWithOneSign) {
    aircraft = {.acType = "777", .non737Type = true};
    cockpit.flight.engineValue13 = -5;
    EXPECT_TRUE(dials().text("-5.0"));
}

TEST_F(EnginePages, FourTapesShowEprAboveN1) {
    engines.engineConfig = 4;
    settings.eprDisplay = true;
    aircraft.grossWeight = 35000;
    for (int n = 1; n <= 4; ++n) engines.setShown(n, {.n1 = 85, .n2 = 100.5, .epr = 1 / 0.76});

    const Frame frame = tapes();
    for (const int x : {-150, -100, -30, 20}) {
        EXPECT_TRUE(frame.text("1.32").at({x - 10, 86}).in(Hue::White));
        EXPECT_TRUE(frame.text("85.0").at({x - 14, -6}));
    }
    for (const char* text : {"35.0", "LBS X", "1000"}) EXPECT_TRUE(frame.text(text));

    engines.n1RefTarget = 81;
    EXPECT_EQ(tapes().text("1.32").in(Hue::Red).count(), 4);
    page = -1;
    EXPECT_EQ(tapes().text("100.5").count(), 4);
}

// The thrust that the lever's position gave before: its whole N1, taken downwards before the sign
// is dropped. In EPR the knee of 19 % already stands on the first step, 1 / 0.96.
TEST_F(EnginePages, TheCommandLineMarksTheThrustLearnedAtTheLever) {
    settings.engineGaugesRound = false;
    engines.setShown(1, {.n1 = 22, .n2 = 60, .throttle = 50});
    struct Case {
        bool epr;
        float learned;
        double share;
    };
    for (const auto& [epr, learned, share] :
         {Case{false, 85.7F, 85.0 / 120}, Case{false, -85.7F, 86.0 / 120},
          Case{true, 19.5F, GaugeSmooth(1 / 0.96, 1 / 0.7)}}) {
        settings.eprDisplay = epr;
        engines.throttleN1Table[50] = learned;
        const double y = 10 + share * 70;
        EXPECT_EQ(tapes().line({-88, y}, {-72, y}).in(Hue::White).count(), 1) << learned;
    }
}

// A stopped engine 1 winds down to N1 below 0.1, which each column turns into 0 for all that is
// drawn after it: the compact page's references, taken at engine 1's ratio, are then 0.
TEST_F(EnginePages, TapesZeroTheSmallValuesOfEveryEngineForWhatIsDrawnAfterThem) {
    engines.engineConfig = 4;
    settings.eprDisplay = true;
    engines.n1RefTarget = 98.2;
    for (int n = 2; n <= 4; ++n) engines.setShown(n, {.n1 = 85, .n2 = 90, .epr = 1.3});
    engines.setShown(1, {.n1 = 0.05, .n2 = 0.02, .epr = 0.01});
    page = kDigitalEnginePage;
    const Frame frame = tapes();
    for (const int x : {-150, -100, -30, 20}) EXPECT_TRUE(frame.text("0.00").at({x - 10, 99}));
    EXPECT_FALSE(frame.text("1.55"));
    EXPECT_EQ(engines.shown(1).n1, 0);
    EXPECT_EQ(engines.shown(1).n2, 0);
}

TEST_F(EnginePages, EachN2TapeMarksOnlyALimitAboveZero) {
    // Engine 1's column: the primary page's second tape, then the secondary page's N2 tape.
    for (const auto& [shown, bottom] :
         {std::pair{kPrimaryEnginePage, -62}, {kSecondaryEnginePage, 30}}) {
        page = shown;
        for (const double limit : {105.0, -12.0}) {
            aircraft.n2Ref = limit;
            const double y = bottom + limit / 120 * 50;
            EXPECT_EQ(tapes().line({-88, y}, {-72, y}).in(Hue::Red).count(), limit > 0 ? 1 : 0)
                << shown << " " << limit;
        }
    }
}

// With line-smoothed fonts a caption leaves the width of its outline: the delta before "P" and the
// brackets of a twin take it, where the round dials' pressure block and four engines set their own.
TEST_F(EnginePages, TapeDeltaAndTwinBracketsTakeTheWidthThatTheCaptionsLeave) {
    settings.fontLineSmoothOff = false;
    settings.smoothLineWidth = 3;
    const auto width = [](const Frame& frame, Point from, Point to) {
        return frame.line(from, to).first().ink.lineWidth;
    };
    EXPECT_EQ(width(tapes(), {-47.2, -185}, {-50.8, -185}), 3);
    page = kSecondaryEnginePage;
    EXPECT_EQ(width(tapes(), {-55, -41}, {-55, -86}), 3);
    engines.engineConfig = 4;
    EXPECT_LT(width(tapes(), {-125, -41}, {-125, -86}), 3);

    page = kPrimaryEnginePage;
    engines.engineConfig = 2;
    aircraft = {.acType = "777", .non737Type = true};
    EXPECT_LT(width(dials(), {-79.4, -183}, {-83, -183}), 3);
}

// On the page of digits with EPR, the N1 readout between the two boxes leaves its outline's width;
// the EGT box below sets its own again, as the N1 box above it has.
TEST_F(EnginePages, DigitsPageBoxesKeepTheirWidthAfterTheN1Readout) {
    settings.fontLineSmoothOff = false;
    settings.smoothLineWidth = 3;
    settings.eprDisplay = true;
    page = kDigitalEnginePage;
    engines.setShown(1, {.n1 = 85, .n2 = 90, .epr = 1.3});
    const Frame frame = tapes();
    ASSERT_TRUE(frame.text("85.0").at({-91, -13}));
    const double n1Box = frame.line({-93, -16}, {-67, -16}).first().ink.lineWidth;
    EXPECT_LT(n1Box, 3);
    EXPECT_EQ(frame.line({-93, -32}, {-67, -32}).first().ink.lineWidth, n1Box);
}

TEST_F(EnginePages, ReadoutsKeepTheWidthOfTheirPattern) {
    struct Case {
        int shown;
        bool tapes;
        int engine;
        ShownEngine values;
        std::string_view text;
        Point start;
    };
    constexpr bool kTapes = true;
    const Case cases[] = {
        // A value beyond the scale loses its first digits, as in every right-aligned readout.
        {kDigitalEnginePage, false, 1, {.n2 = 60, .oilPress = 32767}, "10", {-130, -70}},
        {kDigitalEnginePage, false, 1, {.n2 = 60, .fuelFlow = 123456}, "23.46", {-140, -50}},
        {kDigitalEnginePage, kTapes, 1, {.n1 = 50, .fuelFlow = 123456}, "23.5", {-91, -57}},
        // Plain numbers grow to the right, and the two engines' oil quantities differ in this.
        {kSecondaryEnginePage, false, 1, {.oilQty = 32767}, "198", {-76, -98}},
        {kSecondaryEnginePage, false, 2, {.oilQty = 32767}, "98", {11, -98}},
        {kDigitalEnginePage, kTapes, 1, {.n2 = 60, .egt = 1012}, "1012", {-88, -29.5}},
        // The tapes' EGT at the top of its scale grows to the left, as do the fuel flows of the
        // larger twins.
        {kPrimaryEnginePage, kTapes, 1, {.n2 = 60, .egt = 1000}, "1000", {-93.4, -77}},
        {kSecondaryEnginePage, false, 1, {.n2 = 60, .fuelFlow = 12500}, "12.50", {-95.75, 25}},
    };
    for (const auto& [shown, onTapes, engine, values, text, start] : cases) {
        SCOPED_TRACE(text);
        engines.setShown(1, {.n2 = 60});
        engines.setShown(2, {.n2 = 60});
        engines.setShown(engine, values);
        page = shown;
        EXPECT_TRUE((onTapes ? tapes() : dials()).text(text).at(start));
    }

    // Engine 1's oil pressure stands a blank to the right of its place, in any size of text.
    settings.fontFactor = 1.2;
    engines.setShown(1, {.n2 = 60, .oilPress = 9000});
    EXPECT_TRUE(dials().text("30").at({-90, -17}));
}

TEST_F(EnginePages, The767sLowerPageMarksOnlyTheNegativeOilPressure) {
    aircraft = {.acType = "767-300", .eicas767 = true};
    page = kSecondaryEnginePage;
    engines.oilQty1 = 16384;
    engines.oilPressEng1 = -100;
    const Frame frame = dials();
    EXPECT_TRUE(frame.text("99").at({-135, -77}));
    EXPECT_TRUE(frame.text("0").at({-140, 83}).in(Hue::Amber));
    EXPECT_TRUE(frame.text("30").at({-85, 83}).in(Hue::White));
}

TEST_F(EnginePages, The767sLowerPageDimsItsCautionMarksWithTheRest) {
    aircraft = {.acType = "767-300", .eicas767 = true};
    page = kSecondaryEnginePage;
    cockpit.display.brightness = 0.5;
    const Frame frame = dials();
    EXPECT_TRUE(frame.lines().in(Colour{0.5, 0.5, 0}));
    EXPECT_FALSE(frame.lines().in(Colour{1, 1, 0}));
}

TEST_F(EnginePages, TheIndexNamesAPageOfTheFamily) {
    struct Case {
        int family;
        int index;
        std::string_view name;
        int indexAfter;
    };
    const Case cases[] = {
        {747, 0, "", 0},          {747, 1, "SYNSTAT", 1},  {747, 3, "SYNFUEL", 3},
        {747, 8, "SYNBLANK", 8},  {747, 99, "SYNGEAR", 7}, {747, 9, "", 0},
        {777, 3, "77SYNHYD", 3},  {777, 9, "", 0},         {777, 99, "", 0},
        {737, 99, "73DEBUG", 99},
    };
    DisplayState& display = cockpit.display;
    for (const auto& [family, index, name, indexAfter] : cases) {
        aircraft = {.is737 = family == 737, .is747 = family == 747};
        display.enginePageName.clear();
        display.enginePageIndex = index;
        const Frame frame = draw([&] { SelectEnginePages(scene); });
        EXPECT_EQ(display.enginePageName, name);
        EXPECT_EQ(display.enginePageIndex, indexAfter);
        EXPECT_EQ(page == kSecondaryEnginePage, name.empty() || family == 737);
        EXPECT_EQ(frame.text("PARKING BRAKE OFF").count(), family == 737 ? 1 : 0);
    }
}

TEST_F(EnginePages, ControlSurfaceTestMarksEachControlThatMoves) {
    const auto after = [&](double seconds) {
        clock.advance(seconds);
        return dials();
    };
    settings.doCst = true;
    after(0);
    EXPECT_FALSE(after(4.9).text("CONTROL SURFACE TEST"));
    EXPECT_TRUE(after(0.2).text("CONTROL SURFACE TEST"));

    systems.simOut12 = 2000;
    systems.simOut13 = 2001;
    EXPECT_THAT(after(2).text("OK").at({30, 46}).count(), 1);
    EXPECT_EQ(dials().text("MOVE CTRL").count(), 2);

    systems.simOut12 = systems.rudderInput = -2001;
    EXPECT_TRUE(after(1).text("TEST COMPLETE").in(Hue::Green));
    EXPECT_FALSE(after(10.1).text("CONTROL SURFACE TEST"));
}

TEST_F(EnginePages, UnderXPlaneTheTestNamesAnUnknownFlightModelByItsFolder) {
    settings.doCst = true;
    cockpit.link.simFlag100 = true;
    dials();
    clock.advance(6);
    const auto shown = [&](std::string_view path) {
        cockpit.link.craftPath = path;
        return dials();
    };
    EXPECT_TRUE(shown("D:\\SIM\\AIRCRAFT\\TEST\\MY.ACF").text("\\TEST\\MY.ACF").in(Hue::Red));
    EXPECT_TRUE(shown("MY.ACF").text("WARNING FLIGHT MODEL FILE UNKNOWN").in(Hue::Red));
    EXPECT_TRUE(shown("MY.ACF").text("MY.ACF").at({-130, -40}));
    const Frame known = shown("C:\\XP\\737KDW.ACF");
    EXPECT_TRUE(known.text("FLIGHT MODEL FILE OK").in(Hue::Green));
    EXPECT_TRUE(known.text("X PLANE").in(Hue::Green));
}

// While its page is shown the test holds the trim word to full deflection, for whatever is drawn
// after it in the frame.
TEST_F(EnginePages, TheShownControlSurfaceTestHoldsTheTrimToFullDeflection) {
    settings.doCst = true;
    systems.simOut14 = 20000;
    dials();
    clock.advance(4);
    dials();
    EXPECT_EQ(systems.stabiliserTrim(), 20000) << "not shown yet";
    clock.advance(2);
    EXPECT_TRUE(dials().text("CONTROL SURFACE TEST"));
    EXPECT_EQ(systems.stabiliserTrim(), 16384);

    systems.simOut14 = -20000;
    dials();
    EXPECT_EQ(systems.stabiliserTrim(), -20000) << "only the top is held";
}

TEST_F(EnginePages, ALateControlSurfaceTestStartsFromWhereTheControlsRest) {
    settings.doCst = true;
    systems.simOut12 = 5000;
    dials();
    clock.advance(60);
    EXPECT_EQ(dials().text("MOVE CTRL").count(), 3);
}

}  // namespace
}  // namespace zar
