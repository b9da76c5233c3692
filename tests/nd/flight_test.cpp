// The navigation display in the whole program.

#include <gtest/gtest.h>

#include "standin/traffic.h"
#include "tests/support/test_cockpit.h"
#include "zar/base/geodesy.h"
#include "zar/draw/scene.h"
#include "zar/navdata/navigation_data.h"

namespace zar {
namespace {

struct NdInFlight : testing::Test, TestCockpit {
    static constexpr int kAuralCodeWord = 0x5564;

    /// Past the fade-in, with the traffic switched on.
    void begin(const standin::FlightState& state, int layout = 2) {
        ini("Overview=Off");
        hold(state);
        start();
        cockpit().display.displayMode = layout;
        skip(21);
        select("MA");
        run(2);
    }

    void select(std::string_view mode, int range = 40) {
        for (EfisState* efis : cockpit().display.everyEfis()) {
            efis->ndModeName = mode;
            efis->ndFormat = NdFormat::Expanded;
            efis->ndRange = range;
            efis->tcasMode = TcasMode::TaRa;
        }
    }

    GeoPoint ahead(double course, double miles) {
        return ProjectPoint(aircraftPosition(cockpit()), course, miles);
    }

    void setTraffic(const std::vector<standin::OtherAircraft>& traffic) {
        standin::publishTraffic(traffic, sim.area);
    }

    /// The codes that reach the sound program, at most one an exchange.
    std::vector<int> listen(double seconds) {
        std::vector<int> codes;
        for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
            sim.area.set<std::uint16_t>(kAuralCodeWord, 0);
            run(1.0 / kFramesPerSecond);
            if (const int code = sim.area.get<std::uint16_t>(kAuralCodeWord)) codes.push_back(code);
        }
        return codes;
    }

    /// The tip of the aircraft symbol: the smallest white triangle with a level base.
    Point aircraftSymbol() const {
        for (const Mark& side : frame().lines().in(Hue::White)) {
            const Point along = side.points[1] - side.points[0];
            if (along.y < 0 && std::abs(along.x / along.y - 0.4) < 1e-3) return side.start();
        }
        ADD_FAILURE() << "no aircraft symbol";
        return {};
    }
};

double distanceToSegment(Point point, const Mark& line) {
    const Point along = line.points[1] - line.points[0];
    const Point from = point - line.points[0];
    const double share =
        (from.x * along.x + from.y * along.y) / std::pow(std::hypot(along.x, along.y), 2);
    const Point off = from - along * limited(share, 0, 1);
    return std::hypot(off.x, off.y);
}

TEST_F(NdInFlight, AircraftStaysOnTheRouteInEveryMapMode) {
    begin(standin::parked());
    standin::ScriptedFlight flight;
    for (int look = 0; look < 5; ++look) {
        for (int step = 0; step < 4 * 200; ++step) flight.advance(0.25);
        standin::FlightState state = flight.state();
        state.eastVariation = look % 2 == 0 ? 15 : -15;
        hold(state);
        cockpit().settings.ndMapHDG = look >= 3;
        cockpit().autopilot.lnavActive = true;

        for (const char* mode : {"MA", "MC"}) {
            select(mode, 20);
            run(1.5);
            // The heading line starts at the aircraft whatever the route does.
            const Point aircraft = aircraftSymbol();
            EXPECT_TRUE(frame()
                            .lines()
                            .in(Hue::Magenta)
                            .where("through the aircraft",
                                   [&](const Mark& line) {
                                       return distanceToSegment(aircraft, line) < 2.5 &&
                                              line.start() != aircraft;
                                   }))
                << mode << " at look " << look;
        }
    }
}

TEST_F(NdInFlight, PlanViewCentresOnTheWaypointThatTheCduNames) {
    begin(standin::approach());
    EXPECT_EQ(sim.area.get<double>(0x5870), 0);

    select("PC");
    sim.area.setText(0x5860, "NIRVO   ");
    run(0.5);
    EXPECT_EQ(sim.area.get<double>(0x5870), 1);
    EXPECT_EQ(sim.area.get<double>(0x5878), 0);

    const Point north = frame().text("N").first().start();
    const Point south = frame().text("S").first().start();
    EXPECT_TRUE(frame().text("NIRVO").at((north + south) * 0.5, 10));

    // The centred map has the same scale, but its route lies round the aircraft.
    select("MC");
    run(0.5);
    EXPECT_FALSE(frame().text("NIRVO").at(aircraftSymbol(), 20));
    EXPECT_NEAR(frame().text("NIRVO").first().direction(), 0, 0.5);
}

TEST_F(NdInFlight, EachSideShowsItsOwnRange) {
    ini("ExpandedF6=On");
    begin(standin::cruise(), 6);
    const auto halfOf640 = [&] { return frame().text("320").count(); };
    const auto onTheSpeedTapes = halfOf640();

    cockpit().display.efisSaved2.ndRange = 640;
    run(0.2);
    EXPECT_EQ(halfOf640(), onTheSpeedTapes + 1);
}

TEST_F(NdInFlight, OneControlPanelCanSetTheRangeOfBothSides) {
    constexpr int kPanelSourceWord = 0x5610;
    files.put("sysvar.txt", "5610 4 contpanelsource\n");
    ini("ExpandedF6=On");
    begin(standin::cruise(), 6);
    const auto halfOf160 = [&] { return frame().text("80").count(); };
    const auto elsewhere = halfOf160();

    cockpit().display.efisSaved2.ndRange = 160;
    run(0.2);
    EXPECT_EQ(halfOf160(), elsewhere + 1);

    sim.area.set<std::int32_t>(kPanelSourceWord, 2);
    run(1);
    EXPECT_EQ(cockpit().display.efisSaved.ndRange, 160);
    EXPECT_EQ(halfOf160(), elsewhere + 2);

    // The captain's own panel then takes both back to its range.
    cockpit().display.efisSaved.ndRange = 40;
    sim.area.set<std::int32_t>(kPanelSourceWord, 1);
    run(1);
    EXPECT_EQ(halfOf160(), elsewhere);
}

TEST_F(NdInFlight, BothSidesShowAllTrafficUntilItIsLost) {
    ini("ExpandedF6=On");
    begin(standin::cruise(), 6);
    std::vector<standin::OtherAircraft> traffic;
    for (int id = 1; id <= 7; ++id) {
        const GeoPoint place = ahead(60 + 8 * id, 20);
        traffic.push_back({id, "", {place.lat, place.lon}, 35000.0 + 1100 * id, 0, 300});
    }
    const auto labels = [&](int id) { return frame().text("+" + std::to_string(11 * id)).count(); };

    setTraffic(traffic);
    run(2);
    for (int id = 1; id <= 7; ++id) EXPECT_EQ(labels(id), 2) << id;

    traffic.pop_back();
    setTraffic(traffic);
    for (int seconds = 0; seconds < 33; seconds += 11) {
        skip(10.5);
        run(0.5);
    }
    EXPECT_EQ(labels(6), 2);
    EXPECT_EQ(labels(7), 0);

    setTraffic({});
    skip(31);
    run(0.1);
    EXPECT_EQ(labels(6), 0);
}

TEST_F(NdInFlight, HeadOnTrafficRaisesAResolutionAdvisoryThatClears) {
    begin(standin::cruise());
    cockpit().settings.tcasAlertAltDiff = 900;
    const SimFlightData& own = cockpit().flight;
    const GeoPoint place = ahead(own.trueTrack(), 3);
    setTraffic({{1, "", {place.lat, place.lon}, own.trueAltitude(), own.trueTrack() + 180, 400}});

    EXPECT_EQ(listen(1), std::vector{33});
    EXPECT_TRUE(frame().text("+0").in(Hue::Red));
    EXPECT_TRUE(frame().text("TRAFFIC").in(Hue::Red));
    EXPECT_EQ(cockpit().settings.tcasAlertAltDiff, 900);

    setTraffic({{1, "", {place.lat, place.lon}, 20000, 0, 400}});
    EXPECT_EQ(listen(6), std::vector{11});
    EXPECT_FALSE(frame().text("TRAFFIC"));
}

TEST_F(NdInFlight, AnAdvisoryEndsAlsoWhileNoMapFollowsTheTraffic) {
    begin(standin::cruise());
    const SimFlightData& own = cockpit().flight;
    const GeoPoint place = ahead(own.trueTrack(), 3);
    setTraffic({{1, "", {place.lat, place.lon}, own.trueAltitude(), own.trueTrack() + 180, 400}});
    ASSERT_EQ(listen(1), std::vector{33});

    // The rose leaves the traffic alone, but the attitude display's zones still go.
    select("VA");
    run(6);
    EXPECT_EQ(cockpit().alerts.vsiState, 0);
}

TEST_F(NdInFlight, TrafficIsJudgedOnTheTrueTrackAlsoBeyondTheMapsRange) {
    standin::FlightState state = standin::cruise();
    state.eastVariation = 15;
    begin(state);
    cockpit().display.keyToggleVar = true;  // the headings refer to true north
    select("MA", 5);
    run(0.5);

    // Met head-on, one passes 1.8 NM to the left and one to the right: both are advisories.
    const SimFlightData& own = cockpit().flight;
    const double track = own.trueTrack();
    std::vector<standin::OtherAircraft> traffic;
    for (const int side : {-1, 1}) {
        const GeoPoint place = ProjectPoint(ahead(track, 6), track + 90 * side, 1.8);
        traffic.push_back(
            {side + 2, "", {place.lat, place.lon}, own.trueAltitude(), track + 180, 400});
    }
    setTraffic(traffic);

    // Beyond the range of the map, so not shown, yet the crew is told.
    EXPECT_EQ(listen(1), std::vector{10});
    EXPECT_FALSE(frame().text("+0"));

    select("MA", 10);
    run(0.5);
    EXPECT_EQ(frame().text("+0").in(Hue::Amber).count(), 2);
}

}  // namespace
}  // namespace zar
