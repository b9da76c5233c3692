#include "tests/support/stage.h"
#include "zar/primary/attitude_sphere.h"
#include "zar/standby/cluster.h"
#include "zar/standby/flaps_gauge.h"
#include "zar/standby/standby_dials.h"
#include "zar/standby/standby_memory.h"
#include "zar/standby/trim_gauges.h"

namespace zar {
namespace {

struct StandbyTest : testing::Test, Stage {
    Frame cluster() {
        return draw([&] { crtStandby(scene, memory, sphere); });
    }

    StandbyMemory memory;
    SphereMemory sphere;
};

TEST_F(StandbyTest, ALowerSettingLowersTheAltimeter) {
    cockpit.flight.altitude = 1000;
    cockpit.nav.baroInHg = 29.92;
    EXPECT_NEAR(standbyAltitude(cockpit, 29.62), 699.2, 0.05);
    EXPECT_EQ(standbyAltitude(cockpit, 0), 1000);
}

TEST_F(StandbyTest, TheNeedlesFollowTheirScales) {
    EXPECT_NEAR(turnAngle(1234, 1000), 84.24, 1e-9);
    EXPECT_EQ(standbySpeedAngle(25, 25), 0);
    EXPECT_EQ(standbySpeedAngle(60, 60), 15);
    EXPECT_NEAR(standbySpeedAngle(120.4, 20), 77.18, 0.01);

    AircraftType& type = cockpit.aircraft;
    type.flapTable = {{{}, {0}, {5}, {15}, {30}}};
    type.flapCount = 4;
    EXPECT_EQ(flapNeedleAngle(type, -1), 0);
    EXPECT_EQ(flapNeedleAngle(type, 10), 135);
    EXPECT_EQ(flapNeedleAngle(type, 40), 270);
    type.flapCount = 1;
    EXPECT_EQ(flapNeedleAngle(type, 10), 0);
}

TEST_F(StandbyTest, ABearingNeedleTurnsTheShortWayAndSettles) {
    EXPECT_EQ(followBearing(359.5, 20, 1), 0.5);
    EXPECT_EQ(followBearing(97, 100, 0), 100);
    EXPECT_EQ(followBearing(90, 100, 20), 100);
    // A slow frame may carry it past, into the snap: at 140 ms the step ends 2 degrees beyond,
    // and the next one snaps. One that would end further beyond snaps at once.
    EXPECT_EQ(followBearing(90, 95, 7), 97);
    EXPECT_EQ(followBearing(97, 95, 7), 95);
    EXPECT_EQ(followBearing(95, 100, 10), 100);
}

TEST_F(StandbyTest, TheCombinedInstrumentsScaleMovesLeftAsTheSpeedRises) {
    cockpit.flight.ias = 137;
    cockpit.flight.altitude = 500;
    const Frame frame = draw([&] { crtStbySpdAlt(scene, {}, 0); });
    const double shift = -1.5 * 17;
    EXPECT_TRUE(frame.text("100").at({-39 + shift, -55}));
    EXPECT_TRUE(frame.text("160").at({49 + shift, -55}));
    EXPECT_TRUE(frame.line({4.5, -65}, {4.5, -60}));

    // Below 1000 ft the block covers the thousands place too: (17, -6) to (35, 8) of the counter.
    const auto inCase = [](Point counter) {
        return Point{0, 35} + (counter - Point{38, 33}) * 0.65;
    };
    EXPECT_TRUE(frame.filled(inCase({17, -6}), inCase({35, 8})).in(Hue::Green));
}

TEST_F(StandbyTest, TheClusterMovesWithItsHorizonAndIsVeiledWithoutPower) {
    const auto veils = [&] { return cluster().polygons().in(Colour{0, 0, 0, 0.3}).count(); };
    cockpit.settings.analogHorizon = false;
    cockpit.layout.standbyOf(elStandbyHorizon) = {10, -20};
    cockpit.layout.standbyOf(elStandbySpeed).standbyZoom = 0;
    cockpit.display.baroSetting = 29.92;
    EXPECT_TRUE(cluster().text("1013").at({10 - 44, -20 - 210 + 20}));
    EXPECT_EQ(cockpit.layout.element(elStandbySpeed).instrY, -430);
    EXPECT_EQ(cockpit.layout.standbyOf(elStandbySpeed).standbyZoom, 1);

    const int lit = veils();
    cockpit.systems.cockpitPowerBits = power_off::kStandby;
    EXPECT_GT(veils(), lit);
}

// The deviation bars are clipped to the instrument's own square, which grows with its zoom.
TEST_F(StandbyTest, TheGyroHorizonsBarsKeepToTheInstrumentAtAnyZoom) {
    cockpit.nav.nav1Flags = nav_flag::kIls;
    for (const double zoom : {1.0, 1.7}) {
        const Mount mount{.centre = {}, .scale = zoom};
        const Frame frame = draw([&] { crtStbyHorizon(scene, sphere, mount, true); });
        const Marks bars = frame.polygons().in(Hue::Yellow);
        ASSERT_TRUE(bars) << zoom;
        const Rect clip = bars.first().ink.clip;
        EXPECT_NEAR(clip.left, -100 * zoom, 0.01) << zoom;
        EXPECT_NEAR(clip.top(), 100 * zoom, 0.01) << zoom;
    }
}

TEST_F(StandbyTest, TheHorizonEndsUnclippedInWhiteLitOrDark) {
    // Its ring stands outside its own clip, so it is drawn whole after the clip ends.
    cockpit.input.selectedElement = elStandbyHorizon;
    const Marks ring =
        draw([&] { crtStbyHorizon(scene, sphere, {}, true); }).lines().in(Hue::Green);
    EXPECT_GT(ring.count(), 0);
    EXPECT_EQ(ring.visible().count(), ring.count());

    for (const bool analog : {true, false}) {
        for (const int powerBits : {0, power_off::kStandby}) {
            cockpit.systems.cockpitPowerBits = powerBits;
            const Frame frame = draw([&] {
                paint.glAmber();
                paint.ScissorSet({-10, -10, 20, 20});
                crtStbyHorizon(scene, sphere, {}, analog);
                paint.glLine({300, 300}, {310, 300});
            });
            EXPECT_TRUE(frame.line({300, 300}, {310, 300}).in(Hue::White).visible())
                << analog << " " << powerBits;
        }
    }
}

TEST_F(StandbyTest, AZoomOfATenthIsKeptAsTheArrangementHoldsIt) {
    // 180 steps of 0.005 down from 1 leave a hair below a tenth, which single precision rounds off.
    double tenth = 1;
    for (int step = 0; step < 180; ++step) tenth -= 0.005;
    cockpit.layout.standbyOf(elStandbyAltimeter).standbyZoom = tenth;
    cockpit.layout.standbyOf(elStandbySpeed).standbyZoom = 0.095;
    cluster();
    EXPECT_EQ(cockpit.layout.standbyOf(elStandbyAltimeter).standbyZoom, tenth);
    EXPECT_EQ(cockpit.layout.standbyOf(elStandbySpeed).standbyZoom, 1);

    // The flaps gauge keeps it the same way.
    cockpit.layout.standbyOf(elStandbyFlapsGauge).standbyZoom = tenth;
    draw([&] {
        const auto placed = mountedGauge(scene, elStandbyFlapsGauge, {}, GaugePlacement::Adjusted);
    });
    EXPECT_EQ(cockpit.layout.standbyOf(elStandbyFlapsGauge).standbyZoom, tenth);
}

TEST_F(StandbyTest, AZoomTooSmallToSeeIsMendedWhereItsDialIsDrawn) {
    // The altimeter's first zoom acts before the mend, so for one frame it stays small.
    cockpit.display.baroSetting = 29.92;
    StandbyPlacement& altimeter = cockpit.layout.standbyOf(elStandbyAltimeter);
    altimeter.standbyZoom = 0.05;
    EXPECT_NEAR(cluster().text("1013").at({-38.3, -40.85}).first().textSize(), 0.8, 0.01);
    EXPECT_EQ(altimeter.standbyZoom, 1);
    EXPECT_TRUE(cluster().text("1013").at({-44, -190}).ofSize(16));

    // The integrated instrument stands in its place, and the zoom is kept as it is.
    cockpit.settings.isis = true;
    altimeter.standbyZoom = 0.05;
    cluster();
    EXPECT_EQ(altimeter.standbyZoom, 0.05);
}

TEST_F(StandbyTest, TheRmiKeepsItsOwnSelectorsAndShowsDistanceOnlyForAVor) {
    cockpit.settings.standbySpdAltRMI = true;
    cockpit.nav.dme1Dist = cockpit.nav.dme2Dist = 0x342E3231;
    cockpit.display.efis.vorAdfSel1 = NeedleSource::Vor;
    cockpit.display.efis.vorAdfSel2 = NeedleSource::Adf;
    EXPECT_EQ(cluster().text("12.4").count(), 1);
    cockpit.display.efis.vorAdfSel2 = NeedleSource::Vor;
    EXPECT_EQ(cluster().text("12.4").count(), 1);
    cockpit.settings.standbyRMICapt = true;
    EXPECT_EQ(cluster().text("12.4").count(), 2);

    // A short distance comes behind a NUL for each missing character; either window takes two.
    cockpit.nav.dme1Dist = cockpit.nav.dme2Dist = '5' | '.' << 8;
    EXPECT_EQ(cluster().text("5.").count(), 2);
}

TEST_F(StandbyTest, LeadingEdgeLightsArePublishedOnceAndSpareTheOtherBits) {
    const auto lightsAfter = [&](double seconds) {
        clock.advance(seconds);
        for (int frame = 0; frame < 3; ++frame) {
            link.fsReadData();
            cluster();
        }
        return sim.area.get<std::uint8_t>(0x5646);
    };
    cockpit.link.systemsPresent = 1;
    sim.area.set<std::uint8_t>(0x5646, 0x81);
    sim.area.set<std::uint16_t>(0x30E8, 16383);
    sim.area.set<std::uint16_t>(0x30EA, 16383);
    lightsAfter(0);
    EXPECT_EQ(lightsAfter(0.5), 0x91);
    EXPECT_EQ(lightsAfter(0.5), 0xA1);
    sim.area.set<std::uint8_t>(0x5646, 0);
    EXPECT_EQ(lightsAfter(1), 0);

    // Unread bits are not guessed: a change met by a silent simulator waits for its answer.
    sim.area.set<std::uint8_t>(0x5646, 0x81);
    sim.area.set<std::uint16_t>(0x30EA, 0);
    link.fsReadData();
    sim.behaviour = standin::Behaviour::Stalled;
    cluster();
    sim.behaviour = standin::Behaviour::Normal;
    EXPECT_EQ(lightsAfter(0.5), 0x91);
}

// Drawn by the control panel, where the cluster may not be drawn at all, the flaps dial still
// takes its veil and its hub's shade from this frame's power and background.
TEST_F(StandbyTest, TheFlapsDialOffTheClusterFollowsPowerAndBackground) {
    const auto panelGauge = [&] {
        cockpit.handover.flapIndicationShown = true;
        return draw([&] {
            crtFlapsGauge(scene, memory.gauges, {}, GaugePlacement::Direct, GaugeSwitch::ForcedOn);
        });
    };
    const auto hub = [](const Frame& frame, const Colour& shade) {
        return frame.polygons().in(shade).where("hub", [](const Mark& mark) {
            const Rect box = mark.box();
            return std::abs(box.width - 44) < 1 && std::abs(box.height - 44) < 1;
        });
    };
    const Colour veil{0, 0, 0, 0.3};
    EXPECT_FALSE(panelGauge().polygons().in(veil));
    cockpit.systems.cockpitPowerBits = power_off::kStandby;
    EXPECT_TRUE(panelGauge().polygons().in(veil));
    cockpit.systems.cockpitPowerBits = 0;
    EXPECT_FALSE(panelGauge().polygons().in(veil));

    EXPECT_TRUE(hub(panelGauge(), Colour{0, 0, 0}));
    cockpit.layout.backgroundTint = 0.5;
    EXPECT_TRUE(hub(panelGauge(), Colour{0.01, 0.01, 0.5}));
}

TEST_F(StandbyTest, TransitStaysLitUntilMoreThanNineTenthsOfASecondHavePassed) {
    LeadingEdgeLights lights;
    sim.area.set<std::uint16_t>(0x30E8, 16383);
    lights.readLEFlaps(link);  // the words come with the next cycle
    link.fsReadData();
    lights.readLEFlaps(link);
    lights.timeTransit(43200.1);
    lights.timeTransit(43201.0);
    EXPECT_TRUE(lights.inTransit());
    lights.timeTransit(43201.001);
    EXPECT_FALSE(lights.inTransit());
}

TEST_F(StandbyTest, TheTrimPointerFollowsAScaleWithACentre) {
    cockpit.settings.trimGauge = true;
    cockpit.aircraft.trimScaleMin = 0;
    cockpit.aircraft.trimScaleMax = 17;
    const Frame frame =
        draw([&] { crtTrimGauge(scene, memory.gauges, {}, GaugePlacement::Direct); });
    EXPECT_TRUE(frame.polygons().at({-22, 8 + 80 - 160 * 5 / 17.0}));
}

TEST_F(StandbyTest, TheTrimColumnIsLabelledToItsEndButNotWithoutLimit) {
    cockpit.settings.trimGauge = true;
    const auto column = [&](double scaleMax) {
        cockpit.aircraft.trimScaleMin = 0;
        cockpit.aircraft.trimScaleMax = scaleMax;
        return draw([&] { crtTrimGauge(scene, memory.gauges, {}, GaugePlacement::Direct); });
    };
    EXPECT_TRUE(column(2000).text("2000").centredOn({16, -80}));
    // Four captions beside the labels.
    EXPECT_LE(column(1e5).texts().strings().size(), 1004u);
}

TEST_F(StandbyTest, TheTrimPointerIsGreenInsideTheBandAsDrawn) {
    cockpit.settings.trimGauge = true;
    const auto pointerGreen = [&](double trimMin, double trimMax) {
        cockpit.aircraft.trimMin = trimMin;
        cockpit.aircraft.trimMax = trimMax;
        const Frame frame =
            draw([&] { crtTrimGauge(scene, memory.gauges, {}, GaugePlacement::Direct); });
        return frame.lines().at({-10, 1}).in(Colour{0, 1, 0}).count() > 0;
    };
    // Zero trim stands at the middle of the default scale; limits given either way round.
    EXPECT_TRUE(pointerGreen(-10, 10));
    EXPECT_TRUE(pointerGreen(10, -10));
    EXPECT_FALSE(pointerGreen(5, 10));
}

TEST_F(StandbyTest, TheStabiliserBandIsLinearOnceTheScaleStartsBelowZero) {
    AircraftType& type = cockpit.aircraft;
    type.trimScaleMin = -1;
    type.trimScaleMax = 17;
    type.trimMin = 2;
    type.trimMax = 8;
    const Frame frame = draw([&] { crtStabTrim(scene); });
    // From 2 to 8 on an even scale of 18 units, 160 high, moved to (54, 30) at 0.57.
    const auto at = [](double x, double y) { return Point{54 + 0.57 * x, 30 + 0.57 * y}; };
    EXPECT_TRUE(frame.filled(at(-9, 80 - 160 * 3 / 18.0), at(3, 0)).in(Colour{0, 0.7, 0}));
}

TEST_F(StandbyTest, TheAttitudeResetSwingsBothWaysAndEnds) {
    const auto rollAfter = [&](double seconds) {
        double roll = 0;
        for (int frame = 0; frame < 50 * seconds; ++frame) {
            clock.advance(0.02);
            roll = memory.isis.reset.update(cockpit, clock.now()).roll;
        }
        return roll;
    };
    cockpit.flight.bank = 25;
    cockpit.display.isisAttReset = true;
    EXPECT_NEAR(rollAfter(2), 10, 0.1);
    EXPECT_NEAR(rollAfter(3), -10, 0.1);
    EXPECT_EQ(rollAfter(3), 25);

    // The frame that ends the swing already shows the live attitude.
    cockpit.display.isisAttReset = true;
    rollAfter(6.5);
    double roll = 0;
    while (cockpit.display.isisAttReset) roll = rollAfter(0.02);
    EXPECT_EQ(roll, 25);
}

TEST_F(StandbyTest, ThePlainRmiPointsAnAdfNeedleAtTheFirstAdf) {
    cockpit.settings.standbySpdAltRMI = true;
    cockpit.nav.adfNeedle = 0;
    cockpit.nav.ilsVar = 90;
    cockpit.display.efis.vorAdfSel1 = NeedleSource::Adf;
    cockpit.display.efis.vorAdfSel2 = NeedleSource::Adf;
    const Frame frame = draw([&] { crtStbyIntegrated(scene, {}); });
    const Point centre{0, -410};
    EXPECT_TRUE(frame.polygons().at(centre + Point{0, 76}));
    EXPECT_TRUE(frame.lines().at(centre + Point{0, 78}));
    EXPECT_FALSE(frame.lines().at(centre + Point{78, 0}));
}

TEST_F(StandbyTest, ThePlainClusterGoesDarkWithoutPower) {
    const auto plain = [&] { return draw([&] { crtStbyIntegrated(scene, {}); }); };
    cockpit.settings.standbySpdAltRMI = true;
    EXPECT_TRUE(plain().text("IN HG"));
    cockpit.systems.cockpitPowerBits = power_off::kAll;
    EXPECT_EQ(plain().all().count(), 0);
}

}  // namespace
}  // namespace zar
