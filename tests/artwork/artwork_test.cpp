#include "zar/artwork/artwork.h"

#include <gmock/gmock.h>

#include "tests/support/easel.h"
#include "zar/artwork/scales.h"
#include "zar/base/angles.h"

namespace zar {
namespace {

using testing::ElementsAre;

struct ArtworkTest : testing::Test, Easel {
    /// What `list` holds after a rebuild; where it sets no colour it is yellow.
    Frame rebuilt(List list) {
        Relist(paint, cockpit);
        return draw([&] {
            paint.glYellow();
            paint.call(list);
        });
    }

    std::vector<List> allArtwork() {
        Relist(paint, cockpit);
        std::vector<List> lists;
        for (List list{}; list != List{100000}; list = list + 1) {
            const bool chain =
                list == List::TrafficChain || list == sideList(List::TrafficChain, false);
            if (paint.hasList(list) && !chain) lists.push_back(list);
        }
        return lists;
    }
};

TEST_F(ArtworkTest, EveryListDrawsSomethingAndLeavesNoTransformOrDashesBehind) {
    const std::vector<List> lists = allArtwork();
    ASSERT_FALSE(lists.empty());
    for (const List list : lists) {
        SCOPED_TRACE(static_cast<int>(list));
        const Frame frame = draw([&] {
            paint.glWhite();
            paint.call(list);
            paint.glWhite();
            paint.glText("AFTER", {100, 50}, 10);
        });
        const double scale = list == List::ClassicBankScale ? 1.1 : 1;
        // The FMS pointer leaves its head's move for the deviation bar that its callers draw.
        const Point moved = list == List::RoseFmsPointer ? Point{13 * 1.1, 0} : Point{};
        EXPECT_GT(frame.all().count(), 1);
        EXPECT_TRUE(frame.text("AFTER").at(Point{100, 50} * scale + moved));
        EXPECT_FALSE(frame.text("AFTER").dashed());
    }

    render([&] {
        for (const List list : lists) paint.call(list);
    });
    EXPECT_EQ(logText(), "");
}

TEST_F(ArtworkTest, PresetHorizonColoursDimButCustomOnesAndTheLadderDoNot) {
    cockpit.settings.horizon = HorizonColour::Brown;
    for (const double brightness : {1.0, 0.5}) {
        SCOPED_TRACE(brightness);
        cockpit.display.brightness = brightness;
        cockpit.settings.skyRGB = 0;
        const Frame horizon = rebuilt(List::SkyAndGround);
        EXPECT_TRUE(horizon.filled({-550, 0}, {550, 600}).in({0, 0, brightness}));
        EXPECT_TRUE(
            horizon.filled({-150, 0}, {150, -600}).in({0.7 * brightness, 0.4 * brightness, 0}));
        const Frame ladder = rebuilt(List::PitchLadder);
        EXPECT_TRUE(ladder.text("10").in(kWhite));
        EXPECT_TRUE(ladder.line({-150, 0}, {150, 0}).in(kWhite));

        cockpit.settings.skyRGB = 0xFF8000;
        EXPECT_TRUE(rebuilt(List::SkyAndGround)
                        .filled({-550, 0}, {550, 600})
                        .in(Colour::bytes(255, 128, 0)));
    }

    cockpit.display.brightness = 0.5;
    cockpit.settings.stdbyHorRGB = 0x102030;
    cockpit.display.display787 = true;
    const Frame wide = rebuilt(List::SkyAndGround);
    EXPECT_TRUE(wide.polygons().in(Colour::bytes(255, 128, 0)));
    EXPECT_TRUE(wide.filled({-550, 0}, {550, -600}));
    const Frame standby = rebuilt(List::StandbyHorizon);
    EXPECT_TRUE(standby.filled({-150, 0}, {150, 600}).in({0, 0, 0.5}));
    EXPECT_TRUE(standby.filled({-150, 0}, {150, -600}).in(Colour::bytes(16, 32, 48)));
}

TEST_F(ArtworkTest, ThePitchLadderIsGradedUpToThirtyDegrees) {
    const Frame ladder = rebuilt(List::PitchLadder);
    for (const Point end : {Point{10, 12}, {20, 24}, {35, 48}, {35, -144}, {10, 168}}) {
        EXPECT_TRUE(ladder.line({-end.x, end.y}, end));
    }
}

TEST_F(ArtworkTest, AltitudeLabelsCountOnThroughTheThousandsOrTurnNegative) {
    EXPECT_THAT(
        rebuilt(List::AltitudeTape).texts().strings(),
        ElementsAre("400", "600", "800", "000", "200", "400", "600", "800", "000", "200", "400"));
    const Frame low = rebuilt(List::AltitudeTapeBelowZero);
    EXPECT_TRUE(low.text("-200").at({19.9, -200 / 3.4 - 5}));
    EXPECT_TRUE(low.text("-000").at({19.9, -1000 / 3.4 - 5}));

    const Frame radio = rebuilt(List::HudRadioAltitudeScale);
    EXPECT_TRUE(radio.text("050").at({25, 45}).in(Hue::Green));
    EXPECT_TRUE(radio.text("1200").at({17, 1195}));
}

TEST_F(ArtworkTest, TheCustomerLayoutKeepsTheSquareAltitudeScaleForOnePass) {
    cockpit.settings.newPFDNDRatio = cockpit.settings.customerLayout = true;
    EXPECT_TRUE(rebuilt(List::AltitudeTape).line({0, 500}, {7, 500}));
    EXPECT_EQ(cockpit.handover.altTapeScale, 3.0);
    Relist(paint, cockpit);
    EXPECT_EQ(cockpit.handover.altTapeScale, 3.4);
}

TEST_F(ArtworkTest, MarksStandWhereTheirScalesSay) {
    EXPECT_DOUBLE_EQ(VSIAlt(-1500), -60.5);
    EXPECT_DOUBLE_EQ(VSIAlt(9000), 95);
    const Frame vertical = rebuilt(List::VerticalSpeedScale);
    EXPECT_TRUE(vertical.line({13, 84}, {16, 84}));
    EXPECT_TRUE(vertical.text("2").at({-1, -76}));

    const Frame dial = rebuilt(List::Airspeed767Dial);
    for (const double angle : {25.0, 244.59, 320.0}) {
        EXPECT_TRUE(dial.line(compassPoint(95, angle), compassPoint(105, angle)));
    }
    EXPECT_TRUE(dial.text("400"));
    EXPECT_FALSE(dial.text("450"));

    // The speed ticks start at the ten below the lowest speed shown, but never below 0 kt.
    for (const auto& [minIAS, lowest] : {std::pair{45, 40}, {-25, 0}}) {
        cockpit.settings.minIAS = minIAS;
        EXPECT_NEAR(rebuilt(List::ClassicSpeedTicks).lines().box().bottom, lowest, 0.01) << minIAS;
    }
}

TEST_F(ArtworkTest, TheVerticalSpeedScaleIsOutlinedThroughTheCornersOfItsThreeQuads) {
    // One loop through the twelve corners in the order the quads are filled: it crosses the fill
    // in its own colour and leaves the lower half of the left edge unstroked.
    const Frame scale = rebuilt(List::VerticalSpeedScale);
    const Marks outline = scale.lines().in(Colour{0.2, 0.2, 0.3});
    EXPECT_EQ(outline.count(), 12);
    EXPECT_TRUE(outline.at({30, 40}).at({3, -100}));
    EXPECT_TRUE(outline.at({3, -40}).at({3, 100}));
    EXPECT_FALSE(outline.at({3, -100}).at({3, 100}));
}

TEST_F(ArtworkTest, TheClassicAirspeedDialsKeepEachTicksWidth) {
    constexpr double kCallersPixels = 3;
    struct Case {
        List dial;
        double minorKnots;
        double
            startWidth;  // of the ticks up to 80 kt, in widths of the major ticks; 0: the caller's
    };
    Relist(paint, cockpit);
    for (const auto& [dial, minorKnots, startWidth] : {
             Case{List::Airspeed767Dial, 82, 0},
             Case{List::Airspeed737Dial, 85, 1.5 / 2},
         }) {
        SCOPED_TRACE(static_cast<int>(dial));
        const Frame frame = draw([&] {
            paint.rawLineWidth(kCallersPixels);
            paint.call(dial);
        });
        const auto width = [&](double angle, double outer) {
            return frame.line(compassPoint(95, angle), compassPoint(outer, angle))
                .first()
                .ink.lineWidth;
        };
        const double major = width(airspeedDialAngle(90), 105);
        EXPECT_DOUBLE_EQ(width(10, 100), startWidth == 0 ? kCallersPixels : startWidth * major);
        // Below the knee and above it, the minor ticks take the width the major ones set.
        EXPECT_EQ(width(airspeedDialAngle(minorKnots), 100), major);
        EXPECT_EQ(width(airspeedDialAngle(260), 100), major);
    }
}

TEST_F(ArtworkTest, EachAirspeedDialStrokesTheKneeFromBothSidesOfTheScale) {
    // The 20-knot steps end with a major tick ten knots on from 240, the 50-knot steps begin with
    // one at 250: the two meet at the knee.
    struct Case {
        List dial;
        double majorFrom;
        double majorTo;
    };
    Relist(paint, cockpit);
    for (const auto& [dial, majorFrom, majorTo] : {
             Case{List::StandbyAirspeedDial, 90, 100},
             Case{List::Airspeed767Dial, 95, 105},
             Case{List::Airspeed737Dial, 95, 105},
         }) {
        SCOPED_TRACE(static_cast<int>(dial));
        const Frame frame = draw([&] { paint.call(dial); });
        const auto majorTicks = [&](double knots) {
            const double angle = airspeedDialAngle(knots);
            return frame.line(compassPoint(majorFrom, angle), compassPoint(majorTo, angle)).count();
        };
        EXPECT_EQ(majorTicks(250), 2);
        EXPECT_EQ(majorTicks(240), 1);
        EXPECT_EQ(majorTicks(300), 1);
    }
}

TEST_F(ArtworkTest, CompassCardsLabelNorthAsTheSettingSays) {
    for (const List card : {List::RoseCard, List::ArcLabels, List::RmiCard, List::Hsi737Card}) {
        for (const bool north360 : {true, false}) {
            cockpit.settings.north360 = north360;
            EXPECT_THAT(rebuilt(card).texts().strings(),
                        ElementsAre(north360 ? "36" : "0", "3", "6", "9", "12", "15", "18", "21",
                                    "24", "27", "30", "33"));
        }
    }
    EXPECT_TRUE(rebuilt(List::RoseCard).text("9").at({110, 4}).in(Hue::Yellow));
}

TEST_F(ArtworkTest, TheArcMaskHidesOnlyWhatLiesOutsideTheArc) {
    Relist(paint, cockpit);
    const Frame frame = render([&] {
        paint.glGreen();
        paint.fillRect({-300, 0}, {300, 300});
        paint.call(List::OutsideArcMask);
    });
    EXPECT_EQ(frame.hueAt({0, 245}), Hue::Green);
    EXPECT_EQ(frame.hueAt({0, 260}), Hue::Black);
}

TEST_F(ArtworkTest, PointerLabelsStandWhereTheHeadsMoveTakesThem) {
    // The pointers point along +x; their labels read along them. Both are drawn after the head's
    // move: "FMS" stands on the start of its shaft, "DT" on the tip, past the rose's ticks (radius
    // 121 to 133).
    struct Case {
        List pointer;
        std::string_view label;
        double centreX;
    };
    for (const auto& [pointer, label, centreX] : {
             Case{List::RoseFmsPointer, "FMS", 70 + 13 * 1.1},
             Case{List::RoseDesiredTrackPointer, "DT", 125 + 13 * 1.1},
         }) {
        SCOPED_TRACE(label);
        const Marks text = rebuilt(pointer).text(label).ofSize(14);
        EXPECT_TRUE(text.centredOn({centreX, 0}, 0.5));
        EXPECT_NEAR(text.first().direction(), -90, 0.01);
    }
}

// The classic horizons' fixed bank scale has its ticks at the top, round the zero pointer and the
// bank pointer that reads against them, not under the horizon.
TEST_F(ArtworkTest, TheClassicBankScaleStandsAboveTheHorizonBesideItsZeroPointer) {
    const Frame scale = rebuilt(List::ClassicBankScale);
    const double radius = 1.1 * 90;
    for (const double bank : {-30.0, 30.0}) {
        const Point inner = {radius * MySin(bank), radius * MyCos(bank)};
        EXPECT_TRUE(scale.lines().at(inner, 0.01)) << bank;
        EXPECT_FALSE(scale.lines().at(inner * -1, 0.01)) << bank;
    }
    EXPECT_TRUE(scale.polygons().at({0, radius}, 0.01));
}

TEST_F(ArtworkTest, TheDashedMapRingComesRoundToNorthAgain) {
    // A dash of 20 degrees every 40, up to 360: the tenth lies on the first, which stands out more.
    Relist(paint, cockpit);
    const Frame ring = draw([&] {
        const auto enlarged = paint.scaled(100);
        paint.call(List::DashedMapRing);
    });
    EXPECT_EQ(ring.lines().count(), 10);
    EXPECT_EQ(ring.line(compassPoint(150, 0), compassPoint(150, 20)).count(), 2);
    EXPECT_EQ(ring.line(compassPoint(150, 320), compassPoint(150, 340)).count(), 1);
}

TEST_F(ArtworkTest, TheMapsCompassCardsComeRoundToNorthAgain) {
    // Their ticks run from 0 to 360 degrees, so the north tick is drawn twice and stands out more.
    struct Case {
        List card;
        double radius;
        double tenTick;
        int ticks;
    };
    for (const auto& [card, radius, tenTick, ticks] : {
             Case{List::ArcTicks, 252, 20, 73},
             Case{List::RoseCard, 133, 12, 73},
             Case{List::RoseWithoutLabels, 133, 12, 37},
         }) {
        SCOPED_TRACE(static_cast<int>(card));
        const Frame frame = rebuilt(card);
        const auto tick = [&](double angle) {
            return frame.line(compassPoint(radius, angle), compassPoint(radius - tenTick, angle));
        };
        EXPECT_EQ(frame.lines().count(), ticks);
        EXPECT_EQ(tick(0).count(), 2);
        EXPECT_EQ(tick(350).count(), 1);
    }
    // The cards of the classic instruments go round once.
    EXPECT_EQ(rebuilt(List::RmiCard).lines().count(), 72);
}

TEST_F(ArtworkTest, SmoothedHubsAreOutlinedTriangleByTriangleRoundToNorthAgain) {
    // Each hub is a fan of 15-degree triangles from 0 to 360 degrees: smoothed, every triangle
    // gets its own outline, so the first rim segment is stroked twice.
    for (const List dial :
         {List::StandbyAltimeterDial, List::Altimeter767Dial, List::StandbyNeedleHub}) {
        SCOPED_TRACE(static_cast<int>(dial));
        for (const bool smooth : {true, false}) {
            cockpit.settings.qualityHi = smooth;
            const Frame hub = rebuilt(dial);
            for (const double radius : {9.0, 6.0}) {
                SCOPED_TRACE(radius);
                const auto rim = [&](double angle) { return compassPoint(radius, angle); };
                EXPECT_EQ(hub.line(rim(0), rim(15)).count(), smooth ? 2 : 0);
                EXPECT_EQ(hub.line(rim(15), rim(30)).count(), smooth ? 1 : 0);
                EXPECT_EQ(hub.line({0, 0}, rim(90)).count(), smooth ? 2 : 0);
            }
        }
    }
}

TEST_F(ArtworkTest, ARebuildDropsCachedListsAndRestoresTheTrafficChain) {
    const List chain = sideList(List::TrafficChain, false);
    draw([&] { paint.cached(List::Route, [] {}); });
    paint.compile(chain, [] {});
    paint.compile(chain + kTrafficLists, [&] { paint.glText("LAST", {}, 10); });

    EXPECT_TRUE(rebuilt(chain).text("LAST"));
    EXPECT_FALSE(paint.hasList(List::Route));
}

}  // namespace
}  // namespace zar
