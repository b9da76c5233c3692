#include "tests/config/config_fixture.h"
#include "zar/base/bytes.h"
#include "zar/config/element_positions.h"
#include "zar/config/state_record.h"
#include "zar/config/throttle_table.h"

namespace zar {
namespace {

struct ArrangementFiles : ConfigTest {
    LayoutState& layout = cockpit.layout;
    DisplayState& display = cockpit.display;

    void restart() {
        forgetEverything();
        restoreStateRecord(context);
        readElementPositions(context);
    }
};

TEST_F(ArrangementFiles, StateRecordKeepsItsFieldsAtTheirOffsets) {
    restart();
    display.displayMode = 4;
    display.efis.ndRange = 20;
    display.altReadoutToggle = true;
    display.savedBrightness = 0.75;
    display.lowerEicasPage = 3;
    layout.view(1).modePanY = 12.5;
    layout.view(0).modeWinLeft = 1500;
    layout.view(10).modeDepth = -8;
    layout.panes[0].paneOffsetXWin = -7;
    layout.panes[3].panePosY = 70000;
    layout.standbyOf(elStandbyAltimeter) = {5, 6, 1.5};
    layout.bezelPart(13).frameSize = 9;
    ASSERT_TRUE(saveStateRecord(context));

    const std::string bytes = files.contents("zar.set");
    EXPECT_EQ(bytes.size(), 1254u);
    const std::pair<std::size_t, int> words[] = {
        {0, 4},    {578, 1500}, {710, 2}, {738, -7}, {818, 20},
        {822, -1}, {862, 5},    {882, 6}, {1064, 9}, {1132, 3},
    };
    for (const auto& [offset, value] : words) {
        EXPECT_EQ(fieldAt<std::int16_t>(bytes, offset), value) << offset;
    }
    EXPECT_EQ(fieldAt<double>(bytes, 366), 12.5);
    EXPECT_EQ(fieldAt<std::int32_t>(bytes, 782), 70000);
    EXPECT_EQ(fieldAt<float>(bytes, 1108), -8);
    EXPECT_EQ(fieldAt<double>(bytes, 1124), 0.75);
    EXPECT_EQ(fieldAt<float>(bytes, 1238), 1.5);

    LayoutState expected = layout;
    expected.setRecordInitialised = 1;
    restart();
    EXPECT_EQ(layout, expected);
    EXPECT_EQ(display.displayMode, 4);
    EXPECT_EQ(display.efis.ndRange, 20);
    EXPECT_EQ(display.lowerEicasPage, 3);
}

TEST_F(ArrangementFiles, StateRecordRestoresTcasAndRangeByItsRules) {
    restart();
    display.efis.ndRange = 20;
    saveStateRecord(context);
    restart();
    EXPECT_EQ(display.efis.tcasMode, TcasMode::Standby);
    saveStateRecord(context);

    forgetEverything();
    display.captainSide = false;
    restoreStateRecord(context);
    EXPECT_EQ(display.efis.tcasMode, TcasMode::TaRa);
    EXPECT_EQ(display.efis.ndRange, 80);

    // Only a marker of 0 is set; any other goes back as it came.
    std::string bytes = files.contents("zar.set");
    EXPECT_EQ(fieldAt<std::int16_t>(bytes, 1122), 1);
    storeField(bytes, 1122, std::int16_t{-1});
    files.put("zar.set", bytes);
    restart();
    EXPECT_EQ(display.efis.tcasMode, TcasMode::TaRa);
    saveStateRecord(context);
    EXPECT_EQ(fieldAt<std::int16_t>(files.contents("zar.set"), 1122), -1);
}

TEST_F(ArrangementFiles, ADamagedStateRecordIsRepaired) {
    for (const std::string& bytes : {std::string(7, '\0'), std::string(1254, '\xFF')}) {
        files.put("zar.set", bytes);
        restart();
        EXPECT_EQ(display.displayMode, 1);
        EXPECT_EQ(layout.windowState, WindowState::Maximised);
        EXPECT_EQ(layout.view(10).modeZoom2, -200);
        EXPECT_EQ(layout.view(1).modeTransX, 0);
        EXPECT_EQ(layout.standby[4].standbyZoom, 1);
    }
}

TEST_F(ArrangementFiles, BinaryFilesKeepForeignBytesAndSurviveAFailedSave) {
    files.put("zar.set", std::string(1300, 'x'));
    ASSERT_TRUE(saveStateRecord(context));
    const std::string saved = files.contents("zar.set");
    EXPECT_EQ(saved.substr(826, 32) + saved.substr(1254), std::string(32 + 46, 'x'));

    display.displayMode = 7;
    for (const auto failing : {Operation::Read, Operation::Write, Operation::Rename}) {
        failEvery(failing);
        EXPECT_FALSE(saveStateRecord(context));
        EXPECT_EQ(files.contents("zar.set"), saved);
    }
}

TEST_F(ArrangementFiles, AShortThrottleFileFillsTheStartOfTheTable) {
    std::string bytes;
    appendField(bytes, 21.5F);
    files.put("test.thr", bytes + "xx");
    readThrottleTable(context);
    ASSERT_TRUE(saveThrottleTable(context));
    EXPECT_EQ(files.contents("test.thr"), bytes + std::string(400, '\0'));
}

TEST_F(ArrangementFiles, ElementsAreSavedWhenArrangedAndComeBack) {
    files.put("jxset.txt", "previous");
    layout.element(elND767).PosX = 0.4;
    layout.element(elStandbyHorizon).Plus[1].y = -0.25;
    layout.element(elCaptainZAR) = {.PosX = 12.5, .PosY = -3, .Zoom = 0.85, .Hide = true};
    ASSERT_TRUE(saveElementPositions(context));

    EXPECT_EQ(files.contents("jxset.backup.txt"), "previous");
    EXPECT_EQ(files.contents("jxset.txt"), textOf({"/element positions",
                                                   "",
                                                   "/Standby Horizon",
                                                   "ID= 31 ",
                                                   "PosX= 0",
                                                   "PosY= 0",
                                                   "Zoom=1.000",
                                                   "Hide=Off",
                                                   "Active=Off",
                                                   "PlusY1=-.25 ",
                                                   "",
                                                   "/Expanded F6 Positions",
                                                   "",
                                                   "/Captain ZAR",
                                                   "ID= 61 ",
                                                   "PosX= 12.5",
                                                   "PosY=-3",
                                                   "Zoom=0.850",
                                                   "Hide=On",
                                                   "Active=Off"}));

    const ElementPlacement captain = layout.element(elCaptainZAR);
    restart();
    EXPECT_EQ(layout.element(elCaptainZAR), captain);
    EXPECT_EQ(layout.element(elStandbyHorizon).Plus[1].y, -0.25);
}

TEST_F(ArrangementFiles, ElementLinesAreReadLeniently) {
    files.put("jxset.txt",
              " id = 20\nPOSX=1,5\nZoom=1,5\nHide=\nPlusZ9=4\n/PlusX1=4\nID=111\nPosY=9");
    readElementPositions(context);
    LayoutState expected;
    expected.element(elChronometer) = {.PosX = 1, .Zoom = 1.5, .Hide = true};
    EXPECT_EQ(layout, expected);
}

TEST_F(ArrangementFiles, AnElementNumberEndsAtItsFirstBlank) {
    files.put("jxset.txt", "ID=2 0\nPosX=1 5\nPosY=&h10\nPlusX1=- 2\nZoom=0, 5");
    readElementPositions(context);
    const ElementPlacement& element = layout.element(2);
    EXPECT_EQ(element.PosX, 1);
    EXPECT_EQ(element.PosY, 0);
    EXPECT_EQ(element.Plus[1].x, 0);
    EXPECT_EQ(element.Zoom, 0);
    EXPECT_EQ(layout.element(20), ElementPlacement{});
}

TEST_F(ArrangementFiles, AFailedSaveKeepsTheElementFile) {
    files.put("jxset.txt", "previous");
    for (const auto failing : {Operation::Write, Operation::Rename}) {
        failEvery(failing);
        EXPECT_FALSE(saveElementPositions(context));
        EXPECT_EQ(files.contents("jxset.txt"), "previous");
        EXPECT_FALSE(files.has("jxset.new"));
    }
}

}  // namespace
}  // namespace zar
