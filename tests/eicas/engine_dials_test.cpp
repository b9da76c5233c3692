#include <limits>

#include "tests/eicas/eicas_fixture.h"
#include "zar/eicas/classic_gauges.h"
#include "zar/eicas/dial_face.h"
#include "zar/eicas/small_dials.h"

namespace zar {
namespace {

using EngineDials = EicasTest;

// The dials of engine 1 on the primary page
constexpr Point kN1{-130, 80};
constexpr Point kEgt{-130, 20};
constexpr Point kN2{-130, -40};

Marks needle(const Frame& frame, Point centre, double angle, double length = 30) {
    return frame.line(centre, centre + compassPoint(length, angle));
}

TEST_F(EngineDials, NeedlesAndReadoutsFollowTheEngineAndAreReportedBack) {
    cockpit.link.systemsPresent = settings.kgs = true;
    setSysVar("Eng1StrtH", 0);
    engines.setShown(1, {.n1 = 85.5, .n2 = 92, .egt = 650, .fuelFlow = 10000});

    const Frame frame = dials();
    for (const char* text : {"85.5", "650", "92.0", "4.54"}) EXPECT_TRUE(frame.text(text));
    EXPECT_TRUE(needle(frame, kN1, 261));
    EXPECT_TRUE(needle(frame, kEgt, 226.5, 33));
    EXPECT_TRUE(needle(frame, kN2, 251));
    EXPECT_EQ(sentSysVar("Eng1StrtH"), 1);
    EXPECT_EQ(sim.area.get<std::int16_t>(0x5830), 860);

    sim.area.set<std::int16_t>(0x5830, 0);
    dials();
    link.fsRequest();
    EXPECT_EQ(sim.area.get<std::int16_t>(0x5830), 0) << "an unchanged N1 is not written again";
}

TEST_F(EngineDials, EgtTurnsAmberThenRedAndGrowsToTheLeft) {
    engines.overheatEng1 = 930;
    EXPECT_TRUE(dials().text("930").in(Hue::Amber).at(kEgt + Point{2, 3.5}));
    engines.overheatEng1 = 1012;
    EXPECT_TRUE(dials().text("1012").in(Hue::Red).at(kEgt + Point{2 - 0.45 * 17, 3.5}));
    engines.overheatEng1 = 1501;
    EXPECT_FALSE(dials().text("1501"));

    // The red sector takes no brightness, but goes dark with the displays like every colour.
    engines.overheatEng1 = 1000;
    EXPECT_TRUE(dials().polygons().in(Hue::Red));
    cockpit.display.displaysBlanked = true;
    EXPECT_FALSE(dials().polygons().in(Hue::Red));
}

TEST_F(EngineDials, FlowReadoutKeepsItsFiveCharactersWhereFuelUsedGrows) {
    const struct {
        bool fuelUsed;
        double value;
        const char* shown;
        const char* notShown;
    } cases[] = {
        {false, 120000, "20.00", "120.00"},
        {true, 12345, "12345", "2345"},
    };
    for (const auto& [fuelUsed, value, shown, notShown] : cases) {
        cockpit.display.fuelUsedShown = fuelUsed;
        engines.fuelUsed[1] = value;
        engines.setShown(1, {.n1 = 85, .n2 = 92, .fuelFlow = value});
        const Frame frame = dials();
        EXPECT_TRUE(frame.text(shown)) << value;
        EXPECT_FALSE(frame.text(notShown)) << value;
    }
}

TEST_F(EngineDials, HotStartKeepsTheEgtBoxFlashingUntilItCools) {
    const auto box = [&](double egt) {
        engines.overheatEng1 = egt;
        return hueOf(dials().line(kEgt + Point{0, 16}, kEgt + Point{27, 16}).first().ink.colour);
    };
    engines.n1Eng1Disp = 15;
    EXPECT_EQ(box(530), Hue::White);
    EXPECT_EQ(box(760), Hue::Red);
    EXPECT_EQ(box(530), Hue::Black);
    box(490);
    EXPECT_EQ(box(530), Hue::White);
}

TEST_F(EngineDials, ReverseIsAmberWhileTheReverserTravels) {
    engines.engineFlags1 = 1;
    EXPECT_TRUE(dials().text("REV").in(Hue::Amber));
    clock.advance(1.6);
    EXPECT_TRUE(dials().text("REV").in(Hue::Green));
    engines.engineFlags1 = 0;
    EXPECT_TRUE(dials().text("REV").in(Hue::Amber));
    // The change is no longer amber at 1.5 s, but still stands until it is more than that old.
    clock.advance(1.5);
    EXPECT_TRUE(dials().text("REV").in(Hue::Green));
    clock.advance(0.001);
    EXPECT_FALSE(dials().text("REV"));
}

// The command walks to what the lever's position has given before, sign aside and not cut to a
// whole percent; a position that has given nothing takes the command away.
TEST_F(EngineDials, TheCommandWalksToTheN1LearnedForTheLeversPosition) {
    settings.commandSector = true;
    engines.starterBits3 = 1;
    engines.throttleN1Table[60] = -85.7F;
    engines.setShown(1, {.n1 = 50, .n2 = 80, .throttle = 60.5});
    double& command = memory.dials.n1.engines[1].cmdN1;
    dials();
    EXPECT_DOUBLE_EQ(command, 0.5);
    command = 85.6;
    dials();
    EXPECT_DOUBLE_EQ(command, 85.63) << "close by, it creeps towards 85.7";

    engines.setShown(1, {.n1 = 50, .n2 = 80, .throttle = 61.5});
    dials();
    EXPECT_EQ(command, 0);
}

TEST(FuelFlowScale, GrowsInSixes) {
    EXPECT_EQ(grownFuelFlowScale(0, 0), 6);
    EXPECT_EQ(grownFuelFlowScale(0, 2.5), 6);
    EXPECT_EQ(grownFuelFlowScale(12, 12), 12);
    EXPECT_EQ(grownFuelFlowScale(12, 13), 18);
    EXPECT_EQ(grownFuelFlowScale(18, 1), 18);
}

TEST_F(EngineDials, LowOilPressureFlashesForTenSecondsOnARunningEngine) {
    const auto lit = [&](double secondsLater) {
        clock.advance(secondsLater);
        return dials().filled({25, 56}, {84, 74}).count() > 0;
    };
    cockpit.flight.radioAlt = 500;
    EXPECT_FALSE(lit(0));
    engines.oilPressEng1 = 4000;
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(9.5));
    EXPECT_TRUE(lit(1));

    engines.oilPressEng1 = 9000;
    EXPECT_FALSE(lit(0));
    engines.setShown(1, {.n2 = 40});
    EXPECT_TRUE(lit(0));
    engines.n2Eng1Disp = 60;
    EXPECT_TRUE(lit(0)) << "low since the start: steady";
}

TEST_F(EngineDials, StartValveStaysLitUntilN2Falls) {
    const auto lit = [&](double n2) {
        engines.n2Eng2Disp = n2;
        return dials().filled({91, 96}, {150, 114}).count() > 0;
    };
    EXPECT_FALSE(lit(20));
    engines.startValveOpen2 = true;
    EXPECT_TRUE(lit(30));
    EXPECT_TRUE(lit(29));
    EXPECT_FALSE(lit(29));
}

TEST_F(EngineDials, FuelCautionsReachTheSystemsProgramInBothStyles) {
    setSysVar("errfuel", 0);
    Frame frame = dials();
    EXPECT_EQ(frame.text("5.23  0.00  5.23").first().text, " 5.23  0.00  5.23");
    EXPECT_TRUE(frame.text("10.5").in(Hue::White));

    for (const bool round : {false, true}) {
        settings.oldFuelGauge = round;
        for (const double right : {3100, 3000}) {
            engines.fuelQtyLeft = 2000;
            engines.fuelQtyRight = right;
            dials();
            const int cautions = dials().text("IMBAL").in(Hue::Amber).count();
            EXPECT_EQ(cautions, right > 3000 ? 1 : 0);
            EXPECT_EQ(sentSysVar("errfuel"), cautions);
        }
    }
}

TEST_F(EngineDials, RoundGaugesRaiseTheFuelCautionOnlyForACautionTheyShow) {
    setSysVar("errfuel", 0);
    settings.oldFuelGauge = true;
    cockpit.link.systemsPresent = true;
    engines.fuelQtyTotalExtra = 2000;  // with both centre pumps off
    // Without a centre tank its gauge shows "NO TANK", and so no caution of that tank.
    for (const double capacity : {4300.0, 0.0}) {
        engines.centreTankCapacity = capacity;
        dials();
        const bool shown = dials().text("CONFIG").in(Hue::Amber).count() > 0;
        EXPECT_EQ(shown, capacity > 0);
        EXPECT_EQ(sentSysVar("errfuel"), shown ? 1 : 0) << capacity;
    }
}

TEST_F(EngineDials, FuelBlockSurvivesAMissingCentreTankAndLargeLoads) {
    engines.centreTankCapacity = 0;
    engines.fuelQtyLeft = engines.fuelQtyRight = 104000;
    const Frame frame = dials();
    EXPECT_TRUE(frame.text("NO TANK").in(Hue::Red));
    EXPECT_TRUE(frame.text("104.00  0.00 104.00"));
    EXPECT_TRUE(frame.text("208.0"));

    // A right tank of ten thousand kilograms fills its pattern, and still stands apart.
    settings.kgs = true;
    engines.fuelQtyLeft = engines.fuelQtyRight = 25000;
    EXPECT_TRUE(dials().text("11.34  0.00 11.34"));
}

TEST_F(EngineDials, ThreeRoundFuelGaugesAreLetteredWithoutPrintingOverTheCentreCaption) {
    engines.engineConfig = 3;
    settings.oldFuelGauge = true;
    for (const double capacity : {5000.0, 0.0}) {
        engines.centreTankCapacity = capacity;
        const Frame frame = dials();
        EXPECT_TRUE(frame.text("L"));
        EXPECT_TRUE(frame.text("R"));
        EXPECT_TRUE(frame.text(capacity > 0 ? "CTR" : "NO TANK"));
        EXPECT_FALSE(frame.text("C")) << capacity;
    }
}

TEST_F(EngineDials, NoValueOfTheSimulatorMakesAPageEndless) {
    using Limits = std::numeric_limits<double>;
    for (const double bad : {Limits::quiet_NaN(), Limits::infinity(), 1e30, -1e30}) {
        for (page = 0; page <= kStatusEnginePage; ++page) {
            for (const int n : {1, 2}) {
                engines.setShown(n, {bad, bad, bad, bad, bad, bad, bad, bad, bad, bad});
            }
            engines.fuelLevelLeft = engines.n1RefTarget = systems.simOut1 = systems.ctrlIn1 = bad;
            engines.starterBits3 = 3;
            systems.flapsShown = true;
            const int shown = page;
            EXPECT_LT(dials().all().count() + block().all().count() + tapes().all().count(), 3000);
            page = shown;
        }
    }
}

// The classic vibration dial draws its figures before its scale: with line-smoothed fonts the scale
// takes the width of their outlines, and only the pointer before them the dial's own.
TEST_F(EngineDials, ClassicVibrationScaleTakesTheWidthThatItsFiguresLeave) {
    settings.fontLineSmoothOff = false;
    settings.smoothLineWidth = 3;
    ClassicGaugeMemory gauges;
    const Frame frame = draw([&] { OldEICAS(scene, gauges, 1, ClassicGauge::Vibration, {}); });
    const auto width = [&](Point from, Point to) {
        return frame.line(from, to).first().ink.lineWidth;
    };
    EXPECT_EQ(width(compassPoint(28, 210), compassPoint(28, 215)), 3);
    EXPECT_EQ(width(compassPoint(28, 480), compassPoint(25, 480)), 3);
    EXPECT_LT(width({}, compassPoint(28, 210)), 3);
}

TEST_F(EngineDials, ASectorFarBeyondOneTurnIsStillDrawnInSteps) {
    const Frame frame = draw([&] { fillDialSector(paint, 1e17, 1e17 + 300); });
    EXPECT_LE(frame.polygons().count(), 360 / 5);
}

}  // namespace
}  // namespace zar
