#include <gmock/gmock.h>

#include <limits>

#include "tests/support/attack.h"
#include "tests/support/signed_sample.h"
#include "tests/support/test_cockpit.h"
#include "zar/base/text.h"
#include "zar/shell/program.h"

namespace zar {
namespace {

using testing::AnyOf;
using Operation = MemoryFileSystem::Operation;

constexpr int kOld = 3;
constexpr int kNew = 7;

/// One value from each of the three files that hold the operator's work.
void arrange(Cockpit& cockpit, int number) {
    cockpit.settings.tcasRange = number;
    cockpit.display.displayMode = number;
    cockpit.layout.element(elCaptainND).PosX = number;
}

/// Fails operation number `first` of those that follow its arming, or else, as if the process
/// stopped there, that one and all after it.
struct Fault {
    int first = 0;
    bool stopsThere = false;
    int count = 0;

    void arm(MemoryFileSystem& files) {
        files.fails = [this](Operation, std::string_view) {
            const int number = count++;
            return stopsThere ? number >= first : number == first;
        };
    }
    bool struck() const { return count > first; }
    /// Nothing more happens: the process has stopped.
    bool stopped() const { return stopsThere && struck(); }
};

/// Exits with `fault`. False when the exit has fewer operations.
bool exitWithFault(TestCockpit& rig, int first, bool stopsThere) {
    Fault fault{first, stopsThere};
    fault.arm(rig.files);
    rig.close();
    rig.files.fails = nullptr;
    return fault.struck();
}

TEST(FailingDisk, EveryExitLeavesTheOldOrTheNewArrangement) {
    TestCockpit rig;
    rig.start();
    arrange(rig.cockpit(), kOld);
    rig.close();
    const MemoryFileSystem before = rig.files;

    for (const bool stopsThere : {false, true}) {
        for (int fault = 0, struck = 1; struck != 0; ++fault) {
            SCOPED_TRACE(testing::Message() << "operation " << fault << ", stop " << stopsThere);
            rig.files = before;
            rig.start();
            arrange(rig.cockpit(), kNew);
            struck = exitWithFault(rig, fault, stopsThere);

            rig.start();
            ASSERT_TRUE(rig.running());
            const auto oldOrNew = AnyOf(struck != 0 ? kOld : kNew, kNew);
            EXPECT_THAT(rig.cockpit().settings.tcasRange, oldOrNew);
            EXPECT_THAT(rig.cockpit().display.displayMode, oldOrNew);
            EXPECT_THAT(rig.cockpit().layout.element(elCaptainND).PosX, oldOrNew);
            rig.close();
        }
    }
}

constexpr std::string_view kOldProgram = "old";

void deliverUpdate(MemoryFileSystem& files) {
    files.put("zar.update", signed_sample::kContent);
    files.put("zar.update.sig", signed_sample::fromHex(signed_sample::kLongSignature));
}

/// Runs `program` ("zar" or the update copy "zar_u") in `files` until it ends, under `fault` if
/// one is given. With an arrangement, the program makes it and is then handed an update. True
/// when it has started the other.
bool runUntilHandover(MemoryFileSystem& files, std::string program, Fault* fault = nullptr,
                      int arrangement = 0) {
    TestCockpit rig({.programName = program});
    rig.updateKey = signed_sample::kKey;
    rig.files = files;
    if (program == "zar_u") {
        if (fault) fault->arm(rig.files);
        runProgram(rig.host());
    } else {
        rig.start();
        if (arrangement != 0) {
            arrange(rig.cockpit(), arrangement);
            deliverUpdate(rig.files);
        }
        if (fault) fault->arm(rig.files);
        rig.skip(16);
        rig.skip(4);
        rig.close();
    }
    rig.files.fails = nullptr;
    files = rig.files;
    return !rig.platform.record.started.empty() && !(fault && fault->stopped());
}

/// The start of the program that the update copy has started. The update ends with its look for
/// a further one, after it has deleted the copy.
void startUnderFault(MemoryFileSystem& files, Fault& fault) {
    TestCockpit rig;
    rig.updateKey = signed_sample::kKey;
    rig.files = files;
    fault.arm(rig.files);
    bool updateOver = false;
    rig.files.fails = [&, duringUpdate = std::move(rig.files.fails)](Operation operation,
                                                                     std::string_view path) {
        if (updateOver) return fault.stopped();
        updateOver = path == "zar.update";
        return duringUpdate(operation, path);
    };
    rig.start();
    if (!fault.stopped()) rig.files.fails = nullptr;
    rig.close();
    rig.files.fails = nullptr;
    files = rig.files;
}

/// The update of a program that has made arrangement `kNew` over `kOld`, under `fault`; then the
/// operator starts whatever is there.
void updateWithFault(const MemoryFileSystem& before, Fault& fault) {
    MemoryFileSystem files = before;
    if (runUntilHandover(files, "zar", &fault, kNew) && runUntilHandover(files, "zar_u", &fault)) {
        startUnderFault(files, fault);
    }
    ASSERT_THAT(files.contents("zar"), AnyOf(kOldProgram, signed_sample::kContent));
    if (!fault.struck()) {
        EXPECT_EQ(files.contents("zar"), signed_sample::kContent);
        EXPECT_FALSE(files.has("zar_u"));
    }

    // An update left behind takes over at the start.
    for (int start = 0; start < 3; ++start) {
        TestCockpit rig;
        rig.updateKey = signed_sample::kKey;
        rig.files = files;
        rig.start();
        if (rig.running()) {
            // The program does not save before an update takes over.
            const auto oldOrNew = AnyOf(kOld, kNew);
            EXPECT_THAT(rig.cockpit().settings.tcasRange, oldOrNew);
            EXPECT_THAT(rig.cockpit().display.displayMode, oldOrNew);
            EXPECT_THAT(rig.cockpit().layout.element(elCaptainND).PosX, oldOrNew);
            return;
        }
        ASSERT_FALSE(rig.platform.record.started.empty());
        rig.close();
        files = rig.files;
        runUntilHandover(files, "zar_u");
    }
    ADD_FAILURE() << "the program does not start";
}

TEST(FailingDisk, EveryUpdateLeavesAProgramAndTheOldOrTheNewArrangement) {
    MemoryFileSystem before;
    {
        TestCockpit rig;
        rig.files.put("zar", kOldProgram);
        rig.start();
        arrange(rig.cockpit(), kOld);
        rig.close();
        before = rig.files;
    }
    Fault none{std::numeric_limits<int>::max()};
    updateWithFault(before, none);
    const int operations = none.count;
    ASSERT_GT(operations, 20);

    // Each run is long, so a brief attack strikes a seeded choice of the operations, and one of
    // ZAR_ATTACK=8 or more strikes every one.
    Attack attack;
    const int stride = std::max(1, 8 / attack.rounds(1));
    for (const bool stopsThere : {false, true}) {
        for (int first = attack.below(stride); first < operations;
             first += 1 + attack.below(stride)) {
            SCOPED_TRACE(testing::Message() << "operation " << first << ", stop " << stopsThere);
            Fault fault{first, stopsThere};
            updateWithFault(before, fault);
        }
    }
}

TEST(FailingDisk, AFileThatCannotBeReadAtTheStartOutlivesTheExit) {
    for (const std::string_view name : {"zar.ini", "jxset.txt", "zar.set"}) {
        SCOPED_TRACE(name);
        TestCockpit rig;
        rig.start();
        arrange(rig.cockpit(), kOld);
        rig.close();

        rig.files.fails = [&](Operation operation, std::string_view path) {
            return operation == Operation::Read && path == name;
        };
        rig.start();
        rig.files.fails = nullptr;
        arrange(rig.cockpit(), kNew);
        rig.close();

        rig.start();
        EXPECT_EQ(rig.cockpit().settings.tcasRange, name == "zar.ini" ? kOld : kNew);
        EXPECT_EQ(rig.cockpit().display.displayMode, name == "zar.set" ? kOld : kNew);
        EXPECT_EQ(rig.cockpit().layout.element(elCaptainND).PosX,
                  name == "jxset.txt" ? kOld : kNew);
        rig.close();
    }
}

TEST(FailingDisk, AFullDiskAtTheExitKeepsEveryFileAndNamesEachThatWasNotSaved) {
    TestCockpit rig;
    rig.start();
    arrange(rig.cockpit(), kOld);
    rig.close();
    const MemoryFileSystem before = rig.files;

    rig.start();
    arrange(rig.cockpit(), kNew);
    rig.files.fails = [](Operation operation, std::string_view) {
        return operation == Operation::Write || operation == Operation::Copy;
    };
    rig.close();
    rig.files.fails = nullptr;

    for (const std::string_view name : {"zar.ini", "jxset.txt", "zar.set", "test.thr"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(rig.files.contents(name), before.contents(name));
        EXPECT_EQ(rig.timesLogged(join(name, " not saved: No space left on device")), 1);
    }
}

TEST(FailingDisk, AFileThatIsRefusedAtTheStartIsNamedOnceWithTheReason) {
    enum class Refusal { Unreadable, TooLarge, NotAFile };
    const std::pair<Refusal, std::string_view> kCases[] = {
        {Refusal::Unreadable, "it cannot be read (Input/output error)"},
        {Refusal::TooLarge, "it is larger than 64 MiB"},
        {Refusal::NotAFile, "it is not an ordinary file"},
    };
    for (const auto& [refusal, reason] : kCases) {
        for (const std::string_view name :
             {"zar.ini", "jxset.txt", "zar.set", "test.thr", "zar.nav"}) {
            // Without a navigation file the program refuses to start, and says so in a box.
            if (name == "zar.nav" && refusal == Refusal::NotAFile) continue;
            SCOPED_TRACE(testing::Message() << name << ": " << reason);
            TestCockpit rig;
            rig.start();
            rig.close();
            if (name == "zar.nav") rig.files.put(name, "a navigation file");
            const std::string kept = rig.files.contents(name);

            if (refusal == Refusal::TooLarge) {
                rig.files.attributes(name).size = FileSystem::kLargestFile + 1;
            }
            if (refusal == Refusal::NotAFile) {
                rig.files.remove(name);
                rig.files.put(join(name, "/inside"), "a file in a folder of that name");
            }
            rig.files.fails = [&](Operation operation, std::string_view path) {
                return refusal == Refusal::Unreadable && operation == Operation::Read &&
                       path == name;
            };
            rig.start();
            rig.files.fails = nullptr;
            EXPECT_EQ(rig.timesLogged(join(name, " refused: ", reason)), 1);
            rig.close();
            if (refusal != Refusal::NotAFile) {
                EXPECT_EQ(rig.files.contents(name), kept);
            }
        }
    }
}

TEST(FailingDisk, AReadOnlyFolderStillRuns) {
    TestCockpit rig;
    rig.files.fails = [](Operation operation, std::string_view) {
        return operation > Operation::List;
    };
    rig.hold(standin::cruise());
    rig.run(2);
    EXPECT_TRUE(rig.frame().text("CMD"));
    rig.close();
    EXPECT_FALSE(rig.files.has("zar.set"));
}

}  // namespace
}  // namespace zar
