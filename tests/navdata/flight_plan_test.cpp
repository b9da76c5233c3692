#include <limits>
#include <random>

#include "tests/navdata/navdata_fixture.h"
#include "zar/navdata/holding_pattern.h"
#include "zar/navdata/plan_sources.h"
#include "zar/navdata/plan_text.h"

namespace zar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

std::vector<std::string> namesOf(const PlanLegs& legs) {
    std::vector<std::string> names;
    for (const PlanLeg& leg : legs) names.emplace_back(leg.name());
    return names;
}

TEST(PlanText, ReadsTheSimulatorsLayoutsAndPassesOverBrokenWaypoints) {
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"waypoint.0=AB, A, S47* 30.00', W8* 15.00', +001000.00,\n"
         "waypoint.1=CUT, A, N47* 30.00\n"
         "waypoint.2=SIGN, A, 47* 30.00', E8* 30.00',\n"
         "waypoint.3=ALPHA, I, N1* 0', E1* 0',\n"
         "waypoint.4=K2SEA, V, N1* 0', E1* 0',\n",
         {"AB", "ALPHA", "SEA"}},
        {"waypoint.0=, ABCD, , ABCD, A, S47* 30.00', W8* 15.00', +000433.00,\n"
         "waypoint.1=K2, SEA, , SEA, V, N1* 0', E1* 0', +000433.00,\n",
         {"ABCD", "SEA"}},
        {"<?xml version=\"1.0\"?>\n<ATCWaypoint id=\"ALPHABET\">\n"
         "<WorldPosition>S47\xC2\xB0 29' 60.00\",W8\xC2\xB0 15' 0.00\",+001000.00</WorldPosition>\n"
         "<ATCWaypoint id=\"CUT\">\n<WorldPosition>N47\xC2\xB0 15' 0.00\",E8\n",
         {"ALPHA"}},
        // The longitude starts after the latitude, whatever commas the seconds hold; and a
        // position before any name takes none from the plan read before.
        {"<?xml version=\"1.0\"?>\n"
         "<WorldPosition>S47\xC2\xB0 29' 60,00\","
         "W8\xC2\xB0 15' 0,00\",+001000,00</WorldPosition>\n",
         {""}},
    };
    for (const auto& [text, names] : cases) {
        const PlanLegs legs = parseSimulatorPlan(text);
        ASSERT_EQ(namesOf(legs), names) << text;
        EXPECT_EQ(legs.at(1)->position, (GeoPoint{-47.5, -8.25})) << text;
    }
}

TEST(HoldingPattern, LiesOnTheSideOfItsTurnsAndComesBackOntoTheInboundCourse) {
    for (const bool left : {false, true}) {
        const auto track =
            flyHold({.fix = {47, 8}, .leftTurns = left, .tas = 240, .outboundSeconds = 60});
        ASSERT_NEAR(static_cast<double>(track.size()), 85 + 60 + 85, 2);
        EXPECT_NEAR(offsetFrom({47, 8}, track[110]).east, left ? -3.6 : 3.6, 0.1);
        EXPECT_NEAR(offsetFrom({47, 8}, track.back()).east, 0, 0.1);
        EXPECT_NEAR(offsetFrom({47, 8}, track.back()).north, -4, 0.2);
    }
    EXPECT_THAT(flyHold({.fix = {47, 8}, .tas = 0}), IsEmpty());
    EXPECT_THAT(flyHold({.fix = {47, 8}, .tas = 240, .outboundSeconds = 1e30}), IsEmpty());
}

struct FlightPlanTest : NavDataTest {
    FlightPlanTest() {
        cockpit.link.connected = true;
        cockpit.link.netDir = "net\\";
    }

    void publish(std::string_view name, const std::vector<PlanLeg>& legs) {
        files.put(join("net\\", name), standin::planFile(legs));
    }
    void load() { drawing = readFlightPlan(plan, context); }

    std::vector<std::string> labels() const {
        std::vector<std::string> texts;
        for (const auto& item : drawing.items()) {
            if (const auto* label = std::get_if<RouteLabel>(&item))
                texts.emplace_back(trimmed(label->text));
        }
        return texts;
    }

    std::vector<std::vector<GeoPoint>> lines(RouteStroke stroke) const {
        std::vector<std::vector<GeoPoint>> found;
        for (const auto& item : drawing.items()) {
            const auto* line = std::get_if<RouteLine>(&item);
            if (line && line->stroke == stroke && line->points.size() > 1)
                found.push_back(line->points);
        }
        return found;
    }

    FlightPlan& plan = navData.plan;
    RouteDrawing drawing;
};

TEST_F(FlightPlanTest, TakesTheNewestFileUnlessTheCduRuns) {
    cockpit.link.fsPath = "c:\\sim\\";
    const auto simulatorPlan = [](std::string_view ident) {
        return join("waypoint.0=", ident, ", A, N47* 30.00', E8* 30.00',");
    };
    publish("zar.pln", {{.ident = "CDU"}});
    files.put("c:\\fsplans\\a.pln", simulatorPlan("DISK"));
    files.put("a.sbp", "1:SBP:47.25:8.0:\n2:CUT:47.5:8.5\n3:LAST:47.5:8.5:\n");
    load();
    EXPECT_THAT(namesOf(plan.planLegs), ElementsAre("SBP", "LAST"));

    files.put("c:\\fsplans\\a.pln", simulatorPlan("DISK"));
    load();
    EXPECT_THAT(namesOf(plan.planLegs), ElementsAre("DISK"));

    files.put("c:\\sim\\pilots\\b.pln", simulatorPlan("OWN"));
    files.put("c:\\sim\\flights\\myflts\\c.pln", simulatorPlan("NOT"));
    load();
    EXPECT_THAT(namesOf(plan.planLegs), ElementsAre("OWN"));

    cockpit.autopilot.cduPresent = 1;
    load();
    EXPECT_THAT(namesOf(plan.planLegs), ElementsAre("CDU"));
}

// The line does not read the plan again in the layout that a later line switched to.
TEST_F(FlightPlanTest, ASimulatorPlanThatChangesItsLayoutIsDrawnThroughEveryWaypoint) {
    cockpit.link.fsPath = "c:\\sim\\";
    files.put("c:\\fsplans\\a.pln",
              "waypoint.0=ABCD, A, N47* 30.00', E8* 30.00',\n"
              "waypoint.1=, EFGH, , EFGH, A, N47* 40.00', E8* 40.00',\n");
    load();
    EXPECT_THAT(labels(), ElementsAre("ABCD", "EFGH"));
    const auto line = lines(RouteStroke::PlainRoute);
    ASSERT_THAT(line, SizeIs(1));
    EXPECT_THAT(line[0], ElementsAre(GeoPoint{47.5, 8.5}, GeoPoint{47 + 40.0 / 60, 8 + 40.0 / 60}));
}

TEST_F(FlightPlanTest, TheNewestPlanFileShowsNoRouteWhenItIsEmpty) {
    cockpit.link.fsPath = "c:\\sim\\";
    publish("zar.pln", {{.ident = "CDU"}});
    files.put("a.sbp", "1:SBP:47.25:8.0:\n");
    files.put("c:\\fsplans\\a.pln", "");
    load();
    EXPECT_EQ(plan.planSourceKind, PlanSource::Simulator);
    EXPECT_THAT(labels(), IsEmpty());

    files.put("b.sbp", "");
    load();
    EXPECT_EQ(plan.planSourceKind, PlanSource::SbpFile);
    EXPECT_THAT(namesOf(plan.planLegs), IsEmpty());
    EXPECT_THAT(labels(), IsEmpty());

    // The CDU's own plan counts only when it holds something.
    cockpit.autopilot.cduPresent = 1;
    files.put("net\\zar.pln", "");
    load();
    EXPECT_EQ(plan.planSourceKind, PlanSource::SbpFile);
}

TEST_F(FlightPlanTest, KeepsTheLastCopyOfAPlanThatCannotBeHadAndDropsAHalfWrittenRecord) {
    publish("zar.pln", {{.ident = "ALPHA"}, {.ident = "BRAVO"}});
    const std::string whole = files.contents("net\\zar.pln");
    files.put("net\\zar.pln", whole.substr(0, whole.size() - 20));
    load();
    EXPECT_THAT(namesOf(plan.planLegs), ElementsAre("ALPHA"));

    files.put("net\\zar.pln", std::string((kMostPlanLegs + 1) * kPlanRecordSize, 'x'));
    load();
    EXPECT_THAT(namesOf(plan.planLegs), ElementsAre("ALPHA"));
    EXPECT_THAT(logText(), HasSubstr("too long"));

    files.put("net\\zar.pln", whole);
    files.fails = [](auto operation, std::string_view path) {
        return operation == MemoryFileSystem::Operation::Read && path.starts_with("net");
    };
    load();
    EXPECT_THAT(namesOf(plan.planLegs), ElementsAre("ALPHA"));
    EXPECT_THAT(logText(), HasSubstr("(Copy Error)"));
}

// A text plan is cut after as many waypoints as a binary plan may hold, and one longer than any
// real plan is not read at all.
TEST_F(FlightPlanTest, ATextPlanStopsAtItsLastWaypointAllowedOrIsNotReadAtAll) {
    std::string lines;
    for (int number = 0; number <= kMostPlanLegs; ++number) lines += "1:W:47.25:8.0:\n";
    files.put("a.sbp", lines);
    load();
    EXPECT_EQ(plan.planLegs.count(), kMostPlanLegs);

    files.put("b.sbp", "1:ALPHA:47.25:8.0:\n" + std::string(1 << 20, ' '));
    load();
    EXPECT_EQ(plan.planSourceKind, PlanSource::SbpFile);
    EXPECT_THAT(labels(), IsEmpty());
    EXPECT_THAT(logText(), HasSubstr("b.sbp is too long for a flight plan"));
}

TEST_F(FlightPlanTest, AModifiedPlanWithNoLocalCopyLeavesTheActiveRouteDrawn) {
    publish("zar.pln", {{.ident = "BEHIND"}, {.ident = "ALPHA", .legMark = 1}});
    publish("tmp.pln", {{.ident = "BEHIND"}, {.ident = "BRAVO"}});
    files.fails = [](auto operation, std::string_view path) {
        return operation != MemoryFileSystem::Operation::Info && path == "net\\tmp.pln";
    };
    load();
    EXPECT_THAT(logText(), HasSubstr("net\\tmp.pln to ptmp.pln (Copy Error)"));
    EXPECT_THAT(labels(), ElementsAre("ALPHA"));
}

TEST_F(FlightPlanTest, SortsTheRecordsIntoLabelsLegsAndProfile) {
    cockpit.link.systemsPresent = true;
    publish("zar.pln", {{.ident = "BEHIND"},
                        {.ident = "T/C"},
                        {.ident = "ALPHA", .legMark = 1},
                        {.ident = "T/C"},
                        {.ident = "ABCD12"},
                        {.ident = "ABCD05"},
                        {.ident = " DCL"},
                        {.ident = " FXZUR", .legDistance = 10},
                        {.ident = "FAF-28", .legMark = 1},
                        {.ident = " RWY28L", .runwayHeading = 280, .legAltitude = -1416},
                        {.ident = " RWY", .airportIdent = "XZAR"}});
    load();
    EXPECT_THAT(labels(),
                ElementsAre("28L", "XZAR", "ALPHA", "T/C", "ABCD05", "DECEL", "ZUR", "FAF-28"));
    EXPECT_THAT(namesOf(plan.planLegs),
                ElementsAre("BEHIND", "ALPHA", "ABCD12", "ABCD05", "FAF-28", " RWY28L", " RWY"));
    EXPECT_THAT(namesOf(plan.tempPlanLegs), ElementsAre("T/C", "ALPHA", "T/C", "ABCD12", "ABCD05",
                                                        "FXZUR", "FAF-28", "RWY28L", "RWY"));
    EXPECT_EQ(cockpit.map.planReloadCount, 2);
    EXPECT_EQ(cockpit.map.planRunwayName, "RW28L");
    EXPECT_EQ(cockpit.map.planRunwayElevation, 1416);
    EXPECT_THAT(lines(RouteStroke::Runway), ElementsAre(SizeIs(2 * (8 + 8 + 2))));
}

// A centre line set longer than any map shows is drawn 1000 NM each way, and the setting is kept.
TEST_F(FlightPlanTest, ARunwaysCentreLineStopsAtAThousandMiles) {
    int runwayLineNM = std::numeric_limits<int>::max();
    glRunway(drawing, {47, 8}, 2, 280, runwayLineNM);
    EXPECT_THAT(lines(RouteStroke::Runway), ElementsAre(SizeIs(2 * (500 + 500 + 2))));
    EXPECT_EQ(runwayLineNM, std::numeric_limits<int>::max());
}

TEST_F(FlightPlanTest, BreaksThePathAtAVectorAndDashesHoldsAndTheApproach) {
    const auto point = [](double lat) { return PlanLeg{.ident = "", .position = {lat, 8}}; };
    publish("zar.pln", {point(47.0),
                        point(std::numeric_limits<double>::infinity()),
                        point(47.1),
                        {.ident = "(VECTOR)", .position = {47.1, 8}, .legCourse = 360},
                        point(47.2),
                        {.legName = "#HLD/1/L/90/220", .ident = "HOLD", .position = {47.3, 8}},
                        point(47.4),
                        point(47.5),
                        {.legType = "APP", .ident = "FINAL", .position = {47.6, 8}},
                        point(47.7)});
    load();
    const auto solid = lines(RouteStroke::Path);
    ASSERT_THAT(solid, SizeIs(3));
    EXPECT_THAT(solid[0], ElementsAre(GeoPoint{47.0, 8}, GeoPoint{47.1, 8}));
    EXPECT_NEAR(GreatCircle(solid[1][0], solid[1][1]), 900, 0.01);
    EXPECT_THAT(solid[2], ElementsAre(GeoPoint{47.4, 8}, GeoPoint{47.5, 8}));

    const auto dashed = lines(RouteStroke::DashedPath);
    ASSERT_THAT(dashed, SizeIs(2));
    EXPECT_EQ(dashed[0].back(), (GeoPoint{47.3, 8}));
    EXPECT_THAT(dashed[1], ElementsAre(GeoPoint{47.5, 8}, GeoPoint{47.6, 8}, GeoPoint{47.7, 8}));

    // With nothing drawn before it, the approach starts at its own waypoint.
    publish("zar.pln", {{.legType = "APP", .ident = "FINAL", .position = {47.6, 8}}, point(47.7)});
    load();
    EXPECT_THAT(lines(RouteStroke::DashedPath),
                ElementsAre(ElementsAre(GeoPoint{47.6, 8}, GeoPoint{47.7, 8})));
}

TEST_F(FlightPlanTest, AModifiedRouteStartsAtItsFlaggedLegWithAnInterceptCourse) {
    publish("tmp.pln", {{.ident = "BEHIND", .position = {46, 8}},
                        {.ident = "ALPHA", .position = {47, 8}, .legCourse = 360, .legFlags = 2},
                        {.ident = "BRAVO", .position = {48, 8}},
                        {.ident = "(DISCO)", .position = {49, 8}},
                        {.ident = "ALONE", .position = {50, 8}}});
    load();
    EXPECT_THAT(labels(), ElementsAre("BEHIND", "ALPHA", "BRAVO", "ALONE"));
    const auto line = lines(RouteStroke::Modified);
    ASSERT_THAT(line, ElementsAre(SizeIs(4)));
    EXPECT_NEAR(line[0][1].lat, 37, 0.01);
    EXPECT_EQ(line[0][3], (GeoPoint{48, 8}));
}

TEST_F(FlightPlanTest, AModifiedRouteLeavesOutTheDepartureRunwayOnceALandingSpeedIsSet) {
    const auto runway = [](std::string_view ident, double lat) {
        return PlanLeg{.legType = " RW",
                       .ident = std::string(ident),
                       .position = {lat, 8},
                       .runwayHeading = 90,
                       .legDistance = 2};
    };
    publish("tmp.pln", {runway("09", 47), runway("XZAR", 47.5), runway("RW27", 48)});
    load();
    EXPECT_THAT(labels(), ElementsAre("09", "XZAR", "RW27"));
    EXPECT_THAT(lines(RouteStroke::Runway), SizeIs(2));

    cockpit.autopilot.vrefSpeed = 140;
    load();
    EXPECT_THAT(labels(), ElementsAre("XZAR", "RW27"));
    EXPECT_THAT(lines(RouteStroke::Runway), SizeIs(1));
    EXPECT_THAT(namesOf(plan.planLegs), IsEmpty()) << "runway records are not legs";
}

TEST_F(FlightPlanTest, NumbersTheTelegramRouteByItsLinesBesideAModifiedRoute) {
    cockpit.autopilot.telegramActive = true;
    publish("tmp.pln", {{.ident = "OTHER"}});
    files.put("arinc.txt", "ALPHA 47.25 8.0\nBRAVO 47.5 8.5 *\n");
    load();
    EXPECT_THAT(namesOf(plan.planLegsAux), ElementsAre("ALPHA", "BRAVO"));
    EXPECT_EQ(cockpit.map.markedWaypointIndex, 2);
    EXPECT_THAT(lines(RouteStroke::PlainRoute),
                ElementsAre(ElementsAre(GeoPoint{47.25, 8}, GeoPoint{47.5, 8.5})));
}

TEST_F(FlightPlanTest, ScrambledPlansGiveOnlyFinitePositions) {
    const std::string sound = standin::planFile(std::vector<PlanLeg>{
        {.ident = " RWY09", .runwayHeading = 90},
        {.legType = "HLD", .legName = "#HLD/1/L/90/220", .ident = "HOLD", .holdSpeed = 220},
        {.ident = " FXZUR", .legDistance = 10},
        {.legType = "APP", .ident = "(VECTOR)", .legCourse = 90, .legMark = 1, .legFlags = 2}});
    std::minstd_rand random;
    for (int round = 0; round < 100; ++round) {
        std::string bytes = sound;
        for (int n = 0; n < 60; ++n) {
            const auto byte = static_cast<char>(random() % 2 == 0 ? 0xFF : random());
            bytes.replace(random() % (bytes.size() - 1), 2, 2, byte);
        }
        files.put("net\\zar.pln", bytes);
        files.put("net\\tmp.pln", bytes);
        load();
        for (const auto& item : drawing.items()) {
            const auto* line = std::get_if<RouteLine>(&item);
            ASSERT_TRUE(!line || std::ranges::all_of(line->points, isFinite)) << round;
        }
    }
}

}  // namespace
}  // namespace zar
