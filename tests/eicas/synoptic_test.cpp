#include <gtest/gtest.h>

#include "tests/support/stage.h"
#include "zar/eicas/synoptic/synoptic_pages.h"

namespace zar {
namespace {

using synoptic::TwinBuses;
using Tie = TwinBuses::Tie;

struct Synoptics : testing::Test, Stage {
    Frame page(const char* name) {
        cockpit.display.enginePageName = name;
        return draw([&] { crtEngineSyn(scene, memory); });
    }

    void setHydraulics(int system, std::uint32_t pressure, std::uint32_t quantity) {
        const std::size_t at = 0x08D8 + 0x98 * (system - 1);
        sim.area.set(at, pressure);
        sim.area.set(at + 4, quantity);
        link.fsProgSetEx();
        link.fsHydraulics();
        link.fsReadData();
    }

    SynopticMemory memory;
};

TEST(TwinBuses, TheTiesBringPowerFromWhereItIs) {
    const struct {
        TwinBuses::Sources sources;
        bool powered;
        Tie left;
        Tie right;
    } story[] = {
        {{}, false, Tie::Open, Tie::Open},
        {{.apuGenerator = true}, true, Tie::Closed, Tie::Closed},
        {{.generator = {{false, true}}, .apuGenerator = true}, true, Tie::Closed, Tie::Open},
        {{.generator = {{true, true}}}, true, Tie::Open, Tie::Open},
        {{.generator = {{true, false}}}, true, Tie::Closed, Tie::Closed},
        {{.tieSwitchOn = {{true, false}}}, false, Tie::Closed, Tie::Isolated},
        {{}, false, Tie::Closed, Tie::Open},
    };
    TwinBuses buses;
    for (const auto& [sources, powered, left, right] : story) {
        buses.update(sources);
        EXPECT_EQ(buses.mainBusPowered.items, (std::array{powered, powered}));
        EXPECT_EQ(buses.busTieState.items, (std::array{left, right}));
    }
}

TEST(SynchronousBus, PowerCrossesTheBreakerOnlyToAClosedTie) {
    synoptic::SynchronousBus bus{.genOnline = {{false, false, true, false}}, .ssbClosed = true};
    EXPECT_FALSE(bus.ssbLive());
    bus.busTieClosed[2] = true;
    EXPECT_TRUE(bus.ssbLive());
    EXPECT_EQ(bus.liveSegments().items, (std::array{false, false, false, false, true, false}));
}

TEST_F(Synoptics, EveryPageScalesTheHydraulicPressures) {
    setHydraulics(1, 11022, 16384);
    setHydraulics(2, 3000, 8192);
    setHydraulics(3, 11022, 0);
    setHydraulics(4, 7348, 0);

    const Frame status = page("77SYNSTAT");
    EXPECT_TRUE(status.text("3000").at({-67, 52}));
    for (const auto& [x, quantity] : {std::pair{-67, "1.00"}, {-2, "0.75"}, {63, "0.50"}}) {
        EXPECT_TRUE(status.text(quantity).at({x, 66}));
    }
    EXPECT_EQ(page("77SYNHYD").text("3000").count(), 2);
    EXPECT_TRUE(page("SYNHYD").text("817"));

    cockpit.link.systemsPresent = 1;
    cockpit.systems.systemsValues[0] = 7000;
    EXPECT_EQ(page("SYNSTAT").text("2000").count(), 2) << "the fourth stays the simulator's";
    cockpit.systems.systemsValues[1] = 14;
    EXPECT_TRUE(page("77SYNHYD").text("4").centredOn({107, -159})) << "a reported 4 psi stays";
}

TEST_F(Synoptics, TheTwinsLiveItems) {
    setSysVar("extpwron1", 1);
    const Frame electrics = page("77SYNELEC");
    EXPECT_TRUE(electrics.line({17, 48}, {40, 48}).in(Hue::Green));
    EXPECT_TRUE(electrics.line({-67, 49}, {-44, 49}).in(Hue::White));

    cockpit.settings.kgs = true;
    EXPECT_TRUE(page("77SYNFUEL").text("KGS X 1000"));

    setSysVar("bleed1val", 9.9);
    setSysVar("bleed2val", 10);
    const Frame air = page("77SYNAIR");
    EXPECT_TRUE(air.text("10").centredOn({-125, -56}).in(Hue::Amber));
    EXPECT_TRUE(air.text("10").centredOn({103, -56}).in(Hue::White));

    cockpit.systems.simOut13 = 16384;
    cockpit.systems.rudderInput = -16384;
    cockpit.systems.simOut11 = 16383;
    const Frame controls = page("77SYNFCTL");
    for (const Point apex : {Point{-141.5, -28}, {120.5, 12}, {-50, -141.5}}) {
        EXPECT_TRUE(controls.polygons().at(apex));
    }
    EXPECT_TRUE(controls.text("7.0"));
    EXPECT_TRUE(controls.filled({96, 23}, {105, 46}).in(Colour{0.8, 0.8, 0.8}));
}

TEST_F(Synoptics, TheTwinsElectricalPageLeavesTheBlueOfItsLastLabels) {
    cockpit.link.systemsPresent = 1;
    setSysVar("BusTieOff1", 1);
    cockpit.display.enginePageName = "77SYNELEC";
    constexpr Point kProbe{300, 300};
    const Frame frame = draw([&] {
        crtEngineSyn(scene, memory);
        paint.glLine(kProbe, kProbe + Point{10, 0});
    });
    EXPECT_TRUE(frame.text("DRIVE").at({-131, -115}).in(Hue::Amber));
    EXPECT_TRUE(frame.text("ISLN").centredOn({-107, 84}, 2.5).in(Hue::Amber));
    EXPECT_TRUE(frame.line(kProbe, kProbe + Point{10, 0}).in(Hue::Blue));
}

TEST_F(Synoptics, TheFlightControlPageLeavesTheDataCyclesGearWordToTheDrawersAfterIt) {
    sim.area.set<std::uint32_t>(0x0BF0, 16383);
    link.fsProgSetEx();
    link.fsControls();
    link.fsReadData();
    for (const char* name : {"77SYNFCTL", "SYNSTAT"}) {  // and the status page's diagram
        cockpit.systems.simOut8 = 660;  // the systems program's gear, in place of the simulator's
        page(name);
        EXPECT_EQ(cockpit.systems.gearPosition(), 660) << name;
    }
}

TEST_F(Synoptics, TheTwinsDoorsAreOneHalfAndItsMirror) {
    const Frame doors = page("77SYNDOOR");
    const Colour silhouette{0.7, 0.7, 0.8};
    EXPECT_TRUE(doors.filled({-77, -23.5}, {-55, 1}).in(silhouette)) << "left engine";
    EXPECT_TRUE(doors.filled({31, -23.5}, {53, 1}).in(silhouette)) << "right engine";
    EXPECT_EQ(doors.text("M").in(Hue::White).count(), 8);
    EXPECT_TRUE(doors.text("ENTRY 5R").at({56, -159}).in(Hue::Blue));
    EXPECT_FALSE(doors.textContaining("ENTRY 3"));
}

TEST_F(Synoptics, GearDoorsHaveTheirOwnLimits) {
    cockpit.systems.simOut8 = 16000;
    cockpit.flight.rawRadioAlt = 41;
    const Frame twin = page("77SYNGEAR");
    EXPECT_EQ(twin.text("OPEN").count(), 2);
    EXPECT_FALSE(twin.texts().inside({-110, -175, 50, 22}));
    EXPECT_EQ(twin.text("TILT").count(), 4);
    EXPECT_EQ(page("SYNGEAR").text("OPEN").count(), 3);

    cockpit.systems.simOut8 = 550;
    EXPECT_EQ(page("77SYNGEAR").text("CLOSED").count(), 2);
    EXPECT_FALSE(page("SYNGEAR").text("TILT"));
}

TEST_F(Synoptics, ADeadAircraftIsAmberAndAnOpenDoorToo) {
    setSysVar("BusTieOff2", 1);
    const Frame electrics = page("SYNELEC");
    for (const char* text : {"OFF", "TEMP", "GALLEY"}) {
        EXPECT_EQ(electrics.text(text).in(Hue::Amber).count(), 4) << text;
    }
    EXPECT_TRUE(electrics.text("ISLN").centredOn({-69, 27}));
    EXPECT_TRUE(electrics.line({-21, 74}, {0, 74}));

    EXPECT_FALSE(page("SYNDRS").all().in(Hue::Amber));
    setSysVar("sdoor3", 1);
    EXPECT_EQ(page("SYNDRS").lines().in(Hue::Amber).count(), 8);
}

TEST_F(Synoptics, BelowAnOffLineGeneratorTheLinesTakeTheWidthThatItsCaptionLeaves) {
    // Glyphs outlined with lines set a width of their own.
    cockpit.settings.fontLineSmoothOff = false;
    cockpit.settings.smoothLineWidth = 3;
    setSysVar("gen2", 1);
    const Frame electrics = page("SYNELEC");
    const auto width = [&](Point from, Point to) {
        return electrics.line(from, to).first().ink.lineWidth;
    };
    const double thin = pixelsOfWidth(1.3);
    for (const auto& [column, below] : {std::pair{0.0, 3.0}, {73.0, thin}}) {
        const auto at = [&](double x, double y) { return Point{column + x, y}; };
        EXPECT_EQ(width(at(-154, -83), at(-128, -83)), below) << "breaker, column " << column;
        EXPECT_EQ(width(at(-157, -120), at(-126, -120)), below) << "drive";
        EXPECT_EQ(width(at(-144, -83), at(-144, -52)), below) << "wall";
        EXPECT_EQ(width(at(-128, -20), at(-136, -20)), below) << "utility";
        EXPECT_EQ(width(at(-128, -30), at(-133, -30)), thin) << "galley";
    }
}

TEST_F(Synoptics, ACrossfeedValveReportsAtItsHundredthStep) {
    setSysVar("FuelCrossFeed", 1);
    setSysVar("FuelCrossFeed4", 1);
    setSysVar("CrossFeedOpen", 1);
    setSysVar("Fwd2Pump", 1);
    cockpit.engines.fuelQtyLeft = 1999;
    for (int step = 1; step < 100; ++step) page("SYNFUEL");
    EXPECT_EQ(sentSysVar("crossfeedopen"), 1);

    const Frame fuel = page("SYNFUEL");
    EXPECT_EQ(sentSysVar("crossfeedopen"), 0);
    EXPECT_TRUE(fuel.text("1.9"));
    EXPECT_TRUE(fuel.lines().at({-71.8, -0.6}).in(Hue::Green)) << "with the centre tank empty";
    const Marks flow = fuel.lines().in(Hue::Green);
    EXPECT_TRUE(flow.at({-96, 8.5}).at({-141, -10})) << "through valve 1";
    EXPECT_TRUE(flow.at({74.5, 8.5}).at({120, -10}, 0.1)) << "through valve 4, to its own end";
}

TEST_F(Synoptics, ASwitchIsOnAtAnyValueButZero) {
    setSysVar("FuelCrossFeed", 1);
    setSysVar("FuelCrossFeed4", 2);
    EXPECT_TRUE(page("SYNFUEL").lines().at({-20.5, 72}).at({-1, 72})) << "the centre manifold";

    setSysVar("ApuStartAvail", 2);
    setSysVar("ApuBleed", 1);
    EXPECT_TRUE(page("SYNECS").lines().in(Hue::Green).at({-10, -116})) << "the APU duct";

    setSysVar("apubus1", 1);
    setSysVar("bustie1", 2);
    setSysVar("UtilityL", 1);
    const Frame electrics = page("SYNELEC");
    EXPECT_TRUE(electrics.text("BUS 1").in(Hue::Green)) << "a tie closed to the APU's power";
    EXPECT_TRUE(electrics.text("UTILITY").in(Hue::Green));

    setSysVar("SSBus", 1);
    setSysVar("bustie3", 1);
    setSysVar("bustie4", -1);
    EXPECT_TRUE(page("SYNELEC").line({-70, 58}, {48, 58}).in(Hue::Green)) << "two far ties";
}

TEST_F(Synoptics, BleedAirComesFromRunningEnginesOnly) {
    cockpit.engines.n1Eng2Disp = 30;
    for (const char* name : {"Eng1Bleed", "Eng2Bleed", "bleedisolation1"}) setSysVar(name, 1);
    setSysVar("pack2", 2);
    setSysVar("BleedPSI1", 11);

    const Frame air = page("SYNECS");
    const Marks flow = air.lines().in(Hue::Green);
    for (const Point end : {Point{-55, -182}, {-127, -74}, {-10, -54}}) EXPECT_TRUE(flow.at(end));
    EXPECT_FALSE(flow.at({-127, -182}));
    EXPECT_TRUE(air.text("11").in(Hue::Amber));
}

TEST_F(Synoptics, EachPackAfterTheFirstTakesTheWidthThatTheModeBeforeItLeaves) {
    cockpit.settings.fontLineSmoothOff = false;
    cockpit.settings.smoothLineWidth = 3;
    const Frame air = page("SYNECS");
    for (const auto& [left, width] :
         {std::pair{-140.0, pixelsOfWidth(1.3)}, {-23.0, 3.0}, {95.0, 3.0}}) {
        EXPECT_EQ(air.lines().at({left, -41}).first().ink.lineWidth, width) << "pack at " << left;
    }
}

TEST_F(Synoptics, APackModeOutsideItsFourValuesShowsNoText) {
    setSysVar("pack1", 1);
    setSysVar("pack2", 7);  // the mode of the pack before it would show
    const Frame air = page("SYNECS");
    EXPECT_TRUE(air.text("A").centredOn({-127, -41}));
    EXPECT_FALSE(air.texts().centredOn({-10, -41}));
}

TEST_F(Synoptics, TheAuxiliaryPumpsFlowLiesOverTheFourthSystemsPiping) {
    setSysVar("hydeng4sel", 3);
    cockpit.settings.drawLineWidth = 1.7;  // so that the thick flow reaches the piping beside it
    cockpit.display.enginePageName = "SYNHYD";
    const Frame frame = render([&] { crtEngineSyn(scene, memory); });
    for (const Point place : {Point{83.5, -105}, {81.5, 9.5}}) {
        EXPECT_EQ(frame.hueAt(place), Hue::Green) << place;
    }
}

TEST_F(Synoptics, WhereAPageDrawsAFeedTwiceItsSmoothedLineIsBolder) {
    const auto greenOf = [&](const char* name, Point twice, Point once) {
        cockpit.display.enginePageName = name;
        const Frame frame = render([&] { crtEngineSyn(scene, memory); });
        return std::pair{frame.pixel(twice).green, frame.pixel(once).green};
    };
    setSysVar("hydeng1", 1);
    cockpit.engines.n1Eng1Disp = 50;
    const auto [belowTheValve, inIt] = greenOf("SYNHYD", {-119.5, -78.5}, {-119.5, -64.5});
    EXPECT_GT(belowTheValve, inIt) << "the engine pump's feed";

    setSysVar("fwd2pump", 1);
    setSysVar("aft2pumpaux", 1);
    setSysVar("fwd4pump", 1);
    const auto [withTheAuxiliaries, without] = greenOf("SYNFUEL", {-61.5, 10.5}, {120.5, -20.5});
    EXPECT_GT(withTheAuxiliaries, without) << "the second tank's feed";

    const auto [twoPumpLines, onePumpLine] = greenOf("77SYNHYD", {1.5, -104.5}, {-16.5, -104.5});
    EXPECT_GT(twoPumpLines, onePumpLine) << "the twin's centre pump lines from the outlet";
}

TEST_F(Synoptics, APackInletFedFromTwoSidesIsDrawnOnceForEach) {
    const auto inletGreen = [&](Point place) {
        cockpit.display.enginePageName = "SYNECS";
        return render([&] { crtEngineSyn(scene, memory); }).pixel(place).green;
    };
    setSysVar("pack1", 1);
    setSysVar("pack2", 1);
    cockpit.systems.apuBleedAir = 1;
    const double outerAlone = inletGreen({-127, -60.5});
    const double centreFromTheApu = inletGreen({-10, -60.5});

    setSysVar("bleedisolation1", 1);
    EXPECT_GT(inletGreen({-127, -60.5}), outerAlone) << "pack 1, also through the manifold";
    cockpit.engines.n1Eng1Disp = 30;
    setSysVar("Eng1Bleed", 1);
    EXPECT_GT(inletGreen({-10, -60.5}), centreFromTheApu) << "pack 2, also from the left wing";
}

TEST_F(Synoptics, TheOutflowValvesEndTicksLieOverTheirBarsEdge) {
    cockpit.display.enginePageName = "SYNECS";
    const Frame air = render([&] { crtEngineSyn(scene, memory); });
    // The left valve's bar, scaled to 0.65 about (155, 138): its upper tick, then its middle.
    EXPECT_GT(air.pixel({77, 46}).red, air.pixel({77, 37.25}).red);
}

TEST_F(Synoptics, TheTwinsCentrePressureLosesItsResidueAsTheSidesDo) {
    setHydraulics(3, 11, 0);  // 3 psi
    EXPECT_TRUE(page("77SYNHYD").text("0").centredOn({-4, -159}));

    cockpit.link.systemsPresent = 1;
    cockpit.systems.systemsValues[2] = 14;  // 4 psi
    EXPECT_TRUE(page("77SYNHYD").text("0").centredOn({-4, -159}));
    EXPECT_TRUE(page("77SYNSTAT").text("4").at({-2, 52})) << "the status page keeps it";
}

TEST_F(Synoptics, TheFourEngineHydraulicWidthsFollowTheFlow) {
    cockpit.settings.fontLineSmoothOff = true;  // so that texts leave the width as it was
    setSysVar("hydeng4sel", 3);
    cockpit.display.enginePageName = "SYNHYD";
    constexpr Point kProbe{300, 300};
    const Frame frame = draw([&] {
        crtEngineSyn(scene, memory);
        paint.glLine(kProbe, kProbe + Point{10, 0});
    });
    const Marks edge = frame.lines().inside({49, -51, 28, 32}).in(Hue::Black);
    ASSERT_TRUE(edge) << "the fourth demand pump's disc";
    EXPECT_EQ(edge.first().ink.lineWidth, pixelsOfWidth(4)) << "as the auxiliary flow leaves it";
    EXPECT_EQ(frame.line(kProbe, kProbe + Point{10, 0}).first().ink.lineWidth, pixelsOfWidth(1.3))
        << "the page ends thin";
}

TEST_F(Synoptics, TheTwinsFuelPageDrawsItsOverlappingFeedsTwice) {
    cockpit.display.enginePageName = "77SYNFUEL";
    const Frame frame = render([&] { crtEngineSyn(scene, memory); });
    // Each line is drawn once a few units along, in the same column of pixels. On the right, the
    // column mirrors the left one's pixel, beside the pump's line rather than on it.
    const struct {
        Point twice;
        Point once;
    } overlaps[] = {
        {{-77, 3}, {-77, 20}},
        {{50, 3}, {50, 20}},
        {{-41, -12}, {-41, -20}},
        {{14, -12}, {14, -20}},
    };
    for (const auto& [twice, once] : overlaps) {
        EXPECT_GT(frame.pixel(twice).red, frame.pixel(once).red) << twice;
    }
}

TEST_F(Synoptics, TheTwinsElectricalPageDrawsItsStubAndClosedFeederOverWhatLiesBeneath) {
    cockpit.display.enginePageName = "77SYNELEC";
    const auto colours = [&](Point twice, Point once) {
        const Frame frame = render([&] { crtEngineSyn(scene, memory); });
        return std::pair{frame.pixel(twice), frame.pixel(once)};
    };
    // The feed below the stub is drawn once, in the same column of pixels.
    const auto [stoppedStub, whiteFeed] = colours({-13, 76}, {-13, 56});
    EXPECT_GT(stoppedStub.red, whiteFeed.red) << "a stopped generator's stub, white twice";

    cockpit.systems.apuEgt = 300;  // on line, so the ties close to its power
    setSysVar("extpwron2", 1);
    const auto [onLineStub, greenFeed] = colours({-13, 76}, {-13, 56});
    EXPECT_GT(onLineStub.green, greenFeed.green) << "green over light green";

    const auto [feeder, tieBus] = colours({-137, 40}, {-50, 72});
    EXPECT_EQ(tieBus.red, greenFeed.red);
    EXPECT_GT(feeder.red, tieBus.red) << "a closed tie's feeder, green over its white";
}

TEST_F(Synoptics, AnAutomaticDemandPumpRunsOnAfterTheGear) {
    clock.set(1);
    setSysVar("hydeng1sel", 1);
    EXPECT_TRUE(page("SYNHYD").text("AUTO")) << "nothing has moved, even just after midnight";
    cockpit.systems.simOut8 = 100;
    EXPECT_FALSE(page("SYNHYD").text("AUTO"));
    clock.advance(1.9);
    EXPECT_FALSE(page("SYNHYD").text("AUTO"));
    clock.advance(0.2);
    EXPECT_TRUE(page("SYNHYD").text("AUTO"));
}

}  // namespace
}  // namespace zar
