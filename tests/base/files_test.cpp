#include <gmock/gmock.h>

#include "tests/support/memory_file_system.h"
#include "zar/base/file_tools.h"

namespace zar {
namespace {

using testing::HasSubstr;
using Operation = MemoryFileSystem::Operation;

struct Files : testing::Test, TestDisk {};

TEST_F(Files, LogDatesItsLinesAndObeysItsSetting) {
    clock.set(kSecondsPerDay + 61);
    log.WriteLog("kept");
    logEnabled = false;
    log.WriteLog("dropped");
    EXPECT_EQ(logText(), "2024-03-06 00:01:01 kept\r\n");
}

TEST_F(Files, HeldLinesOutliveTheErasedLogUnlessItWasSwitchedOff) {
    clock.set(61);
    files.put("zar.log", "the last run\r\n");
    log.hold();
    log.WriteLog("found at the start");
    log.erase();
    log.WriteLog("first of the fresh log");
    log.release();
    EXPECT_EQ(logText(),
              "2024-03-05 00:01:01 found at the start\r\n"
              "2024-03-05 00:01:01 first of the fresh log\r\n");

    log.erase();
    log.hold();
    log.WriteLog("dropped with the log");
    logEnabled = false;
    log.release();
    EXPECT_EQ(logText(), "");
}

TEST_F(Files, ALastingLineOutlivesTheFreshStartInItsPlaceAndWithItsTime) {
    // Lost at first on a full disk, then written again once the old log is gone.
    files.fails = [](Operation operation, auto) { return operation == Operation::Append; };
    clock.set(1);
    log.WriteLasting("refused at the start");
    files.fails = nullptr;
    clock.set(2);
    log.WriteLog("gone with the old log");
    log.hold();
    clock.set(3);
    log.WriteLog("found before the fresh start");
    clock.set(4);
    log.beginAfresh({"heading"});
    EXPECT_EQ(logText(),
              "2024-03-05 00:00:04 heading\r\n"
              "2024-03-05 00:00:01 refused at the start\r\n"
              "2024-03-05 00:00:03 found before the fresh start\r\n");
}

TEST_F(Files, AFailedReplacementLeavesTheOldFileWhole) {
    files.put("zar.ini", "old");
    for (const Operation failed : {Operation::Write, Operation::Rename}) {
        files.fails = [=](Operation operation, std::string_view) { return operation == failed; };
        EXPECT_FALSE(files.replace("zar.ini", "newer"));
        EXPECT_EQ(files.contents("zar.ini"), "old");
        EXPECT_FALSE(files.has("zar.ini.new"));
    }
    files.fails = nullptr;
    EXPECT_TRUE(files.replace("zar.ini", "newer"));

    files.attributes("zar.ini").readOnly = true;
    EXPECT_FALSE(files.replace("zar.ini", "newest"));
    EXPECT_EQ(files.contents("zar.ini"), "newer");
}

TEST_F(Files, CopyKeepsTheDestinationWhenTheSourceIsEmpty) {
    files.put("a", "");
    files.put("b", "kept");
    EXPECT_FALSE(SafeFileCopy(files, log, "a", "b"));
    EXPECT_EQ(files.contents("b"), "kept");
    EXPECT_THAT(logText(), HasSubstr("a to b (Copy Error) file1 doesn't exist"));

    EXPECT_TRUE(SafeFileCopy(files, log, "b", "a"));
    EXPECT_EQ(files.contents("a"), "kept");
}

TEST_F(Files, OnlyASlowLookAtTheLengthOfAFileThatIsThereIsLogged) {
    files.put("near", "x");
    // Every look at a file takes 150 ms: the first finds it, the second reads its length.
    files.fails = [&](Operation operation, std::string_view) {
        if (operation == Operation::Info) clock.advance(0.15);
        return false;
    };
    EXPECT_FALSE(FileExists(files, log, "far\\away"));
    EXPECT_EQ(logText(), "");
    EXPECT_TRUE(FileExists(files, log, "near"));
    EXPECT_THAT(logText(), HasSubstr(" time to access file 150\r\n"));
}

TEST_F(Files, AnOperatorsFileIsTestedAsAnyOtherBeforeItIsRead) {
    files.put("jxset.txt", "x");
    files.fails = [&](Operation operation, std::string_view) {
        if (operation == Operation::Info) clock.advance(0.15);
        return false;
    };
    EXPECT_EQ(readOrReport(files, log, "zar.set"), std::nullopt);
    EXPECT_EQ(logText(), "");
    EXPECT_EQ(readOrReport(files, log, "jxset.txt"), "x");
    EXPECT_THAT(logText(), HasSubstr(" time to access file 150\r\n"));
}

TEST_F(Files, ACopyKeepsTheSourcesChangeTimeAndReplacesWholeOrNotAtAll) {
    files.put("sysvar.txt", "old");
    files.put("shared\\sysvar.txt", "newer");
    files.attributes("shared\\sysvar.txt").modified = 1'000'000;
    files.fails = [](Operation operation, auto) { return operation == Operation::Copy; };
    EXPECT_FALSE(SafeFileCopy(files, log, "shared\\sysvar.txt", "sysvar.txt"));
    EXPECT_EQ(files.contents("sysvar.txt"), "old");
    EXPECT_FALSE(files.has("sysvar.txt.new"));
    EXPECT_THAT(logText(), HasSubstr("shared\\sysvar.txt to sysvar.txt (Copy Error)\r\n"));

    files.fails = nullptr;
    EXPECT_TRUE(SafeFileCopy(files, log, "shared\\sysvar.txt", "sysvar.txt"));
    EXPECT_EQ(files.contents("sysvar.txt"), "newer");
    EXPECT_EQ(files.attributes("sysvar.txt").modified, 1'000'000);
}

TEST_F(Files, ACopyOntoItselfUnderAnotherNameIsReported) {
    files.put("type.txt", "kept");
    EXPECT_TRUE(SafeFileCopy(files, log, "type.txt", "type.txt"));
    EXPECT_EQ(logText(), "");
    EXPECT_TRUE(SafeFileCopy(files, log, "type.txt", "TYPE.TXT"));
    EXPECT_THAT(logText(), HasSubstr(" type.txt to TYPE.TXT (Copy Error)\r\n"));
    EXPECT_EQ(files.contents("type.txt"), "kept");
}

TEST_F(Files, VersionIsPublished) {
    int programVersion = 0;
    ArincVersion(files, 233, programVersion);
    EXPECT_EQ(programVersion, 233);
    EXPECT_EQ(files.contents("pfdversion.txt"), "zar233\r\n");
}

}  // namespace
}  // namespace zar
