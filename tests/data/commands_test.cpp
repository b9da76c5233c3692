#include <gmock/gmock.h>

#include "tests/data/data_fixture.h"

namespace zar {
namespace {

using testing::ElementsAre;

constexpr int kPanelWord = 0x04F4;
constexpr int kPowerWord = 0x0510;
constexpr int kKeyWord = 0x542A;

using Commands = DataFixture;

TEST_F(Commands, OnlyANewExitCommandEndsTheProgram) {
    const std::pair<int, int> exits[] = {{kKeyWord, 999}, {0x542E, 12345}, {0x5552, 98}};
    for (const auto& [offset, code] : exits) setWord(offset, code);
    run(2);
    EXPECT_FALSE(cockpit.requests.exit);

    for (const auto& [offset, code] : exits) {
        send(offset, 0);
        send(offset, code);
        EXPECT_TRUE(std::exchange(cockpit.requests.exit, false)) << code;
    }
}

TEST_F(Commands, ARemoteKeyIsPressedOnceAndMarkedAsRemote) {
    run(1);
    send(kKeyWord, 0x200 + 'S');
    send(kKeyWord, 0x400 + 'Q');
    EXPECT_THAT(cockpit.requests.keys,
                ElementsAre(InjectedKey{Key::S, Modifiers::Ctrl, true, true},
                            InjectedKey{Key::Q, Modifiers::Alt, true, true}));
}

TEST_F(Commands, APanelCommandActsOnceAndIsClearedForTheNext) {
    run(1);
    setWord(kPanelWord, 451);
    run(0.2);
    EXPECT_EQ(word(kPanelWord), 451);  // The other copies must see it too.
    run(0.3);
    EXPECT_EQ(word(kPanelWord), 0);
    send(kPanelWord, 451);
    EXPECT_EQ(cockpit.display.lowerSynopticPage, 2);

    send(kPanelWord, 72);
    EXPECT_TRUE(cockpit.display.efis.wxrOn && cockpit.display.efisSaved2.wxrOn);
    EXPECT_TRUE(cockpit.requests.loadWeatherPicture);
}

TEST_F(Commands, PageKeysAreToldFromRadarTiltAndDifferOnA747) {
    run(1);
    send(kPanelWord, 1303);
    send(kPanelWord, 21308);
    EXPECT_EQ(cockpit.display.enginePageIndex, 2);
    EXPECT_EQ(cockpit.map.wxrRemoteTilt, 1);

    send(0x0AEC, 4);
    send(kPanelWord, 303);
    send(kPanelWord, 309);
    EXPECT_EQ(cockpit.display.enginePageIndex, 8);
    EXPECT_THAT(cockpit.requests.keys, ElementsAre(InjectedKey{Key::Digit9, Modifiers::Shift}));
}

TEST_F(Commands, EfisWordsCountOnlyWhenTheyChange) {
    const DisplayState& display = cockpit.display;
    setWord(0x04F6, efis_switch::kRouteData);
    setWord(0x04FA, 25);
    setWord(0x5532, -48);
    run(1);
    EXPECT_TRUE(display.routeDataShown && cockpit.requests.loadPlan);
    EXPECT_EQ(display.efisSaved.efisSwitchBits, efis_switch::kRouteData);
    EXPECT_EQ(display.minimums, 250);
    EXPECT_EQ(display.foMinimums2, 480);
    EXPECT_FALSE(display.baroMinimumsSelected());

    cockpit.display.minimums = 300;  // By key.
    send(0x04F6, 0);
    EXPECT_EQ(display.minimums, 300);
    send(0x04FA, -120);
    EXPECT_EQ(display.minimums2, 1200);
    EXPECT_TRUE(display.baroMinimumsSelected());
}

TEST_F(Commands, TheRouteDataFollowTheEfisPanelWheneverItsWordChanges) {
    DisplayState& display = cockpit.display;
    run(1);
    display.routeDataShown = display.routeDataByKey = true;  // By key.
    cockpit.requests.loadPlan = false;
    send(0x04F6, 1);
    EXPECT_FALSE(display.routeDataShown);
    EXPECT_FALSE(display.routeDataByKey);
    EXPECT_TRUE(cockpit.requests.loadPlan);

    cockpit.requests.loadPlan = false;
    send(0x04F6, 3);
    EXPECT_FALSE(cockpit.requests.loadPlan);  // The route stays as it was built.
}

TEST_F(Commands, ACduRouteChangeReloadsThePlanAndLeavesThePlanViewOutsidePlan) {
    EfisState& efis = cockpit.display.efis;
    setWord(0x052A, 1);  // The CDU program runs.
    run(1);
    const struct {
        NdFormat format;
        const char* mode;
        int step;
    } cases[] = {{NdFormat::Expanded, "", 0},
                 {NdFormat::Vor, "MA", 0},
                 {NdFormat::Expanded, "PC", 3},
                 // The centred format reloads too, so that the route drawn is the CDU's.
                 {NdFormat::Centred, "", 3}};
    int word = 100;
    for (const auto& [format, mode, step] : cases) {
        efis.ndFormat = format;
        efis.ndModeName = mode;
        cockpit.map.routeListState = 3;
        cockpit.requests.loadPlan = false;
        send(0x0526, ++word);
        EXPECT_EQ(cockpit.map.routeListState, step) << mode;
        EXPECT_TRUE(cockpit.requests.loadPlan) << mode;
    }
}

TEST_F(Commands, CduSpeedEntriesLeaveTheTypesSpeedsAloneUntilReset) {
    run(1);
    cockpit.autopilot.v1Speed = 130;
    run(1);
    send(0x5508, 0x200 + 141);
    EXPECT_EQ(cockpit.autopilot.cduSpeedEntries[2], 141);
    EXPECT_EQ(cockpit.autopilot.speedSelMessage, "VR 141");
    EXPECT_EQ(cockpit.autopilot.v1Speed, 130);

    send(0x5508, 0xFF00);
    send(0x5508, 0x3CC3);
    EXPECT_EQ(cockpit.autopilot.cduSpeedEntries[2], 0);
    EXPECT_EQ(cockpit.autopilot.v1Speed, 0);
}

TEST_F(Commands, ADarkStartLastsUntilAKeyIsPressed) {
    cockpit.settings.startElecOff = true;
    run(1);
    EXPECT_EQ(word(kPowerWord), 1);
    EXPECT_FALSE(primaryPowered(cockpit));

    cockpit.input.menuState = kKeyPressed;
    cockpit.display.brightnessExt.requested = false;
    run(1);
    EXPECT_EQ(word(kPowerWord), 0);
    EXPECT_TRUE(primaryPowered(cockpit));
    EXPECT_TRUE(cockpit.display.brightnessExt.requested);
}

TEST_F(Commands, TheAvionicsSwitchBringsTheDisplaysUpOneByOne) {
    const auto powered = [&] {
        return primaryPowered(cockpit) + ndPowered(cockpit) + upperEicasPowered(cockpit);
    };
    cockpit.settings.startElecAvionics = true;
    send(0x3103, 0);
    EXPECT_EQ(powered(), 0);

    send(0x3103, 1);
    for (int displays = 0; displays <= 3; ++displays, run(1)) EXPECT_EQ(powered(), displays);
}

}  // namespace
}  // namespace zar
