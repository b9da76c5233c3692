#include <gmock/gmock.h>

#include <limits>

#include "tests/data/data_fixture.h"
#include "zar/base/text.h"
#include "zar/data/system_messages.h"

namespace zar {
namespace {

using testing::ElementsAre;
using testing::Field;

class SystemVariable : public DataFixture {
protected:
    /// The first read only has the page polled.
    double settled(std::string_view name) {
        sysVars.GetSysVar(name);
        run(1);
        return sysVars.GetSysVar(name);
    }
};

TEST_F(SystemVariable, EverySizeIsWrittenAndReadThroughTheLink) {
    files.put("sysvar.txt",
              "5600 1 Byte\r\n5602\t2  Word .1\n57FE 4 Straddling\n5608 8 Real\n0010 2 PageZero\n"
              "FFFF 1 Last\n");
    run(1);

    const struct {
        std::string_view name;
        double written, read;
    } cases[] = {{"BYTE", 200, 200}, {"word", -250, -25},  {"Straddling", -70000, -70000},
                 {"Real", 2.5, 2.5}, {"PageZero", 77, 77}, {"Last", 9, 9}};
    for (const auto& [name, written, read] : cases) {
        sysVars.SetSysVar(name, written);
        EXPECT_DOUBLE_EQ(settled(name), read) << name;
    }
    EXPECT_EQ(sim.area.get<std::int16_t>(0x5602), -250);
}

TEST_F(SystemVariable, ABitIsWrittenOnlyOnceItsNeighboursAreKnown) {
    files.put("sysvar.txt", "5600 .1 One\n5600 .7 Seven\n");
    setWord(0x5600, 0x81);
    run(1);
    sysVars.SetSysVar("One", 1);
    run(1);
    EXPECT_EQ(word(0x5600), 0x81);
    EXPECT_EQ(settled("Seven"), 1);

    sysVars.SetSysVar("One", -1);
    sysVars.SetSysVar("Seven", 0);
    run(1);
    EXPECT_EQ(word(0x5600), 0x03);
}

TEST_F(SystemVariable, MalformedLinesAreSkippedAndAMissIsLoggedOnce) {
    files.put(
        "sysvar.txt",
        "//5600 2 A\n;5600 2 A\n5600 3 A\n56G0 2 A\n15600 2 A\nFFFF 2 A\n5600 .8 A\n5600 2\n\n"
        "5600 2 B /a remark\n5602 2 b\n");
    setWord(0x5600, 5);
    run(1);
    EXPECT_EQ(settled("B"), 5);

    log.erase();
    EXPECT_EQ(settled("A"), 0);
    EXPECT_EQ(settled("a"), 0);
    EXPECT_THAT(splitLines(files.contents("zar.log")),
                ElementsAre(testing::EndsWith("looking for sysvar, not found in sysvar.txt: A")));
}

TEST_F(SystemVariable, ARealThatIsNoNumberReadsZero) {
    files.put("sysvar.txt", "5608 8 Real\n5610 8 Huge 1e300\n");
    sim.area.set(0x5608, std::numeric_limits<double>::quiet_NaN());
    sim.area.set(0x5610, 1e300);
    run(1);
    EXPECT_EQ(settled("Real"), 0);
    EXPECT_EQ(settled("Huge"), 0);
}

TEST_F(SystemVariable, AWriteToAnUnknownNameGoesNowhereAndIsNotReported) {
    files.put("sysvar.txt", "5600 2 Known\n");
    setWord(0x5600, 7);
    run(1);
    log.erase();

    sysVars.SetSysVar("EngStrtHndl", 1);
    run(1);
    EXPECT_EQ(word(0x5600), 7);
    EXPECT_EQ(files.contents("zar.log"), "");

    // Reading the name still reports it, once.
    EXPECT_EQ(settled("EngStrtHndl"), 0);
    EXPECT_THAT(splitLines(files.contents("zar.log")),
                ElementsAre(testing::EndsWith("not found in sysvar.txt: EngStrtHndl")));
}

TEST_F(SystemVariable, TheNetworkFolderReplacesTheTablesButItsLossDoesNot) {
    files.put("sysvar.txt", "5600 2 Value\n");
    files.put("net\\sysvar.txt", "5602 2 Value\n");
    files.put("net\\messages.bin", "2 first\r\n\r\n1 third\r\n");
    cockpit.alerts.alertListShown = true;
    setWord(0x5600, 1);
    setWord(0x5602, 2);
    setWord(0x54A0, 0b110);
    setWord(0x5572, 1);
    run(1);
    EXPECT_EQ(settled("Value"), 1);

    sim.area.setText(0x5B00, "net\\  ");
    setWord(0x052A, 1);  // The CDU program starts.
    run(2);
    EXPECT_EQ(cockpit.link.netDir, "net\\");
    EXPECT_EQ(sysVars.GetSysVar("Value"), 2);
    const auto onlyTheThird = ElementsAre(Field(&MessageEntry::text, "THIRD"));
    ASSERT_THAT(cockpit.alerts.messageList, onlyTheThird);
    const Stamp raisedAt = cockpit.alerts.messageList[0].raisedAt;

    setWord(0x5572, 0x0101);  // A stall warning is no new version.
    run(2);
    files.fails = [](auto, std::string_view path) { return path.starts_with("net"); };
    setWord(0x5572, 2);
    run(45);
    EXPECT_EQ(sysVars.GetSysVar("Value"), 2);
    ASSERT_THAT(cockpit.alerts.messageList, onlyTheThird);
    EXPECT_EQ(cockpit.alerts.messageList[0].raisedAt, raisedAt);

    files.fails = nullptr;
    files.put("net\\messages.bin", "\r3 second");
    run(45);
    EXPECT_THAT(cockpit.alerts.messageList, ElementsAre(Field(&MessageEntry::text, "SECOND")));
}

TEST_F(SystemVariable, ACopiedMessageListIsLoadedOneSecondAfterTheCopy) {
    files.put("net\\messages.bin", "2 new\r");
    cockpit.alerts.alertListShown = true;
    sim.area.setText(0x5B00, "net\\");
    setWord(0x052A, 1);
    run(2);
    ASSERT_EQ(cockpit.link.netDir, "net\\");

    setWord(0x5572, 1);
    for (int n = 0; n < kFramesPerSecond && !files.has("messages.txt"); ++n) frame();
    ASSERT_TRUE(files.has("messages.txt"));
    run(0.95);
    EXPECT_TRUE(cockpit.alerts.sysMessages.empty());
    frame();
    EXPECT_THAT(cockpit.alerts.sysMessages, ElementsAre("2 NEW"));
}

TEST_F(SystemVariable, SystemMessagesAreShownInTheCapitalsOfTheCodePage) {
    // d\xE9givrage, \x9Cil, \xFF: the code page's small letters with marks.
    files.put("messages.txt", "2 d\xE9givrage \x9Cil \xFF 1-2\r");
    cockpit.alerts.alertListShown = true;
    setWord(0x54A0, 1);
    run(1);
    EXPECT_THAT(cockpit.alerts.messageList,
                ElementsAre(Field(&MessageEntry::text, "D\xC9GIVRAGE \x8CIL \x9F 1-2")));
}

TEST_F(SystemVariable, AMessageListThatCannotBeReadRaisesNoneOfTheLastOnesTexts) {
    files.put("messages.txt", "2 old\r\n");
    cockpit.alerts.alertListShown = true;
    setWord(0x54A0, 1);
    run(1);
    ASSERT_THAT(cockpit.alerts.messageList, ElementsAre(Field(&MessageEntry::text, "OLD")));

    files.fails = [](auto operation, std::string_view path) {
        return operation == MemoryFileSystem::Operation::Read && path == "messages.txt";
    };
    ResetSysMessages({cockpit, link, sysVars, navData, clock, files, log});
    run(1);
    EXPECT_TRUE(cockpit.alerts.sysMessages.empty());
    EXPECT_TRUE(cockpit.alerts.messageList.empty());
}

}  // namespace
}  // namespace zar
