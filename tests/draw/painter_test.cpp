#include <cmath>
#include <limits>

#include "tests/support/easel.h"

namespace zar {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr List kInner = List::WaypointStar;
constexpr List kOuter = List::Route;

struct PainterTest : testing::Test, Easel {
    void fillAll() { paint.fillRect({-2000, -2000}, {2000, 2000}); }

    /// A speck in whatever colour `select` leaves.
    Marks speck(const std::function<void()>& select) {
        return draw([&] {
                   select();
                   paint.dots({{0, 0}});
               })
            .dots();
    }

    double pixelsOfWidth(double width) {
        return speck([&] { paint.Mygllinewidth(width); }).first().ink.lineWidth;
    }
};

TEST_F(PainterTest, TransformsNestAndEndWithTheirScope) {
    const Frame frame = render([&] {
        {
            const auto placed = paint.translated({100, 50}).rotated(90).scaled(2);
            paint.translate({10, 0});
            paint.glLine({0, 0}, {20, 0});
            paint.fillRect({0, 0}, {10, 10});
        }
        paint.glLine({0, 0}, {20, 0});
    });
    EXPECT_TRUE(frame.line({100, 70}, {100, 110}));
    EXPECT_TRUE(frame.line({0, 0}, {20, 0}));
    EXPECT_EQ(frame.hueAt({90, 80}), Hue::White);
    EXPECT_EQ(frame.hueAt({110, 80}), Hue::Black);
    EXPECT_EQ(logText(), "");
}

TEST_F(PainterTest, LaterShapesCoverEarlierOnesAcrossBatches) {
    const Frame frame = render([&] {
        paint.rawLineWidth(6);
        paint.glRed();
        paint.fillRect({0, 0}, {100, 100});
        paint.glGreen();
        paint.glLine({0, 50}, {100, 50});
        paint.glBlue();
        paint.fillRect({60, 0}, {100, 100});
    });
    EXPECT_EQ(frame.hueAt({20, 20}), Hue::Red);
    EXPECT_EQ(frame.hueAt({20, 50}), Hue::Green);
    EXPECT_EQ(frame.hueAt({80, 50}), Hue::Blue);
}

TEST_F(PainterTest, AClipIsGivenInItsFrameAndStaysUntilTheNextPicture) {
    const Frame clipped = render([&] {
        const auto placed = paint.translated({200, 0}).scaled(0.5);
        {
            const Scope element = paint.clipFrame();
            const auto banked = paint.rotated(30).translated({0, 77});
            paint.ScissorSet({-100, -100, 200, 200});
        }
        fillAll();
    });
    EXPECT_EQ(clipped.all().first().ink.clip, Rect(150, -50, 100, 100));
    EXPECT_EQ(clipped.hueAt({150, -50}), Hue::White);
    EXPECT_EQ(clipped.hueAt({149, -50}), Hue::Black);
    EXPECT_EQ(clipped.hueAt({200, 50}), Hue::Black);

    cockpit.display.greyBackground = true;
    EXPECT_EQ(render([] {}).pixel({-400, 0}), Colour::bytes(147, 153, 153));
}

// Each picture starts on the whole window as it is now, even when the last one ended on the whole
// of a smaller window: all of it is cleared, and nothing is clipped until a drawer says so.
TEST_F(PainterTest, APictureAfterTheWindowGrewIsClearedAndClippedWhole) {
    render([&] {
        fillAll();
        paint.ScissorSet({-10, -10, 20, 20});
    });
    paint.resize(600, 600);
    render([&] { paint.scissorreset(); });
    paint.resize(1000, 1000);
    const Frame grown = render([&] {
        paint.glRed();
        paint.fillRect({-10, -10}, {10, 10});
    });
    EXPECT_EQ(grown.all().first().ink.clip, Rect(-500, -500, 1000, 1000));
    EXPECT_EQ(grown.hueAt({0, 0}), Hue::Red);
    EXPECT_EQ(grown.hueAt({400, 400}), Hue::Black);
}

TEST_F(PainterTest, TheViewportIsAStretchedSquareAtTheLowerLeft) {
    const auto clipInWindow = [&] {
        paint.resize(1280, 1024);
        const Marks marks = speck([&] { paint.ScissorSet({-100, -100, 200, 200}); });
        return marks.first().ink.clip + Point{500, 500};
    };
    EXPECT_EQ(clipInWindow(), Rect(512, 512, 256, 256));
    cockpit.settings.stretchYAxis = 0.8;
    EXPECT_EQ(clipInWindow(), Rect(512, 410, 256, 204));
    cockpit.settings.stretchYAxis = -1;
    EXPECT_EQ(clipInWindow(), Rect(512, 512, 256, 256));
}

TEST_F(PainterTest, ColoursFollowBrightnessAndBlanking) {
    cockpit.display.brightness = 0.5;
    EXPECT_TRUE(speck([&] { paint.glRed(); }).in({0.5, 0, 0}));
    EXPECT_TRUE(speck([&] { paint.glBlue(); }).in({0, 0.325, 1}));
    EXPECT_TRUE(speck([&] { paint.glAmber(); }).in({1, 0.8, 0.2}));

    cockpit.display.display787 = true;
    EXPECT_TRUE(speck([&] { paint.glDarkGrey(); }).in(Colour::grey(0.1)));

    cockpit.display.brightness = 0;
    EXPECT_TRUE(speck([&] { paint.glRed(); }).in({0.1, 0, 0}));

    cockpit.display.displaysBlanked = true;
    EXPECT_FALSE(speck([&] { paint.glRed(); }));
    // Also the colours that brightness leaves alone: the displays are blank.
    EXPECT_FALSE(speck([&] { paint.glWhite(); }));
    EXPECT_FALSE(speck([&] { paint.glAmber(); }));
    EXPECT_FALSE(speck([&] { paint.plainColour(Colour::grey(0.7)); }));

    cockpit.settings.noDimming = true;
    cockpit.layout.backgroundTint = 0.3;
    EXPECT_TRUE(speck([&] { paint.glRed(); }).in({0.01, 0.01, 0.3}));
    cockpit.display.displaysBlanked = false;
    EXPECT_TRUE(speck([&] { paint.glRed(); }).in({1, 0, 0}));
}

TEST_F(PainterTest, LineWidthsFollowTheViewInUse) {
    EXPECT_DOUBLE_EQ(pixelsOfWidth(2), 0.7);
    cockpit.settings.drawLineWidth = 1;
    cockpit.layout.view(1) = {.modeTransZ = -175, .modeZoom2 = -700};
    EXPECT_DOUBLE_EQ(pixelsOfWidth(2), 4);
    cockpit.program.windowMaximised = false;
    EXPECT_DOUBLE_EQ(pixelsOfWidth(2), 1);
    cockpit.display.display787 = true;
    cockpit.display.viewDistance = -400;
    EXPECT_DOUBLE_EQ(pixelsOfWidth(2), 1.75);
    EXPECT_DOUBLE_EQ(pixelsOfWidth(0), 0.1);
    // A screen brought up to the eye is taken as seen from the standard distance.
    cockpit.display.viewDistance = 0;
    EXPECT_DOUBLE_EQ(pixelsOfWidth(2), 1.4);
}

TEST_F(PainterTest, ASmoothedLineCoversItsWidthWhereverItFalls) {
    for (const double width : {0.2, 0.5, 1.0, 3.3, 6.5, 40.0}) {
        const Frame frame = render([&] {
            paint.rawLineWidth(width);
            paint.glLine({-100, -4.3}, {100, 4});
        });
        for (const int x : {-50, -37, 0, 11}) {
            double covered = 0;
            for (int y = -30; y <= 30; ++y) covered += frame.pixel({x, y}).red;
            EXPECT_NEAR(covered, width, 0.05) << "at " << x;
        }
    }
}

TEST_F(PainterTest, ShapesLieWhereTheirAnglesSay) {
    const Frame arc = draw([&] { paint.glArc({10, 0}, 100, 270, 451); });
    EXPECT_TRUE(arc.lines().at({-90, 0}));
    EXPECT_TRUE(arc.lines().at({10, 100}));
    EXPECT_TRUE(arc.lines().at({110, -1.75}));

    const Frame valve = draw([&] { paint.glCircleOpts({}, 100, 30, 90, true); });
    EXPECT_TRUE(valve.filled({-100, -100}, {100, 100}).in(Hue::Black));
    EXPECT_TRUE(valve.line({86.6, -50}, {-86.6, -50}).in(Hue::Amber));
    EXPECT_TRUE(valve.line({86.6, 50}, {-86.6, 50}).in(Hue::Amber));

    // A solid rounded box leaves its rim's white: the second of two in a row is white all over.
    const Frame buttons = draw([&] {
        paint.glRed();
        paint.glRectRound({70, 30}, {0, 0}, 0, Fill::Solid);
        paint.glRectRound({100, 30}, {170, 0}, 0, Fill::Solid);
        paint.glRed();
        paint.glTriangleOpt({0, -20}, Direction::Down, Fill::Solid, 5, 10);
    });
    EXPECT_TRUE(buttons.line({10, 30}, {60, 30}).in(Hue::White));
    EXPECT_TRUE(buttons.filled({0, 0}, {70, 30}).in(Hue::Red));
    EXPECT_TRUE(buttons.filled({100, 0}, {170, 30}).in(Hue::White));
    EXPECT_FALSE(buttons.filled({100, 0}, {170, 30}).in(Hue::Red));
    EXPECT_TRUE(buttons.filled({-5, -20}, {5, -30}).at({0, -30}).in(Hue::Red));
}

// The first circle of all is drawn like any later one, also when it is part of a list.
TEST_F(PainterTest, TheVeryFirstCircleIsDrawn) {
    paint.compile(kOuter, [&] { paint.glCircle({0, 0}, 50); });
    const Frame frame = draw([&] {
        paint.call(kOuter);
        paint.glCircle({200, 0}, 50);
    });
    EXPECT_EQ(frame.lines().inside({-50, -50, 100, 100}).count(), 36);
    EXPECT_EQ(frame.lines().inside({150, -50, 100, 100}).count(), 36);
}

/// The polygon smoothing is a switch of the driver's, thrown at the set-up and from the menu; the
/// setting alone does not throw it. The menu blends smoothed polygons, so a half-amber fill shows
/// it.
TEST_F(PainterTest, PolygonsAreSmoothedAndBlendedOnlyOnceTheirSwitchIsThrown) {
    cockpit.settings.qualityHi = false;
    cockpit.program.lineSmoothing = cockpit.program.blending = false;
    cockpit.settings.polygonSmooth = true;
    const auto halfAmber = [&] {
        return render([&] {
                   paint.glAmber(0.5);
                   paint.fillRect({0, 0}, {100, 100});
               })
            .pixel({50, 50})
            .red;
    };
    EXPECT_NEAR(halfAmber(), 1, 0.01);
    cockpit.program.polygonSmoothing = cockpit.program.blending = true;
    EXPECT_NEAR(halfAmber(), 0.5, 0.01);
}

/// Blending and the glyphs' soft edges are two switches, which only a radar picture's load throws
/// apart: translucent colours blend, and the text keeps the hard edges of the low quality.
TEST_F(PainterTest, TranslucentColoursBlendWhileTheTextKeepsItsHardEdges) {
    ProgramState& program = cockpit.program;
    program.lineSmoothing = program.textBlending = false;
    program.blending = true;
    const Frame frame = render([&] {
        paint.glAmber(0.5);
        paint.fillRect({0, 0}, {100, 100});
        paint.glWhite();
        paint.glText("O", {200, 0}, 100);
    });
    EXPECT_NEAR(frame.pixel({50, 50}).red, 0.5, 0.01);

    const Rect box = frame.text("O").first().box();
    int soft = 0;
    for (double x = box.left; x < box.left + box.width; ++x) {
        for (double y = box.bottom; y < box.bottom + box.height; ++y) {
            const double red = frame.pixel({x, y}).red;
            soft += red > 0.01 && red < 0.99;
        }
    }
    EXPECT_EQ(soft, 0);
}

TEST_F(PainterTest, DashesRunOnThroughTheCornersOfAStrip) {
    std::vector<Point> fine;
    for (int x = 0; x <= 160; x += 4) fine.emplace_back(x, 0.5);
    cockpit.settings.qualityHi = false;
    cockpit.program.lineSmoothing = cockpit.program.blending = false;
    const Frame frame = render([&] {
        {
            const Scope dashes = paint.dashed();
            paint.strip(fine);
        }
        paint.glLine({0, 20.5}, {160, 20.5});
    });
    EXPECT_EQ(frame.hueAt({4, 0}), Hue::White);
    EXPECT_EQ(frame.hueAt({12, 0}), Hue::Black);
    EXPECT_EQ(frame.hueAt({12, 20}), Hue::White);
}

TEST_F(PainterTest, WhatIsNoNumberIsLeftOutAndSpoilsNothingElse) {
    const Frame frame = render([&] {
        paint.glLine({kNaN, 0}, {1, 1});
        paint.glArc({}, 10, kNaN, 90);
        paint.glArc({}, kNaN, 0, 1e300);
        paint.ScissorSet({kNaN, 0, 1, 1});
        paint.rawLineWidth(kNaN);
        {
            const auto lost = paint.rotated(kNaN);
            paint.glText("LOST", {}, 12);
            fillAll();
        }
        paint.fillRect({0, 0}, {10, 10});
    });
    EXPECT_EQ(frame.all().count(), 1);
    EXPECT_EQ(frame.hueAt({5, 5}), Hue::White);
    EXPECT_EQ(logText(), "");
}

TEST_F(PainterTest, AListKeepsItsBrightnessButFindsItsSubListsAsItRuns) {
    paint.compile(kOuter, [&] {
        paint.call(kInner);
        paint.glRed();
        paint.glText(std::string("TEMPORARY TEXT OF SOME LENGTH"), {}, 10);
    });
    paint.compile(kInner, [&] { paint.glLine({0, 0}, {9, 0}); });
    cockpit.display.brightness = 0.5;

    const Frame frame = draw([&] {
        paint.glYellow();
        paint.call(kOuter);
        paint.call(List::Traffic);
    });
    EXPECT_TRUE(frame.lines().in(Hue::Yellow));
    EXPECT_TRUE(frame.textContaining("TEMPORARY").in({1, 0, 0}));
}

TEST_F(PainterTest, ACachedListIsDrawnAtOnceAndCompiledOnlyAfterItWasDropped) {
    int compiled = 0;
    const auto drawing = [&] {
        paint.cached(kInner, [&] { paint.glText(std::to_string(++compiled), {}, 10); });
    };
    paint.compile(kOuter, [] {});
    EXPECT_TRUE(draw(drawing).text("1"));
    EXPECT_TRUE(draw(drawing).text("1"));
    paint.dropCachedLists();
    EXPECT_TRUE(draw(drawing).text("2"));
    EXPECT_TRUE(paint.hasList(kOuter));
}

TEST_F(PainterTest, AMeshIsPlacedLikeAnyOtherShape) {
    const std::vector<Vertex> dots{{1, 1, 0, {255, 0, 0, 255}}, {2, 1, 0, {0, 255, 0, 255}}};
    const Frame frame = render([&] {
        const auto placed = paint.scaled(100);
        paint.mesh(Shape::Dots, dots, 5);
        paint.fillRect({-1, -1}, {0, 0});
    });
    EXPECT_EQ(frame.hueAt({101, 101}), Hue::Red);
    EXPECT_EQ(frame.hueAt({201, 101}), Hue::Green);
    EXPECT_EQ(frame.hueAt({-50, -50}), Hue::White);
}

// The size of a mesh's dots is its own: the dots drawn after it, such as the control position
// scale's after the map's terrain, are single pixels again.
TEST_F(PainterTest, DotsAfterAMeshOfLargeDotsAreSinglePixels) {
    const std::vector<Vertex> large{{0, 0, 0, {255, 0, 0, 255}}};
    const Frame frame = render([&] {
        paint.mesh(Shape::Dots, large, 5);
        paint.glWhite();
        paint.dots({{100.5, 100.5}});
    });
    EXPECT_EQ(frame.hueAt({1.5, 0.5}), Hue::Red);
    EXPECT_EQ(frame.hueAt({100.5, 100.5}), Hue::White);
    for (const Point beside : {Point{102.5, 100.5}, Point{100.5, 98.5}, Point{101.5, 101.5}}) {
        EXPECT_EQ(frame.hueAt(beside), Hue::Black) << beside.x << ", " << beside.y;
    }
}

}  // namespace
}  // namespace zar
