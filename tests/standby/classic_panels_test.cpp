#include <cmath>
#include <vector>

#include "tests/support/stage.h"
#include "zar/artwork/scales.h"
#include "zar/base/angles.h"
#include "zar/primary/classic_speed_scale.h"
#include "zar/primary/primary_memory.h"
#include "zar/standby/head_up_display.h"
#include "zar/standby/isis.h"
#include "zar/standby/panel_737.h"
#include "zar/standby/panel_767.h"
#include "zar/standby/rmi.h"
#include "zar/standby/standby_dials.h"
#include "zar/standby/standby_memory.h"
#include "zar/standby/trim_gauges.h"

namespace zar {
namespace {

struct ClassicPanelTest : testing::Test, Stage {
    Frame horizon737() {
        return draw([&] { crt737Horizon(scene, memory.horizon737.captain, primary, {}); });
    }

    StandbyMemory memory;
    PrimaryMemory primary;
};

TEST_F(ClassicPanelTest, TheVerticalSpeedNeedleStopsBeforeItChangesSides) {
    EXPECT_NEAR(verticalSpeedDeflection(1000), 64.5, 0.05);
    EXPECT_NEAR(verticalSpeedDeflection(-2000), -106.1, 0.05);
    EXPECT_NEAR(verticalSpeedDeflection(6000), 173.2, 0.05);
    EXPECT_EQ(verticalSpeedDeflection(15000), 180);
}

TEST_F(ClassicPanelTest, TheDeviationBarWorksAcrossNorthAndBehindTheStation) {
    const struct {
        int course;
        double radial, offset;
    } cases[] = {{10, 5, 30}, {2, 358, 24}, {10, 185, -30}, {10, 40, -60}};
    cockpit.nav.nav1Flags = nav_flag::kStation;
    for (const auto& [course, radial, offset] : cases) {
        cockpit.nav.nav1Course = course;
        cockpit.nav.nav1RadialSmoothed = radial;
        EXPECT_NEAR(deviationBarOffset(cockpit.nav.nav1()), offset, 1e-9) << radial;
    }
}

TEST_F(ClassicPanelTest, TheLocaliserBarIsFilledNearTheCentreAndOutlinedOverItsFill) {
    // The bar is drawn at the heading marker's reduction.
    constexpr double kReduced = 0.6;
    cockpit.display.efis.vorAdfSel1 = NeedleSource::Vor;
    cockpit.nav.nav1Flags = nav_flag::kIls;
    const auto barAt = [&](int byte, double offset) {
        cockpit.nav.nav1Deviation = byte;
        const Frame frame = draw([&] { crt737HSI(scene, {}); });
        const Point corner = Point{offset + 4, 48} * kReduced;
        std::vector<Mark::Kind> kinds;
        for (const Mark& mark : frame.all().in(Hue::Magenta).at(corner)) kinds.push_back(mark.kind);
        return kinds;
    };
    using enum Mark::Kind;
    EXPECT_EQ(barAt(20, 60.0 * 20 / 127), (std::vector{Line, Line, Polygon, Line, Line}));
    EXPECT_EQ(barAt(200, 60.0 * -55 / 127), (std::vector{Line, Line}));
}

TEST_F(ClassicPanelTest, EachSelectionRingTakesItsOwnInkOrTheInkInForce) {
    // The first line about `centre` that a selected instrument draws apart from its plain frame,
    // and what a line after the plain instrument takes.
    const auto inkOf = [&](int element, Point centre, double radius,
                           const std::function<void()>& drawing) {
        const auto onRing = [&](const Frame& frame) {
            return frame.lines().where("on the ring", [&](const Mark& line) {
                const Point out = line.start() - centre;
                return std::abs(std::hypot(out.x, out.y) - radius) < 0.01;
            });
        };
        cockpit.input.selectedElement = 0;
        const Frame plain = draw([&] {
            drawing();
            paint.glLine({900, 900}, {910, 900});
        });
        cockpit.input.selectedElement = element;
        const Frame selected = draw(drawing);
        const Marks plainRing = onRing(plain);
        const std::vector<Mark> before(plainRing.begin(), plainRing.end());
        std::size_t index = 0;
        for (const Mark& line : onRing(selected)) {
            const bool same = index < before.size() && line.points == before[index].points &&
                              line.ink.colour == before[index].ink.colour;
            if (!same) return std::pair{line.ink, plain.line({900, 900}, {910, 900}).first().ink};
            ++index;
        }
        ADD_FAILURE() << "no ring for " << element;
        return std::pair{Ink{}, Ink{}};
    };
    cockpit.settings.trimGauge = true;
    cockpit.nav.nav1Flags = nav_flag::kIls;  // the attitude indicator leaves its localiser's ink
    enum Ring { GreenWidth2, Green, InForce };
    const struct {
        int element;
        Point centre;
        double radius;
        std::function<void()> drawing;
        Ring ring;
    } rings[] = {
        {elHorizon767, {0.3, -5}, 180 * 0.875, [&] { crt767Horizon(scene, primary, {}); }, InForce},
        {elChrono767, {}, 100, [&] { crt767Chrono(scene, memory.clock, {}); }, Green},
        {elAltimeter767, {}, 100, [&] { crt767Altimeter(scene, {}); }, Green},
        {elRMI767, {}, 100, [&] { crt767RMI(scene, memory.rmi767, {}); }, Green},
        {elAirspeed767, {}, 100, [&] { crt767Airspeed(scene, {}); }, Green},
        {elVSI767, {}, 40, [&] { crt767VSI(scene, {}); }, Green},
        {elStandbySpeed, {}, 120, [&] { crtStbySpeed(scene, {}); }, GreenWidth2},
        {elTrimGauge,
         {},
         120,
         [&] { crtTrimGauge(scene, memory.gauges, {}, GaugePlacement::Direct); },
         GreenWidth2},
    };
    const double ownWidth = pixelsOfWidth(2);
    for (const auto& [element, centre, radius, drawing, ring] : rings) {
        paint.Mygllinewidth(5);
        const auto [ink, inForce] = inkOf(element, centre, radius, drawing);
        EXPECT_EQ(hueOf(ink.colour), ring == InForce ? hueOf(inForce.colour) : Hue::Green)
            << element;
        EXPECT_EQ(ink.lineWidth, ring == GreenWidth2 ? ownWidth : inForce.lineWidth) << element;
    }
    const auto& horizon = rings[0];
    EXPECT_NE(
        hueOf(inkOf(horizon.element, horizon.centre, horizon.radius, horizon.drawing).first.colour),
        Hue::Green);
}

TEST_F(ClassicPanelTest, The767DialsTakeTheOrangeNightLightingOnlyWhileThePanelIsLit) {
    const Mount mount{{100, -50}, 0.5};
    const struct {
        int element;
        double size;  ///< of the lit disc, in the dial's units
        std::function<void()> drawing;
    } dials[] = {
        {elChrono767, 2.8, [&] { crt767Chrono(scene, memory.clock, mount); }},
        {elAltimeter767, 2.8, [&] { crt767Altimeter(scene, mount); }},
        {elAirspeed767, 2.8, [&] { crt767Airspeed(scene, mount); }},
        {elVSI767, 1.2, [&] { crt767VSI(scene, mount); }},
        {elRMI767, 3.2, [&] { crt767RMI(scene, memory.rmi767, mount); }},
    };
    const auto discs = [&](const auto& dial) {
        return draw(dial.drawing).polygons().in(Colour{1, 0.4, 0, 0.3});
    };
    // The link brings no lighting bits, so with the setting on the dials stay as they are.
    cockpit.settings.lightingEffects = true;
    for (const auto& dial : dials) EXPECT_FALSE(discs(dial)) << dial.element;

    const struct {
        bool effects;
        int lighting;
        bool lit;
    } cases[] = {{true, cockpit_light::kClassicPanel, true},
                 {true, 0xFFFF & ~cockpit_light::kClassicPanel, false},
                 {false, 0xFFFF, false}};
    for (const auto& [effects, lighting, lit] : cases) {
        cockpit.settings.lightingEffects = effects;
        cockpit.systems.cockpitLighting = lighting;
        for (const auto& dial : dials) {
            const Marks found = discs(dial);
            EXPECT_EQ(found.count(), lit ? 1 : 0) << dial.element << " " << lighting;
            if (!lit || !found) continue;
            const double radius = 39 * dial.size * mount.scale;
            const Rect box = found.first().box();
            EXPECT_NEAR(box.centre().x, mount.centre.x, 0.01) << dial.element;
            EXPECT_NEAR(box.centre().y, mount.centre.y, 0.01) << dial.element;
            EXPECT_NEAR(box.width, 2 * radius, 0.01) << dial.element;
        }
    }
}

// A setting of 14.96 in is exactly 506.5 of the hectopascals that make 29.92 in a whole 1013, and
// 7.48 in is 253.25: the digits each instrument converts with decide which way it rounds.
TEST_F(ClassicPanelTest, EachAltimeterConvertsTheSettingWithItsOwnDigits) {
    cockpit.link.connected = true;
    cockpit.display.altReadoutToggle = true;
    cockpit.display.isisBaroUnit = 0;
    IsisMemory isis;
    const struct {
        std::function<void()> drawing;
        double inHg;
        const char* shown;
    } windows[] = {
        {[&] { crt767Altimeter(scene, {}); }, 29.92, "1013"},
        {[&] { crt767Altimeter(scene, {}); }, 14.96, "0507"},
        {[&] { crt737Altimeter(scene, {}); }, 14.96, "0506  HPA"},
        {[&] { crtStbyAltimeter(scene, {}, 0, 1); }, 14.96, "0506"},
        {[&] { crtStbySpdAlt(scene, {}, 0); }, 14.96, "0506"},
        {[&] { crtISIS(scene, isis, {}, 0); }, 7.48, "0253.2 HPA"},
    };
    for (const auto& [drawing, inHg, shown] : windows) {
        cockpit.display.baroSetting = inHg;
        EXPECT_TRUE(draw(drawing).text(shown)) << inHg << " " << shown;
    }
}

TEST_F(ClassicPanelTest, The767LocaliserAloneTakesTheWidthInForceAndTheRunwayEndsInWhite) {
    const auto withALineAfter = [&] {
        return draw([&] {
            crt767Horizon(scene, primary, {});
            paint.glLine({900, 900}, {910, 900});
        });
    };
    cockpit.nav.nav1Flags = nav_flag::kIls;
    const Point pointerFoot = Point{-4, -123} * 0.875 + Point{0.3, -5};
    double inForce = 0;
    const Frame alone = withALineAfter();
    const Mark pointer = alone.lines().at(pointerFoot).first();
    for (const Mark& line : alone.lines()) {
        if (line.points == pointer.points) break;
        inForce = line.ink.lineWidth;
    }
    EXPECT_EQ(pointer.ink.lineWidth, inForce);

    cockpit.nav.nav1ToFrom = ToFrom::To;
    cockpit.flight.ias = 140;
    cockpit.flight.radioAlt = 500;
    const Frame approach = withALineAfter();
    EXPECT_TRUE(approach.lines().in(Hue::Green));
    EXPECT_TRUE(approach.line({900, 900}, {910, 900}).in(Hue::White));
}

TEST_F(ClassicPanelTest, The737AltimeterDrumShrinksWithItsDialAndStaysInItsWindow) {
    // At the smallest scale a caller passes, digits of the display's own size would stand below
    // the window. The window's clip goes with the instrument wherever it stands.
    cockpit.flight.altitude = 1250;
    const Point centre{300, 200};
    const Frame frame = draw([&] { crt737Altimeter(scene, {centre, 0.49}); });
    const double shrink = 0.49 / 0.7;
    const struct {
        const char* digits;
        Point place;
        double size;
    } drums[] = {
        {"40", {7, -32}, 16}, {"60", {7, -18}, 16}, {"2", {-2, -25}, 16}, {"1", {-13, -26}, 21}};
    for (const auto& [digits, place, size] : drums) {
        const Marks shown = frame.text(digits).at(centre + place * shrink).visible();
        EXPECT_TRUE(shown) << digits;
        EXPECT_TRUE(shown.ofSize(size * shrink)) << digits;
    }
}

TEST_F(ClassicPanelTest, EachRmiMovesOnlyItsOwnNeedles) {
    // The standby RMI parks its VOR needle (no signal) while the 737's follows the ADF at 60.
    cockpit.flight.cycleTimeFactor = 1;
    cockpit.display.efis.vorAdfSel1 = NeedleSource::Adf;
    cockpit.display.stbyRmiSel1 = NeedleSource::Vor;
    cockpit.nav.adfNeedle = 30;
    for (int frame = 0; frame < 100; ++frame) {
        draw([&] {
            crtStbyRMI(scene, memory.standbyRmi, {});
            crt737RMI(scene, memory.rmi737.captain, {});
        });
    }
    EXPECT_EQ(memory.rmi737.captain.rmiNeedle1, 60);
    EXPECT_EQ(memory.standbyRmi.rmiNeedle1, 0);

    // A panel that comes into view starts from where its own needle was left.
    draw([&] { crt767RMI(scene, memory.rmi767, {}); });
    EXPECT_EQ(memory.rmi767.rmiNeedle1, 1);
}

TEST_F(ClassicPanelTest, The767SpeedDeviationMarkerLeavesWhite) {
    // Without a NAV1 signal nothing after the magenta marker picks a colour of its own.
    const Frame frame = draw([&] {
        crt767Horizon(scene, primary, {});
        paint.glLine({900, 900}, {910, 900});
    });
    EXPECT_TRUE(frame.lines().in(Hue::Magenta));
    EXPECT_TRUE(frame.line({900, 900}, {910, 900}).in(Hue::White));
}

TEST_F(ClassicPanelTest, TheRisingRunwaysReadOnlyTheTwoLowBitsOfTheToFromValue) {
    cockpit.nav.nav1Flags = nav_flag::kIls;
    cockpit.flight.ias = 140;
    cockpit.flight.radioAlt = 500;
    cockpit.aircraft.is737 = true;  // its runway is green
    for (const auto& [value, shown] : {std::pair{1, true}, {3, true}, {4, false}, {6, true}}) {
        cockpit.nav.nav1ToFrom = static_cast<ToFrom>(value);
        const Frame horizon767 = draw([&] { crt767Horizon(scene, primary, {}); });
        EXPECT_EQ(horizon767.lines().in(Hue::Green).count() > 0, shown) << value;
        EXPECT_EQ(horizon737().lines().in(Hue::Green).count() > 0, shown) << value;
    }
}

TEST_F(ClassicPanelTest, The737AirspeedIndicatorTakesTheCdusSpeedsUnderAnyCodeButZero) {
    // Code 60 with another speed than the reset word's leaves the entries as they were.
    cockpit.autopilot.cduSpeedEntries[1] = 138;
    cockpit.autopilot.cduSpeedEntries[2] = 0;
    cockpit.autopilot.cduSpeedEntries[4] = 131;
    cockpit.autopilot.vrSpeed = 142;
    const auto speedsAfter = [&](int word) {
        cockpit.autopilot.cduValue3 = word;
        cockpit.autopilot.v1Speed = cockpit.autopilot.vrefSpeed = 0;
        draw([&] { crt737Airspeed(scene, memory.barberPole.captain, {}); });
        return std::vector<double>{cockpit.autopilot.v1Speed, cockpit.autopilot.vrSpeed,
                                   cockpit.autopilot.vrefSpeed};
    };
    EXPECT_EQ(speedsAfter(0x3C00), (std::vector<double>{138, 142, 131}));
    EXPECT_EQ(speedsAfter(0x0100), (std::vector<double>{138, 142, 131}));
    EXPECT_EQ(speedsAfter(0x0050), (std::vector<double>{0, 142, 0}));
}

TEST_F(ClassicPanelTest, The737AirspeedDialsFirstLabelIsTheLowestSpeedItsPointerUses) {
    // A lowest speed above 60 kt is cut to 60 before the label, from the first frame on.
    cockpit.settings.minIAS = 80;
    const Frame frame = draw([&] { crt737Airspeed(scene, memory.barberPole.captain, {}); });
    EXPECT_TRUE(frame.text("60").centredOn({0, 82}));
    EXPECT_EQ(cockpit.settings.minIAS, 60);
}

TEST_F(ClassicPanelTest, TheBarberPoleFallsBackOnThePlacardAfterTheMachLimit) {
    cockpit.aircraft.flapCount = 1;
    cockpit.aircraft.flapTable[1] = {0, 0, 0, 0, 0, 250};
    cockpit.aircraft.mmo = 0;
    cockpit.flight.ias = 280;
    cockpit.flight.mach = 0.74;
    const auto pole = [&] {
        clock.advance(2);
        return draw([&] { crt737Airspeed(scene, memory.barberPole.captain, {}); })
            .lines()
            .in(Hue::Red);
    };
    pole();
    EXPECT_TRUE(pole().at(compassPoint(91, airspeedDialAngle(340))));
}

TEST_F(ClassicPanelTest, The767AirspeedIndicatorFollowsTheFlapLeverWithoutTheSpeedTape) {
    // The 767 panel draws no speed tape, so its maximum-speed pointer reads the lever itself.
    cockpit.aircraft.flapCount = 2;
    cockpit.aircraft.flapTable[1] = {0, 0, 0, 0, 0, 250};
    cockpit.aircraft.flapTable[2] = {40, 30, 0, 0, 0, 170};
    cockpit.flight.ias = 150;
    cockpit.systems.simOut1 = 16383;
    const Frame frame = draw([&] { crt767Airspeed(scene, {}); });
    EXPECT_EQ(cockpit.handover.flapLeverPos, 40);
    EXPECT_EQ(cockpit.handover.speedTapeVar, " 30");
    EXPECT_TRUE(frame.polygons().in(Hue::Red).centredOn(compassPoint(76, airspeedDialAngle(170))));
}

TEST_F(ClassicPanelTest, The737AirspeedIndicatorLeavesTheBarberPolesWidthFromItsFirstCall) {
    const auto widthLeft = [&] {
        clock.advance(1);
        return draw([&] {
                   crt737Airspeed(scene, memory.barberPole.captain, {});
                   paint.glLine({300, 300}, {310, 300});
               })
            .line({300, 300}, {310, 300})
            .first()
            .ink.lineWidth;
    };
    const double first = widthLeft();
    EXPECT_EQ(first, widthLeft());
}

TEST_F(ClassicPanelTest, AStallSpeedBeyondTheDialEndsTheBandThere) {
    cockpit.aircraft.stallSpeed = 1e6;
    const Point dialEnd = compassPoint(106, calc737spd(450, cockpit.settings));
    const Frame frame = draw([&] { crt737Airspeed(scene, memory.barberPole.captain, {}); });
    EXPECT_TRUE(frame.lines().in(Hue::Red).at(dialEnd));
    EXPECT_TRUE(frame.lines().in(Hue::Yellow).at(dialEnd));
    // Ten-knot steps up to the file's value would run round the dial again, frame after frame.
    const Point pastTheBand = compassPoint(106, calc737spd(520, cockpit.settings));
    EXPECT_FALSE(frame.lines().in(Hue::Red).at(pastTheBand));
}

TEST_F(ClassicPanelTest, TheClockShowsMidnightAndCountsOnInHours) {
    cockpit.link.connected = false;
    EXPECT_FALSE(draw([&] { crt767Chrono(scene, memory.clock, {}); }).text("0000")) << "no time";
    cockpit.link.connected = true;
    EXPECT_TRUE(draw([&] { crt767Chrono(scene, memory.clock, {}); }).text("0000"));
    EXPECT_EQ(elapsedText(3599.9), "59.59");
    EXPECT_EQ(elapsedText(3660), "01.01");
}

TEST_F(ClassicPanelTest, OnlyThe737400ItselfHasBugsInPlaceOfLabelledTicks) {
    cockpit.flight.ias = 55;
    cockpit.autopilot.v1Speed = 138;
    const auto labelled = [&](std::string type) {
        cockpit.aircraft.acType = std::move(type);
        return draw([&] { crt737Airspeed(scene, memory.barberPole.captain, {}); })
            .text("1")
            .count();
    };
    EXPECT_EQ(labelled("737-400"), 0);
    EXPECT_EQ(labelled("737-4000"), 1);
}

TEST_F(ClassicPanelTest, TheLocaliserPointerIsHeldOnShortFinal) {
    cockpit.nav.nav1Flags = nav_flag::kIls;
    const auto pointerAt = [&](double feet, int needle) {
        cockpit.flight.radioAlt = feet;
        cockpit.nav.nav1Deviation = needle;
        return horizon737().lines().in(Hue::Magenta);
    };
    EXPECT_TRUE(pointerAt(1234, 127).at({50, -110}));
    EXPECT_TRUE(horizon737().text("1220"));
    EXPECT_TRUE(pointerAt(100, 0).at({50, -110}));
    EXPECT_TRUE(pointerAt(20, 0).at({0, -110}));

    cockpit.systems.irsNotAligned[0] = true;
    EXPECT_EQ(horizon737().texts().strings(), std::vector<std::string>{"ATT"});
}

TEST_F(ClassicPanelTest, The737RadioAltitudeCentresItsDigitsWithThreeBlanksBeforeThem) {
    // Three blanks lead the digits at every height; none is dropped as the height gains a digit.
    for (const auto& [feet, digits] : {std::pair{1234.0, "1220"}, {57.0, "57"}, {5.0, "5"}}) {
        cockpit.flight.radioAlt = feet;
        EXPECT_EQ(horizon737().text(digits).first().text, std::string("   ") + digits) << feet;
    }
}

TEST_F(ClassicPanelTest, The737HorizonEndsUnclippedAlsoWhileItsReferenceAligns) {
    for (const bool aligning : {false, true}) {
        cockpit.systems.irsNotAligned[0] = aligning;
        const Frame frame = draw([&] {
            paint.ScissorSet({-10, -10, 20, 20});
            crt737Horizon(scene, memory.horizon737.captain, primary, {});
            paint.glLine({300, 300}, {310, 300});
        });
        EXPECT_TRUE(frame.line({300, 300}, {310, 300}).visible()) << aligning;
    }
}

TEST_F(ClassicPanelTest, TheHeadUpDisplayLabelsNorthAndRoundsTheClimb) {
    cockpit.flight.vs = 1350;
    cockpit.flight.mach = 0.4;
    const Frame frame = draw([&] { crtHUD(scene, {}); });
    EXPECT_TRUE(frame.text("1400").at({99, -99.8}));
    EXPECT_TRUE(frame.text(".400"));
    EXPECT_TRUE(frame.text("36").centredOn({13.5, 59}));
    EXPECT_TRUE(frame.text("35").centredOn({13.5 - 160, 59}));
}

TEST_F(ClassicPanelTest, TheHeadUpClipsEndWithTheSpeedCounterAndTheHeadingRose) {
    // Otherwise the bank scale would stay inside the counter's window, and Mach inside the rose's.
    cockpit.flight.mach = 0.8;
    const Frame frame = draw([&] { crtHUD(scene, {}); });
    EXPECT_TRUE(frame.lines().at({13.5, 164}).visible());
    EXPECT_TRUE(frame.text(".800").visible());
}

TEST_F(ClassicPanelTest, TheSmallSpeedTapesKeepEveryTickInViewAboveOneHundredKnots) {
    // The stored ticks run from the lowest speed to 200 kt. Used round every 100 kt they left the
    // foot of the tape bare under a raised lowest speed, and its head bare short of each hundred.
    const struct {
        int minIAS;
        double ias;
        std::vector<double> ticks, none;
    } cases[] = {{60, 105, {60, 70, 80, 90, 100, 110, 160}, {50}},
                 {0, 195, {140, 200, 240, 250}, {}}};
    for (const auto& [minIAS, ias, ticks, none] : cases) {
        cockpit.settings.minIAS = minIAS;
        cockpit.flight.ias = ias;
        const Frame hud = draw([&] { crtHUD(scene, {}); });
        const auto tickAt = [&](double knots) {
            const double y = 1.4 * (knots - ias);
            return hud.line({1.4 * (-82 - 30), y}, {1.4 * (-82 - 35), y}).visible();
        };
        for (const double knots : ticks) EXPECT_TRUE(tickAt(knots)) << ias << " kt: " << knots;
        for (const double knots : none) EXPECT_FALSE(tickAt(knots)) << ias << " kt: " << knots;
    }
}

TEST_F(ClassicPanelTest, The767RadioAltimetersPointerDimsWithTheRest) {
    cockpit.display.brightness = 0.5;
    const Frame frame = draw([&] { crt767RA(scene, {}); });
    EXPECT_TRUE(frame.polygons().in(Colour{0.5, 0.5, 0}));
    EXPECT_FALSE(frame.all().in(Colour{1, 1, 0}));
}

// The classic panels' amber stays bright, as it does on every display but the primary one.
TEST_F(ClassicPanelTest, TheMinimumsBlinkInAnAmberThatDoesNotDim) {
    cockpit.display.brightness = 0.5;
    cockpit.display.minimums = 200;
    cockpit.flight.radioAlt = 150;
    cockpit.flight.ias = 140;
    const auto minimums = [&] { return horizon737().text("RADIO"); };
    if (!clock.inFirstHalfSecond()) clock.advance(0.5);
    EXPECT_TRUE(minimums().in(Hue::Black));
    clock.advance(0.5);
    EXPECT_TRUE(minimums().in(Colour{1, 0.8, 0.2}));
}

TEST_F(ClassicPanelTest, TheHeadUpSpeedCounterTakesTheTenthsCutOff) {
    // At .97 the tenths read 9, so the digit two knots up stands ready above the window.
    cockpit.flight.ias = 120.97;
    const Frame frame = draw([&] { crtHUD(scene, {}); });
    EXPECT_TRUE(frame.text("2").at({-178.4, 7.2}));
    EXPECT_FALSE(frame.text("9").at({-178.4, 1.4 * 1.5 * (0.35 * (-39.49 + 284) - 100)}));
}

}  // namespace
}  // namespace zar
