#include "tests/primary/primary_stage.h"
#include "zar/primary/heading_scale.h"
#include "zar/primary/vertical_speed.h"

namespace zar {
namespace {

using Texts = std::vector<std::string>;

struct HeadingAndClimbTest : PrimaryStage {
    Frame heading(int frames = 1) {
        return after(frames, [&] { crtZARHeading(scene, {0, -10}); });
    }

    Frame climbing(double vs, void (*drawer)(Scene&, Point) = crtPFDVSI) {
        flight.vs = vs;
        return draw([&] { drawer(scene, {}); });
    }
};

TEST_F(HeadingAndClimbTest, TheLabelsRunOnAcrossNorth) {
    flight.magHeading = 359.6;
    autopilot.hdgBugVar = 65535;
    EXPECT_EQ(heading().texts().strings(), (Texts{"31", "32", "33", "34", "35", "36", "1", "2", "3",
                                                  "4", "HDG 360", "MAG", "359"}));
    autopilot.hdgBugVar = 100;
    EXPECT_TRUE(heading().lines().in(Hue::Magenta).at(compassPoint(142, 60.2)));
}

TEST_F(HeadingAndClimbTest, TheTrackLineStandsOnTheMagneticTrackWhicheverNorthTheMapTakes) {
    for (const bool trueNorth : {false, true}) {
        cockpit.display.keyToggleVar = trueNorth;
        fly(100, 95, 10);
        EXPECT_TRUE(heading().lines().in(Hue::White).at(compassPoint(140, 1.4 * 5))) << trueNorth;
    }
}

TEST_F(HeadingAndClimbTest, AWarningWithoutAStampLastsSixSeconds) {
    cockpit.alerts.pullUpShown = true;
    EXPECT_TRUE(heading(148).text("PULL UP").in(Hue::Red));
    EXPECT_FALSE(heading(6).text("PULL UP"));
}

TEST_F(HeadingAndClimbTest, AWarningStandsUntilMoreThanItsSecondsHavePassed) {
    const struct {
        const char* text;
        bool AlertState::*shown;
        Stamp AlertState::*since;
        double seconds;
    } cases[] = {{"WINDSHEAR", &AlertState::windshearShown, &AlertState::windshearSince, 10},
                 {"PULL UP", &AlertState::pullUpShown, &AlertState::pullUpSince, 6}};
    for (const auto& [text, shown, since, seconds] : cases) {
        AlertState& alerts = cockpit.alerts;
        alerts.*shown = true;
        (alerts.*since).set(clock.now());
        clock.advance(seconds);
        EXPECT_TRUE(draw([&] { crtZARHeading(scene, {0, -10}); }).text(text)) << text;
        EXPECT_TRUE(alerts.*shown) << text;
        EXPECT_TRUE(heading(1).text(text)) << text;
        EXPECT_FALSE(alerts.*shown) << text;
    }
}

TEST_F(HeadingAndClimbTest, TheTapeReadsOutOnlyABriskRate) {
    EXPECT_FALSE(climbing(400).texts().ofSize(15));
    EXPECT_TRUE(climbing(425).text("400").at({0, 104}));
    EXPECT_TRUE(climbing(-475).text("500").at({0, -113}));
    EXPECT_TRUE(climbing(12000).text("9900").in(Hue::Yellow));
    EXPECT_TRUE(climbing(12000).line({50, 0}, {15, 95}));

    cockpit.alerts.vsiState = traffic_advisory::kResolution;
    cockpit.alerts.tcasRaVerticalSpeed = -1500;
    EXPECT_TRUE(climbing(0).filled({12, 97}, {14, -54.5}).in(Hue::Red));
}

TEST_F(HeadingAndClimbTest, TheTapeLeavesTheWidthOfTheMarkerAndTheColourOfTheReadout) {
    constexpr Point kProbe{300, 300};
    const auto probe = [&] { paint.glLine(kProbe, kProbe + Point{10, 0}); };
    const auto left = [&](const std::function<void()>& drawer) {
        return draw([&] {
                   drawer();
                   probe();
               })
            .line(kProbe, kProbe + Point{10, 0})
            .first()
            .ink;
    };
    const double unit = left([&] { paint.Mygllinewidth(1); }).lineWidth;

    const struct {
        double vs;
        bool selected;
        double width;
        Hue hue;
    } cases[] = {
        {0, false, 1, Hue::White},      // no marker, no readout
        {0, true, 2, Hue::White},       // a marker, still no readout
        {1200, false, 1, Hue::White},   // a readout alone
        {12000, true, 2, Hue::Yellow},  // off the scale
    };
    autopilot.fmaPitchMode = PitchMode::VerticalSpeed;
    for (const auto& [vs, selected, width, hue] : cases) {
        autopilot.apVs = selected ? 1500 : kNoVerticalSpeed;
        flight.vs = vs;
        const auto ink = left([&] { crtPFDVSI(scene, {}); });
        EXPECT_DOUBLE_EQ(ink.lineWidth, width * unit) << vs << selected;
        EXPECT_EQ(hueOf(ink.colour), hue) << vs << selected;
    }
}

TEST_F(HeadingAndClimbTest, TheArcsNeedleTurnsAboutItsHub) {
    const auto tip = [](double degrees) {
        const Point point = Point{80, 0} + compassPoint(66, 270 + degrees);
        return Point{0.8 * point.x, point.y};
    };
    const Frame descending = climbing(-1250, crtPFDVSIArc);
    EXPECT_TRUE(descending.line({64, 0}, tip(-24)).in(Hue::White));
    EXPECT_TRUE(descending.text("- 1200").centredOn({8, -80}));
    EXPECT_TRUE(climbing(7500, crtPFDVSIArc).line({64, 0}, tip(50)).in(Hue::Red));
    EXPECT_EQ(climbing(0, crtPFDVSIArc).line({8, 0}, {-1.6, 0}).count(), 1) << "one zero tick";
}

}  // namespace
}  // namespace zar
