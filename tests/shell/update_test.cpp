#include <gmock/gmock.h>

#include "tests/support/signed_sample.h"
#include "tests/support/test_cockpit.h"
#include "zar/shell/program.h"

namespace zar {
namespace {

using signed_sample::kContent;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Operation = MemoryFileSystem::Operation;

struct Update : testing::Test, TestCockpit {
    Update() { updateKey = signed_sample::kKey; }

    void deliver(std::string_view bytes) {
        files.put("zar.update", bytes);
        files.put("zar.update.sig", signed_sample::fromHex(signed_sample::kLongSignature));
    }

    std::vector<StartedProgram>& started = platform.record.started;
};

TEST_F(Update, ASignedOneTakesOverWhileFramesGoOn) {
    run(1);
    deliver(kContent);
    run(16);
    EXPECT_TRUE(running());
    run(2);
    EXPECT_FALSE(running());
    EXPECT_THAT(started, ElementsAre(StartedProgram{"zar_u"}));
    EXPECT_EQ(files.contents("zar_u"), kContent);

    close();
    start();
    EXPECT_TRUE(running());
    EXPECT_FALSE(files.has("zar_u"));
}

TEST_F(Update, ACutOneIsLeftAloneUntilItChanges) {
    deliver(kContent.substr(0, 4));
    run(16);
    EXPECT_THAT(logText(), HasSubstr("no valid signature"));

    int reads = 0;
    files.fails = [&](Operation operation, std::string_view path) {
        reads += operation == Operation::Read && path == "zar.update";
        return false;
    };
    skip(16);
    EXPECT_EQ(reads, 0);
    EXPECT_THAT(started, IsEmpty());

    deliver(kContent);
    skip(16);
    skip(4);
    EXPECT_FALSE(running());
}

TEST_F(Update, IsNotRunWithoutAKeyOrWhenChangedAfterTheCheck) {
    updateKey.clear();
    deliver(kContent);
    run(16);
    EXPECT_THAT(logText(), HasSubstr("no update key"));
    close();

    updateKey = signed_sample::kKey;
    files.remove("zar.update");
    run(1);
    deliver(kContent);
    skip(15);
    ASSERT_TRUE(files.has("zar_u"));
    files.put("zar_u", "something else");
    skip(4);
    EXPECT_TRUE(running());
    EXPECT_THAT(started, IsEmpty());
}

TEST_F(Update, TheProgramGoesOnWhenTheCopyDoesNotStart) {
    platform.programsStart = false;
    deliver(kContent);
    start();
    EXPECT_TRUE(running());
    EXPECT_THAT(started, ElementsAre(StartedProgram{"zar_u"}));
}

TEST(UpdateCopy, AlwaysLeavesAProgramAndStartsIt) {
    for (const Operation failed : {Operation::List, Operation::Copy, Operation::Rename}) {
        TestCockpit rig({.programName = "zar_u"});
        rig.files.put("zar", "old");
        rig.files.put("zar_u", "new");
        rig.files.fails = [=](Operation operation, auto) { return operation == failed; };
        runProgram(rig.host());

        EXPECT_EQ(rig.files.contents("zar"), failed == Operation::List ? "new" : "old");
        EXPECT_THAT(rig.platform.record.stopped, ElementsAre(StoppedProgram{"zar"}));
        EXPECT_THAT(rig.platform.record.started, ElementsAre(StartedProgram{"zar"}));
    }
}

}  // namespace
}  // namespace zar
