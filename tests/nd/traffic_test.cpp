#include <gtest/gtest.h>

#include "standin/nav_files.h"
#include "standin/traffic.h"
#include "tests/support/stage.h"
#include "zar/navdata/navigation_data.h"
#include "zar/nd/traffic_layer.h"

namespace zar {
namespace {

constexpr GeoPoint kHere{47, 8};

Assessment headOn(double course, double miles, double feetAbove = 0, double verticalRate = 0) {
    return assess(
        {kHere, 10000, course, 250, 0},
        {ProjectPoint(kHere, course, miles), 10000 + feetAbove, course + 180, 250, verticalRate});
}

TEST(TrafficThreat, GrowsAsAircraftCloseInOnAnyCourse) {
    for (const double course : {0, 90}) {
        EXPECT_EQ(headOn(course, 20).threat, Threat::Other);
        EXPECT_EQ(headOn(course, 2, 8000).threat, Threat::Other);
        EXPECT_EQ(headOn(course, 10).threat, Threat::Proximate);
        EXPECT_EQ(headOn(course, 2, 600).threat, Threat::TrafficAdvisory);
        EXPECT_EQ(headOn(course, 2).threat, Threat::ResolutionAdvisory);
        EXPECT_EQ(headOn(course, 2).resolution.verticalSpeed, 2700);
        EXPECT_EQ(headOn(course, 2, 200).resolution.verticalSpeed, -1200);
    }
}

TEST(TrafficAdvisories, AreSpokenOnceAndEndAfterFiveSeconds) {
    Cockpit cockpit;
    cockpit.flight.radioAlt = 5000;
    TrafficAdvisories advisories;
    const auto spokenAfter = [&](const Assessment& assessment, double now) {
        advisories.raise(cockpit, assessment, now);
        return advisories.takeAuralCodes(cockpit);
    };
    using Codes = std::vector<int>;

    EXPECT_EQ(spokenAfter(headOn(0, 2), 0), (Codes{31, 32, 33}));
    EXPECT_EQ(spokenAfter(headOn(0, 2), 1), Codes{});
    EXPECT_EQ(cockpit.alerts.vsiState,
              traffic_advisory::kResolution | traffic_advisory::kLowerZone);
    EXPECT_EQ(spokenAfter({}, 6), Codes{});
    EXPECT_EQ(spokenAfter({}, 6.1), Codes{11});
    EXPECT_EQ(spokenAfter(headOn(0, 2, 600), 7), Codes{10});

    // Exactly 5 s later it still stands, though the two readings differ by a little more.
    EXPECT_EQ(spokenAfter(headOn(0, 2, 600), 7.3), Codes{});
    advisories.expire(cockpit, 12.3);
    EXPECT_EQ(cockpit.alerts.vsiState, traffic_advisory::kTraffic);
}

struct TrafficTableTest : testing::Test, Stage {
    static constexpr int kLastSlot = 3;

    /// Asks for every slot once; the last answer comes with the first question of the next pass.
    void scanPass() {
        for (int slot = 0; slot <= kLastSlot; ++slot) {
            table.scan(link, kLastSlot, clock.now());
            link.fsReadData();
        }
    }

    std::vector<int> ids() const {
        std::vector<int> ids;
        for (const TcasTarget& target : table.targets()) ids.push_back(target.targetId);
        return ids;
    }

    TrafficTable table;
};

TEST_F(TrafficTableTest, IsSortedByExchangingEachEntryWithEveryLaterOneThatIsNearer) {
    std::vector<standin::OtherAircraft> traffic;
    for (int id = 1; id <= 3; ++id) traffic.push_back({id, "", {kHere.lat, kHere.lon}, 0, 0, 200});
    standin::publishTraffic(traffic, sim.area);
    scanPass();
    scanPass();
    ASSERT_EQ(ids(), (std::vector{1, 2, 3}));

    // 5, 5, 3: the third comes first, and the first goes last, past the second.
    for (const int miles : {5, 5, 3}) table.nextTarget()->distance = miles;
    scanPass();
    EXPECT_EQ(ids(), (std::vector{3, 2, 1}));
}

TEST_F(TrafficTableTest, ATargetInTheLastSlotKeepsItThoughItsAnswerComesAfterTheWrap) {
    std::vector<standin::OtherAircraft> traffic(kLastSlot + 1);
    traffic.back() = {7, "", {kHere.lat, kHere.lon}, 0, 0, 200};
    standin::publishTraffic(traffic, sim.area);
    scanPass();
    scanPass();

    // Not the slot before the one now asked for (0), which would have the near targets'
    // refresh read the record in front of the table.
    ASSERT_EQ(ids(), std::vector{7});
    EXPECT_EQ(table.targets().front().slot, kLastSlot);
}

// A call sign is shown, so its accented letters take their capitals, which the font has.
TEST_F(TrafficTableTest, ACallSignIsKeptInTheCapitalsOfTheCodePage) {
    const std::vector<standin::OtherAircraft> traffic = {
        {4, "\xE9toile7", {kHere.lat, kHere.lon}, 0, 0, 200}};
    standin::publishTraffic(traffic, sim.area);
    scanPass();
    scanPass();
    ASSERT_EQ(ids(), std::vector{4});
    EXPECT_TRUE(table.targets().front().label.starts_with("\xC9TOILE7"))
        << table.targets().front().label;
}

struct ExtensionTrafficTest : testing::Test, Stage {
    void setAircraft(std::size_t place, double milesNorth, int feetAbove) {
        const std::size_t at = 0x7010 + 16 * place;
        sim.area.set<std::int32_t>(at, nearest((kHere.lat + milesNorth / 60) * 1e5));
        sim.area.set<std::int32_t>(at + 4, nearest(kHere.lon * 1e5));
        sim.area.set<std::int32_t>(at + 8, feetAbove);
    }

    Frame nextFrame() {
        link.fsExtendXP();
        link.fsReadData();
        traffic.scanned = false;
        crtTCAS(scene, traffic);
        return draw([&] { drawTraffic(scene, traffic); });
    }

    /// At a navaid, with the traffic of the extension on the map at range 40.
    void placeWithTrafficShown() {
        scene.navData.navaidList = NavaidDatabase(standin::navaidRecord("FIX", "ALPHA", kHere));
        cockpit.flight.latitude = kHere.lat;
        cockpit.flight.longitude = kHere.lon;
        cockpit.display.efis = {
            .ndRange = 40, .tcasMode = TcasMode::TaRa, .tcasTrafficShown = true};
        cockpit.link.xpValue1 = 1;
    }

    TrafficMemory traffic;
};

TEST_F(ExtensionTrafficTest, IsColouredByDistanceInsideTheBandAndGoesWithItsSource) {
    placeWithTrafficShown();
    sim.area.set<std::uint16_t>(0x5BC2, 1);  // the extension runs
    nextFrame();
    setAircraft(0, 5, -500);
    setAircraft(2, 2, -400);
    setAircraft(3, 2, 1000);

    nextFrame();
    const Frame frame = nextFrame();
    EXPECT_TRUE(frame.text("-5").in(Colour{1, 0.5, 0}));
    EXPECT_TRUE(frame.text("-4").in(Hue::Red));
    EXPECT_TRUE(frame.text("+10").in(Hue::White));
    EXPECT_EQ(frame.texts().count(), 3);

    cockpit.link.xpValue1 = 0;
    EXPECT_FALSE(nextFrame().texts());
}

// The self-test's figures stand two blanks into their labels, which are centred over their
// symbols as the labels of traffic are.
TEST_F(ExtensionTrafficTest, TheSelfTestsFiguresStandTwoBlanksIntoTheirLabels) {
    placeWithTrafficShown();
    cockpit.alerts.tcasTestTime.set(clock.now());
    clock.advance(3.1);
    const Frame frame = draw([&] { drawTrafficRing(scene); });
    for (const auto& [figures, x] : {std::pair{"40", -20}, {"30", 20}, {"20", -20}, {"10", 20}}) {
        ASSERT_TRUE(frame.text(figures)) << figures;
        EXPECT_EQ(frame.text(figures).first().text, std::string("  ") + figures);
        EXPECT_NEAR(frame.text(figures).first().box().centre().x, x, 0.1) << figures;
    }
}

TEST_F(ExtensionTrafficTest, ABandBelowZeroHoldsNoAircraftNotEvenOneAtTheSameHeight) {
    placeWithTrafficShown();
    cockpit.settings.tcasAlertAltDiff = -100;
    sim.area.set<std::uint16_t>(0x5BC2, 1);
    nextFrame();
    setAircraft(0, 2, 0);
    setAircraft(1, 2, -100);

    nextFrame();
    const Frame frame = nextFrame();
    EXPECT_TRUE(frame.text("+0").in(Hue::White));
    EXPECT_TRUE(frame.text("-1").in(Hue::White));
}

TEST_F(ExtensionTrafficTest, OfALostLinkStaysOnlyAsLongAsTheTableTrafficWould) {
    clock.set(2.2);  // so that the readings 30 s apart differ by a little more
    placeWithTrafficShown();
    sim.area.set<std::uint16_t>(0x5BC2, 1);
    nextFrame();
    setAircraft(0, 5, -500);
    nextFrame();
    ASSERT_TRUE(nextFrame().text("-5"));

    // Stale places shown as live would hide that the link has gone.
    link.disconnect();
    clock.advance(cockpit.settings.tcasTimeout);
    EXPECT_TRUE(nextFrame().text("-5").in(Colour{1, 0.5, 0}));
    clock.advance(1);
    EXPECT_FALSE(nextFrame().texts());
}

/// The simulator's table and the extension's places, as the layer reads them frame by frame.
struct TrafficLayerTest : ExtensionTrafficTest {
    /// Aircraft 1, 2, 3 ... at the given miles north, each a further 500 ft above.
    void setTable(std::initializer_list<double> milesNorth) {
        std::vector<standin::OtherAircraft> table;
        for (const double miles : milesNorth) {
            const int id = static_cast<int>(table.size()) + 1;
            table.push_back({id, "", {kHere.lat + miles / 60, kHere.lon}, 500.0 * id, 0, 200});
        }
        standin::publishTraffic(table, sim.area);
    }

    /// As `placeWithTrafficShown`, with the simulator's table as the source.
    void placeWithTableShown() {
        placeWithTrafficShown();
        cockpit.link.xpValue1 = 0;
        link.fsProgSetEx();  // so that the table's count is read
    }

    /// Each frame reads the link once and lets the layer work for each display that shows it.
    Frame runFrames(int frames, int displays = 1) {
        for (int frame = 1;; ++frame) {
            link.fsExtendXP();
            link.fsReadData();
            traffic.newFrame();
            for (int display = 0; display < displays; ++display) crtTCAS(scene, traffic);
            Frame shown = draw([&] { drawTraffic(scene, traffic); });
            if (frame == frames) return shown;
        }
    }
};

TEST_F(TrafficLayerTest, AfterAPauseEachDisplayFreesATargetAtItsTurnWhileTheTableIsRead) {
    for (const int displays : {1, 2}) {
        traffic = {};
        placeWithTableShown();
        setTable({2, 4, 6});
        ASSERT_EQ(runFrames(12, displays).texts().count(), 3);

        // Past the time-out, with the answer of the empty slot after the last one to come: no
        // target is refreshed, the turn of each display frees one, the others wait for theirs.
        clock.advance(cockpit.settings.tcasTimeout + 1);
        EXPECT_EQ(runFrames(1, displays).texts().count(), 3 - displays) << displays;
        EXPECT_EQ(runFrames(12, displays).texts().count(), 3) << displays;
    }

    // With the link gone no turn comes, so what no longer comes in is not shown as live.
    cockpit.link.connected = false;
    clock.advance(cockpit.settings.tcasTimeout + 1);
    EXPECT_FALSE(runFrames(1).texts());
}

TEST_F(TrafficLayerTest, EveryTargetTakesANewRangeAtOnceNotOnlyAtItsTurn) {
    placeWithTableShown();
    cockpit.map = {.mapRefLat = kHere.lat, .mapRefLon = kHere.lon, .mapRadius = 200};
    setTable({2, 4, 6});
    const Frame before = runFrames(12);
    cockpit.display.efis.ndRange = 20;
    const Frame after = runFrames(1);

    for (const auto& [label, miles] : {std::pair{"+5", 2}, {"+10", 4}, {"+15", 6}}) {
        const double moved =
            after.text(label).first().start().y - before.text(label).first().start().y;
        EXPECT_NEAR(moved, miles * (200 / 20.0 - 200 / 40.0), 0.1) << label;
    }
}

TEST_F(TrafficLayerTest, OnlyATargetDrawnOnTheMapGivesTheWarningDistancesTheirDefaults) {
    placeWithTableShown();
    cockpit.display.efis.ndRange = 5;
    setTable({8});
    EXPECT_FALSE(runFrames(12).texts());
    EXPECT_EQ(cockpit.settings.tcasWarnNM, 0);
    EXPECT_EQ(cockpit.settings.tcasAlertNM, 0);

    cockpit.display.efis.ndRange = 10;
    EXPECT_TRUE(runFrames(2).text("+5"));
    EXPECT_EQ(cockpit.settings.tcasWarnNM, 5);
    EXPECT_EQ(cockpit.settings.tcasAlertNM, 3);
}

// The plan view's step stays set when the crew steps back in a map mode; the traffic stays
// upright on the turning map all the same, and does not take the plan view's turn.
TEST_F(TrafficLayerTest, StandsUprightOnTheTurningMapWithThePlanStepSet) {
    placeWithTableShown();
    cockpit.flight.mapHeading = 90;
    cockpit.map.mapRotation = 90;
    setTable({3});
    runFrames(6);
    for (const int planStep : {0, 1}) {
        cockpit.map.routeListState = planStep;
        const Frame frame = draw([&] {
            const auto turned = scene.paint.rotated(cockpit.map.mapRotation);
            drawTraffic(scene, traffic);
        });
        ASSERT_TRUE(frame.text("+5")) << planStep;
        EXPECT_NEAR(frame.text("+5").first().direction(), 0, 0.01) << planStep;
    }
}

// The symbols are drawn at the width that the map's layers before them leave.
TEST_F(TrafficLayerTest, TakesTheLineWidthInForce) {
    placeWithTableShown();
    setTable({3});
    runFrames(6);
    for (const double width : {1, 3}) {
        const Frame frame = draw([&] {
            scene.paint.Mygllinewidth(width);
            scene.paint.glLine({-300, -300}, {300, -300});
            drawTraffic(scene, traffic);
        });
        const double inForce = frame.line({-300, -300}, {300, -300}).first().ink.lineWidth;
        const Marks symbol = frame.lines().inside({-100, -100, 200, 200});
        ASSERT_TRUE(symbol) << width;
        for (const Mark& line : symbol) EXPECT_EQ(line.ink.lineWidth, inForce) << width;
    }
}

TEST_F(TrafficLayerTest, OnceTableTrafficWasDrawnTheExtensionsTakesItsBandAndTheSettingIsKept) {
    for (const int setting : {900, 0}) {
        traffic = {};
        placeWithTableShown();
        cockpit.settings.tcasAlertAltDiff = setting;
        setTable({3});
        ASSERT_TRUE(runFrames(6).text("+5")) << setting;

        // 500 ft above lies outside the table's band of 300 ft: no alert, however near.
        cockpit.link.xpValue1 = 1;
        sim.area.set<std::uint16_t>(0x5BC2, 1);
        setAircraft(0, 2, 500);
        EXPECT_TRUE(runFrames(3).text("+5").in(Hue::White)) << setting;
        EXPECT_EQ(cockpit.settings.tcasAlertAltDiff, setting);
    }
}

}  // namespace
}  // namespace zar
