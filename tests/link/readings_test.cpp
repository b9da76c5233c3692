// The stand-in and the library convert with separate code, so each checks the other here.

#include <gmock/gmock.h>

#include "tests/support/test_link.h"

namespace zar {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;

struct Readings : testing::Test, TestLink {
    Readings() { link.fsInitialize(); }
};

/// Within a thousandth, which covers the steps of the interface's words.
auto about(double value) { return DoubleNear(value, std::max(std::fabs(value) / 1000, 0.02)); }

TEST_F(Readings, FlightValuesKeepTheirSignsAllOverTheEarth) {
    for (const double north : {1, -1}) {
        for (const double east : {1, -1}) {
            standin::FlightState state = standin::cruise();
            state.position = {33.9 * north, 151.2 * east};
            state.heading = 200;
            state.eastVariation = 12 * east;
            state.pitch = 4 * north;
            state.bank = 25 * east;
            state.verticalSpeed = 1500 * north;
            state.acceleration = 2 * east;
            sim.load(state);

            EXPECT_THAT(fetched(&SimLink::fsAccel), testing::Optional(about(2 * east)));
            EXPECT_THAT(link.fsProgSetEx()->groundSpeed, about(state.groundSpeed));
            EXPECT_THAT(
                link.fsReadData(),
                FieldsAre(reading::PollStatus::Done, DoubleNear(33.9 * north, 1e-4),
                          DoubleNear(151.2 * east, 1e-4), about(35000), about(200 - 12 * east),
                          about(4 * north), about(25 * east), about(265), about(state.tas),
                          about(1500 * north), about(33600), about(state.mach),
                          about(state.engines[0].lever), about(-12 * east)));
        }
    }
}

TEST_F(Readings, EachEngineAndTankArrivesInItsOwnPlace) {
    standin::FlightState state = standin::cruise();
    state.engineCount = 4;
    for (int n = 1; standin::Engine & engine : state.engines) {
        engine = {.lever = 10. * n,
                  .n1 = 80. + n,
                  .n2 = 90. + n,
                  .egt = 600. + 10 * n,
                  .fuelFlow = 1000. * n,
                  .oilTemperature = 35. * n,
                  .oilPressure = 55. / n,
                  .oilQuantity = 25. * n,
                  .vibration = 5. / n,
                  .hydraulicPressure = 1000. * n};
        ++n;
    }
    state.fuel = {.left = {1000, 675},
                  .right = {2000, 2700},
                  .centre = {4000, 8100},
                  .leftOuter = {100, 270},
                  .rightOuter = {200, 675}};
    sim.load(state);
    const auto engine = [](int n) {
        return FieldsAre(about(80 + n), about(90 + n), 1000 * n, about(600 + 10 * n));
    };
    const auto tank = [](double pounds, double percent) {
        return FieldsAre(about(pounds), about(percent));
    };
    const auto oil = [](int n) { return FieldsAre(4096 * n, about(16384. / n)); };

    EXPECT_THAT(fetched(&SimLink::fsEngines34), ElementsAre(engine(3), engine(4)));
    EXPECT_THAT(fetched(&SimLink::fsEngines),
                FieldsAre(ElementsAre(engine(1), engine(2)), tank(675, 10), tank(2700, 20),
                          about(state.weather.totalTemperature)));
    EXPECT_THAT(link.fsFuelEx(), FieldsAre(tank(270, 40), tank(675, 50), tank(8100, 30)));
    EXPECT_THAT(link.fsFuelExEx(), FieldsAre(about(270), 0, about(675), 0, about(8100), 0));
    EXPECT_THAT(link.fsFuelTanks(), FieldsAre(6.75, 1000, 2000, 4000));
    EXPECT_THAT(fetched(&SimLink::fsThrottles), ElementsAre(about(20), about(30), about(40)));
    EXPECT_THAT(link.fsOils(), ElementsAre(oil(1), oil(2), oil(3), oil(4)));
    EXPECT_THAT(link.fsOilsExtra(), FieldsAre(ElementsAre(16384, 8192, 5461, 4096),
                                              ElementsAre(4096, 8192, 12288, 16384)));
    EXPECT_THAT(link.fsHydraulics().pressure, ElementsAre(3674, 7348, 11022, 14696));
    EXPECT_EQ(link.fsCheck().engineCount, 4);
}

TEST_F(Readings, TheApproachHasItsRadiosControlsAndAutopilot) {
    standin::FlightState state = standin::approach();
    state.radios.nav1.needle = -1;
    state.radios.nav1.glideslopeNeedle = 1;
    state.radios.nav2.needle = 1;
    state.radios.adf2.kilohertz = 1234.5;
    state.controls.aileron = -1;
    sim.load(state);

    const auto navs = fetched(&SimLink::fsNavs).value();
    EXPECT_THAT(navs.nav1, FieldsAre(129, 0x1030, 1, 90, 0x302E3330 /* 03.0 */, about(270)));
    EXPECT_THAT(navs.nav1Needles, FieldsAre(119 << 8 | 0x81, 1));
    EXPECT_THAT(navs.nav2, FieldsAre(128, 0x1420, 1, 70, 0x302E3831 /* 18.0 */,
                                     about(state.radios.nav2.radial)));
    EXPECT_THAT(link.fsLoc2().value(), FieldsAre(127, 0));
    EXPECT_EQ(navs.adfFrequency, 0x3455);
    EXPECT_THAT(navs.baroInHg, about(29.92));
    EXPECT_EQ(identText(link.fsNavIDs().nav1), "IZAR");
    EXPECT_THAT(fetched(&SimLink::fsComXpdrEx), FieldsAre(0x1810, 0x2000, 0, 0x12345));
    EXPECT_THAT(link.fsILS().value(), FieldsAre(about(47), about(8.044), about(1400),
                                                about(92 + 360), DoubleNear(3, 0.01)));

    EXPECT_THAT(fetched(&SimLink::fsControls),
                FieldsAre(12287, 4800, 0, -16383, 0, 3277, 16383, 0, 1, 0, 3, 0));
    EXPECT_THAT(fetched(&SimLink::fsControlsIn),
                FieldsAre(12287, 4800, 0, -16383, 0, 3277, 16383, 0, 0, 0, 0, 0));
    EXPECT_THAT(fetched(&SimLink::fsAutoPilotRead),
                FieldsAre(1, 4 + 8 + 16 + 128, about(90), about(5000), 0, 2, 140, 0));
    EXPECT_THAT(fetched(&SimLink::fsGAStuffEx).value(), FieldsAre(-2, 0));
    EXPECT_THAT(fetched(&SimLink::fsWind), FieldsAre(11287, 10));
    EXPECT_THAT(link.fsCopilotAlt()->altitude, about(state.altitude));
    EXPECT_TRUE(link.fsSlipAoA().switches & 65536);
    EXPECT_EQ(link.fsReadTime(), 12);
}

TEST_F(Readings, TheWordsOfTheOtherProgramsComeFromTheirOffsets) {
    for (std::uint16_t offset = 0; offset < 0xFFFE; offset += 2) sim.area.set(offset, offset);

    EXPECT_THAT(fetched(&SimLink::fsMCPModes), FieldsAre(0x04E4, 0x04E6, 0x04E0, 0x04E8, 0x04E2));
    EXPECT_THAT(link.fsThrust(), FieldsAre(0x04EC, 0x04EE));
    EXPECT_THAT(*link.fsPanelRead(),
                FieldsAre(0x04F0, 0x04F2, 0x04F4, 0x04F6, 0x04F8, 0x04FA, 0x04FE));
    EXPECT_THAT(*link.fsAPModesRead(), FieldsAre(0x0500, 0x0502));
    EXPECT_THAT(link.fsCheck(), FieldsAre(0x0510, 0x0AEC));
    EXPECT_THAT(link.fsCDUData(), FieldsAre(0x0514, 0x0512));
    EXPECT_THAT(link.fsCDUExtras(), FieldsAre(0x0516, 0x052C));
    EXPECT_THAT(link.fsCDUModes(),
                FieldsAre(ElementsAre(0x0520, 0x0522, 0x0524, 0x0526, 0x0528), 0x052A));
    EXPECT_THAT(*link.qvVersions(), FieldsAre(0x5400, 0x5402));
    EXPECT_THAT(*link.qvKeyIn(), FieldsAre(0x542A, 0x542E));
    EXPECT_THAT(*link.fsStandAlone(), FieldsAre(0x5550, 0x5552, 0x5554));
    EXPECT_THAT(fetched(&SimLink::qvSystemsData), FieldsAre(0x5570, 0x5572));
    EXPECT_THAT(fetched(&SimLink::qvTempQNH), FieldsAre(0x5536, 0x5538));
    EXPECT_THAT(fetched(&SimLink::fsOverrides), FieldsAre(0x5800, 0x581A, 0x581C));
    EXPECT_THAT(*fetched(&SimLink::getSimulator), FieldsAre(0x3306, 0x6FFE));
    EXPECT_EQ(link.qvFailFlags()->at(2), 0x55DA55D8);
    EXPECT_EQ(link.fsPanelReadEx(), 0x5528);
    EXPECT_EQ(link.getTCASHeader(), 0xF004);
    EXPECT_EQ(fetched(&SimLink::qvCDUValues), 0x5508);
    EXPECT_EQ(fetched(&SimLink::qvInstData), 0x5582);
    EXPECT_EQ(fetched(&SimLink::fsInterOthers), 0x32FC);

    link.getTCAS(1);
    link.fsExtendXP();
    link.fsReadData();
    EXPECT_EQ(link.getTCAS(0)->headingWord, 0xF0A8 + 16);
    EXPECT_EQ(fetched(&SimLink::xpAI)->back().altitude, 0x708A7088);
}

}  // namespace
}  // namespace zar
