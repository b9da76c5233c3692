#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "tests/support/scratch_folder.h"
#include "tests/support/signed_sample.h"
#include "tests/support/test_cockpit.h"
#include "zar/base/text.h"
#include "zar/platform/disk.h"
#include "zar/platform/file_names.h"
#include "zar/platform/signature.h"
#include "zar/shell/program.h"
#include "zar/shell/self_update.h"

namespace zar {
namespace {

using signed_sample::kContent;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using Operation = MemoryFileSystem::Operation;

/// A log line's date and time, and the blank after them.
constexpr std::size_t kDateLength = 20;

/// What may take the signed file's place at any moment.
constexpr std::string_view kIntruder = "#!/bin/sh\necho intruder\n";

const std::string kSignature = signed_sample::fromHex(signed_sample::kLongSignature);
/// How the program hands the update copy the digest of what it checked.
const std::string kCheckedArgument = "/checked=" + sha256Text(kContent).value();
/// The update copy, as the program starts it where no "zar" stands beside it.
const StartedProgram kCopyStarted{
    "zar_u", {kCheckedArgument, "/previous=none"}, StartStyle::Normal, std::string(kContent)};
/// The program that the update copy has put in its place, started from the bytes that it wrote.
const StartedProgram kInstalledStarted{"zar", {}, StartStyle::Normal, std::string(kContent)};
/// The old program, started again from the bytes that the update copy read of it.
const StartedProgram kOldStarted{"zar", {}, StartStyle::Normal, "old"};
/// How the program hands the update copy the digest of its own file.
const std::string kPreviousArgument = "/previous=" + sha256Text("old").value();

struct Update : testing::Test, TestCockpit {
    Update() { updateKey = signed_sample::kKey; }

    void deliver(std::string_view bytes) {
        files.put("zar.update", bytes);
        files.put("zar.update.sig", kSignature);
    }

    std::vector<StartedProgram>& started = platform.record.started;
};

TEST_F(Update, ASignedOneTakesOverWhileFramesGoOn) {
    files.put("zar", "old");
    run(1);
    deliver(kContent);
    run(16);
    EXPECT_TRUE(running());
    run(2);
    EXPECT_FALSE(running());
    // The copy is told what it installs and what it is to start again should that fail.
    EXPECT_THAT(started, ElementsAre(StartedProgram{"zar_u",
                                                    {kCheckedArgument, kPreviousArgument},
                                                    StartStyle::Normal,
                                                    std::string(kContent)}));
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
    EXPECT_THAT(logText(), HasSubstr("update not applied: zar_u changed after its check"));
}

TEST_F(Update, IsCheckedOnlyOnceMoreThanFifteenSecondsHavePassed) {
    start();
    deliver(kContent);
    skip(15);
    EXPECT_FALSE(files.has("zar_u"));
    skip(0.001);
    EXPECT_TRUE(files.has("zar_u"));
}

TEST_F(Update, WaitsForTheWindowToBeHandedOver) {
    start();
    deliver(kContent);
    skip(15.001);
    ASSERT_TRUE(files.has("zar_u"));
    press(Key::S, Modifiers::CtrlShift);
    run(3.5);
    EXPECT_TRUE(running());
    EXPECT_EQ(sim.area.get<std::int16_t>(0x5552), 10);
    run(4);
    EXPECT_FALSE(running());
    EXPECT_EQ(sim.area.get<std::int16_t>(0x5552), 0);
    EXPECT_THAT(started, ElementsAre(kCopyStarted));
}

TEST_F(Update, WhatStartsIsWhatWasChecked) {
    deliver(kContent);
    platform.onStart = [&] { files.put("zar_u", kIntruder); };
    start();
    EXPECT_FALSE(running());
    EXPECT_THAT(started, ElementsAre(kCopyStarted));
}

TEST_F(Update, TheProgramGoesOnWhenTheCopyDoesNotStart) {
    platform.programsStart = false;
    deliver(kContent);
    start();
    EXPECT_TRUE(running());
    EXPECT_THAT(started, ElementsAre(kCopyStarted));
}

TEST_F(Update, EveryRefusalKeepsOneLineThatNamesTheFile) {
    enum class Staged {
        Empty,
        Folder,
        Unreadable,
        TooLarge,
        Cut,
        CutAndTakenAway,
        ChangedAfterItsCheck
    };
    const std::pair<Staged, std::string_view> kCases[] = {
        {Staged::Empty, "update not applied: zar.update is empty"},
        {Staged::Folder, "update not applied: zar.update is not a file"},
        {Staged::Unreadable, "update not applied: zar.update cannot be read ("},
        {Staged::TooLarge, "update not applied: zar.update is larger than 64 MiB"},
        {Staged::Cut, "update not applied: zar.update has no valid signature"},
        {Staged::CutAndTakenAway, "update not applied: zar.update has no valid signature"},
        {Staged::ChangedAfterItsCheck, "update not applied: zar_u changed after its check"},
    };
    for (const auto& [staged, line] : kCases) {
        SCOPED_TRACE(line);
        TestCockpit rig;
        rig.updateKey = signed_sample::kKey;
        if (staged == Staged::Empty) {
            rig.files.put("zar.update", "");
            rig.files.put("zar.update.sig", "");
        }
        if (staged == Staged::Folder) rig.files.put("zar.update/zar.exe", kContent);
        if (staged == Staged::Unreadable || staged == Staged::TooLarge) {
            const std::size_t size = staged == Staged::TooLarge ? (64 << 20) + 1 : 1;
            rig.files.put("zar.update", std::string(size, 'x'));
            rig.files.put("zar.update.sig", kSignature);
        }
        if (staged == Staged::Unreadable) {
            rig.files.fails = [](Operation operation, std::string_view path) {
                return operation == Operation::Read && path == "zar.update";
            };
        }
        if (staged == Staged::Cut || staged == Staged::CutAndTakenAway) {
            rig.files.put("zar.update", kContent.substr(0, 4));
            rig.files.put("zar.update.sig", kSignature);
        }
        if (staged == Staged::ChangedAfterItsCheck) {
            rig.files.put("zar.update", kContent);
            rig.files.put("zar.update.sig", kSignature);
            rig.files.fails = [&](Operation operation, std::string_view path) {
                if (operation == Operation::Read && path == "zar_u") {
                    rig.files.put("zar_u", kIntruder);
                }
                return false;
            };
        }
        // The start's refusal outlives the log's fresh start, and the later checks say no more.
        rig.start();
        rig.files.fails = nullptr;
        EXPECT_EQ(rig.timesLogged(line), 1);
        if (staged == Staged::CutAndTakenAway) rig.files.remove("zar.update");
        rig.skip(31);
        EXPECT_TRUE(rig.running());
        EXPECT_EQ(rig.timesLogged(line), 1);
    }
}

TEST_F(Update, AnUpdateThatChangedAfterItsCheckIsSaidOnce) {
    files.put("zar", "old");
    deliver(kContent);
    files.fails = [&](Operation operation, std::string_view path) {
        if (operation == Operation::Read && path == "zar_u") files.put("zar_u", kIntruder);
        return false;
    };
    start();
    files.fails = nullptr;
    ASSERT_EQ(timesLogged("update not applied: zar_u changed after its check"), 1);
    skip(16);
    EXPECT_TRUE(running());
    // Its one line says why; the copy left by it is no update that failed to take the place.
    EXPECT_EQ(timesLogged("update not"), 1) << logText();
}

TEST_F(Update, AnUpdateThatCannotBeReadForAMomentIsTakenAtALaterCheck) {
    // Held open for a moment by whoever delivered or scanned it: nothing about the file changes.
    deliver(kContent);
    bool held = true;
    files.fails = [&](Operation operation, std::string_view path) {
        return held && operation == Operation::Read && path == "zar.update";
    };
    start();
    EXPECT_TRUE(running());
    EXPECT_EQ(timesLogged("update not applied: zar.update cannot be read ("), 1);
    held = false;
    skip(16);
    skip(4);
    EXPECT_FALSE(running());
    EXPECT_THAT(started, ElementsAre(kCopyStarted));
}

TEST_F(Update, AnUpdateCopyLeftWithoutTakingThePlaceOfTheProgramIsSaidAndDeleted) {
    const std::string_view kLeft =
        "update not installed: zar_u was left beside a zar that is not it, and is deleted";
    // A finished update copy is the program itself, and goes without a word.
    files.put("zar", kContent);
    files.put("zar_u", kContent);
    start();
    EXPECT_FALSE(files.has("zar_u"));
    EXPECT_EQ(timesLogged("update not"), 0);
    close();

    // One that could not say why it did not install, the disk being full.
    files.put("zar", "old");
    files.put("zar_u", kContent);
    start();
    EXPECT_FALSE(files.has("zar_u"));
    skip(31);
    EXPECT_EQ(timesLogged(kLeft), 1);
    close();

    // One made by a check while the program ran, which ended before it was started.
    deliver(kContent);
    run(16);
    ASSERT_TRUE(files.has("zar_u"));
    close();
    start();
    EXPECT_TRUE(running());
    EXPECT_EQ(timesLogged(kLeft), 1);
}

/// The update copy, started from a signed "zar_u" beside the old program.
void stageUpdateCopy(TestCockpit& rig) {
    rig.updateKey = signed_sample::kKey;
    rig.files.put("zar", "old");
    rig.files.put("zar_u", kContent);
    rig.files.put("zar.update.sig", kSignature);
}

TEST(UpdateCopy, AlwaysLeavesAProgramAndStartsIt) {
    for (const Operation failed :
         {Operation::List, Operation::Read, Operation::Write, Operation::Rename}) {
        TestCockpit rig({.programName = "zar_u"});
        stageUpdateCopy(rig);
        rig.files.fails = [=](Operation operation, auto) { return operation == failed; };
        runProgram(rig.host());

        EXPECT_EQ(rig.files.contents("zar"), failed == Operation::List ? kContent : "old");
        // A failure to read, write or rename is logged; a failed listing changes nothing.
        EXPECT_EQ(contains(rig.files.contents("zar_u.log"), "update not installed: "),
                  failed != Operation::List);
        EXPECT_THAT(rig.platform.record.stopped, ElementsAre(StoppedProgram{"zar"}));
        // Where the old program cannot be read, only its name can start it.
        EXPECT_THAT(rig.platform.record.started,
                    ElementsAre(failed == Operation::List   ? kInstalledStarted
                                : failed == Operation::Read ? StartedProgram{"zar"}
                                                            : kOldStarted));
    }
}

TEST(UpdateCopy, PutsInThePlaceOfTheProgramOnlyWhatItChecked) {
    enum class Swap { Never, BeforeItReadsItself, AsItWritesTheProgram };
    // Given the digest, the copy needs no key: a later update may bring a key of its own.
    for (const bool digestGiven : {true, false}) {
        for (const Swap swap :
             {Swap::Never, Swap::BeforeItReadsItself, Swap::AsItWritesTheProgram}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(swap) << " " << digestGiven);
            TestCockpit rig(
                {.programName = "zar_u", .commandLine = digestGiven ? kCheckedArgument : ""});
            stageUpdateCopy(rig);
            if (digestGiven) rig.updateKey = "a key of another build";
            if (swap == Swap::BeforeItReadsItself) rig.files.put("zar_u", kIntruder);
            rig.files.fails = [&](Operation, std::string_view path) {
                if (swap == Swap::AsItWritesTheProgram && path == "zar.new") {
                    rig.files.put("zar_u", kIntruder);
                }
                return false;
            };
            runProgram(rig.host());
            rig.files.fails = nullptr;

            const bool refused = swap == Swap::BeforeItReadsItself;
            EXPECT_EQ(rig.files.contents("zar"), refused ? "old" : kContent);
            const std::string log = rig.files.contents("zar_u.log");
            EXPECT_EQ(log.find("update not installed") != log.npos, refused);
            EXPECT_THAT(log.substr(kDateLength), StartsWith("s1\r\n"));
            EXPECT_LT(log.find(" s1e\r\n"), log.find(" isupdate\r\n"));
            EXPECT_THAT(rig.platform.record.started,
                        ElementsAre(refused ? kOldStarted : kInstalledStarted));
        }
    }
}

TEST(UpdateCopy, PutsThePreviousProgramBackWhenWhatItInstalledIsSwapped) {
    enum class Swap { Never, AsItWritesTheProgram, OnceItIsInstalled };
    const std::string_view kChanged = "update not installed: zar changed after it was installed; ";
    for (const Swap swap : {Swap::Never, Swap::AsItWritesTheProgram, Swap::OnceItIsInstalled}) {
        // One who swaps each time the copy writes or starts leaves it no file to start: where
        // the system can start a copy in memory, the previous program starts from it.
        for (const auto& [everyTime, inMemory] :
             {std::pair{false, true}, std::pair{true, true}, std::pair{true, false}}) {
            if (swap == Swap::Never && everyTime) continue;
            SCOPED_TRACE(testing::Message()
                         << static_cast<int>(swap) << " " << everyTime << " " << inMemory);
            TestCockpit rig({.programName = "zar_u"});
            rig.platform.copiesHeld = inMemory;
            stageUpdateCopy(rig);
            rig.files.put("zar.new", "left by an earlier attempt");
            int swaps = 0;
            bool written = false;
            rig.files.fails = [&](Operation operation, std::string_view path) {
                const bool renaming = operation == Operation::Rename && path == "zar";
                const bool starting = operation == Operation::Read && path == "zar" && written;
                written = written || renaming;
                if ((everyTime || swaps == 0) &&
                    ((swap == Swap::AsItWritesTheProgram && renaming) ||
                     (swap == Swap::OnceItIsInstalled && starting))) {
                    ++swaps;
                    rig.files.put(renaming ? "zar.new" : "zar", kIntruder);
                }
                return false;
            };
            runProgram(rig.host());
            rig.files.fails = nullptr;

            EXPECT_FALSE(rig.files.has("zar.new"));
            const std::string log = rig.files.contents("zar_u.log");
            const auto& started = rig.platform.record.started;
            if (swap == Swap::Never) {
                EXPECT_EQ(rig.files.contents("zar"), kContent);
                EXPECT_THAT(started, ElementsAre(kInstalledStarted));
                EXPECT_THAT(log, Not(HasSubstr("update not")));
            } else if (!everyTime) {
                EXPECT_EQ(rig.files.contents("zar"), "old");
                EXPECT_THAT(started, ElementsAre(kOldStarted));
                EXPECT_THAT(log,
                            HasSubstr(join(kChanged, "the previous program is back and started")));
            } else {
                EXPECT_FALSE(rig.files.has("zar"));
                if (inMemory) {
                    EXPECT_THAT(started, ElementsAre(kOldStarted));
                } else {
                    EXPECT_THAT(started, IsEmpty());
                }
                EXPECT_THAT(log, HasSubstr(join(kChanged,
                                                "the previous program changed each time it was "
                                                "put back, and zar is deleted",
                                                inMemory ? ", and the previous program is "
                                                           "started from memory"
                                                         : "")));
            }
        }
    }
}

TEST(UpdateCopy, StartsAgainOnlyTheProgramThatRanBefore) {
    // What stands at the program's name may be replaced while the copy waits for the program to
    // end, or later, before the program starts again. Where the update is replaced too, the bytes
    // that the copy was started from are the checked update, where the system keeps them.
    enum class Case {
        WhileItWaits,
        WhileItWaitsWithTheCopysOwnBytes,
        WhileItWaitsAndOnceInstalled,
        ByAFolderWhileItWaits,
        BeforeItStartsAgain
    };
    for (const Case staged : {Case::WhileItWaits, Case::WhileItWaitsWithTheCopysOwnBytes,
                              Case::WhileItWaitsAndOnceInstalled, Case::ByAFolderWhileItWaits,
                              Case::BeforeItStartsAgain}) {
        SCOPED_TRACE(static_cast<int>(staged));
        TestCockpit rig({.programName = "zar_u",
                         .commandLine = join(kCheckedArgument, " ", kPreviousArgument)});
        stageUpdateCopy(rig);
        if (staged == Case::WhileItWaitsWithTheCopysOwnBytes) {
            rig.platform.ownBytes = std::string(kContent);
        }
        // The update is refused, but where the installed program is to be swapped or a folder
        // stands in its place.
        if (staged != Case::WhileItWaitsAndOnceInstalled && staged != Case::ByAFolderWhileItWaits) {
            rig.files.put("zar_u", kIntruder);
        }
        int reads = 0;
        int readsOnceInstalled = 0;
        bool installed = false;
        rig.files.fails = [&](Operation operation, std::string_view path) {
            installed = installed || (operation == Operation::Rename && path == "zar");
            if (operation != Operation::Read || path != "zar") return false;
            ++reads;
            readsOnceInstalled += installed;
            const bool waiting = reads == 1 && staged != Case::BeforeItStartsAgain;
            const bool startingAgain = reads == 2 && staged == Case::BeforeItStartsAgain;
            const bool afterInstall =
                readsOnceInstalled == 1 && staged == Case::WhileItWaitsAndOnceInstalled;
            if (staged == Case::ByAFolderWhileItWaits && waiting) {
                rig.files.remove("zar");
                rig.files.put("zar/inside", kIntruder);
            } else if (waiting || startingAgain || afterInstall) {
                rig.files.put("zar", kIntruder);
            }
            return false;
        };
        runProgram(rig.host());
        rig.files.fails = nullptr;

        const std::string log = rig.files.contents("zar_u.log");
        const auto& started = rig.platform.record.started;
        switch (staged) {
            case Case::WhileItWaits:
            case Case::WhileItWaitsWithTheCopysOwnBytes:
                EXPECT_FALSE(rig.files.has("zar"));
                if (staged == Case::WhileItWaits) {
                    EXPECT_THAT(started, IsEmpty());
                } else {
                    EXPECT_THAT(started, ElementsAre(kInstalledStarted));
                }
                EXPECT_THAT(log,
                            HasSubstr(join("update not installed: the previous program was "
                                           "replaced while the update waited, and zar is deleted",
                                           staged == Case::WhileItWaits
                                               ? "\r\n"
                                               : ", and the update is started from memory")));
                break;
            case Case::ByAFolderWhileItWaits:
                EXPECT_THAT(started, ElementsAre(kInstalledStarted));
                EXPECT_THAT(log, HasSubstr("update not installed: zar cannot be replaced: "));
                EXPECT_THAT(log, HasSubstr("update not installed: the previous program zar did not "
                                           "start again (the previous program could not be "
                                           "read), and the update is started from memory"));
                break;
            case Case::WhileItWaitsAndOnceInstalled:
                // With no program to put back, the update goes back in its place.
                EXPECT_EQ(rig.files.contents("zar"), kContent);
                EXPECT_THAT(started, ElementsAre(kInstalledStarted));
                EXPECT_THAT(log, HasSubstr("update not installed: zar changed after it was "
                                           "installed; the previous program was replaced while "
                                           "the update waited, and the update is back and "
                                           "started\r\n"));
                break;
            case Case::BeforeItStartsAgain:
                EXPECT_EQ(rig.files.contents("zar"), "old");
                EXPECT_THAT(started, ElementsAre(kOldStarted));
                EXPECT_THAT(log, HasSubstr("update not installed: zar changed before it started "
                                           "again; the previous program is back and started"));
                break;
        }
    }
}

TEST(UpdateCopy, SaysWhyWhenTheDiskIsFull) {
    // Either what the temporary file could take of the program fills the disk, or nothing was
    // free from the start: then the copy stays for the program it starts again to tell of it.
    for (const bool nothingFree : {false, true}) {
        SCOPED_TRACE(nothingFree);
        TestCockpit rig({.programName = "zar_u"});
        stageUpdateCopy(rig);
        rig.files.fails = [&](Operation operation, std::string_view) {
            return operation == Operation::Write ||
                   (operation == Operation::Append && (nothingFree || rig.files.has("zar.new")));
        };
        runProgram(rig.host());
        rig.files.fails = nullptr;

        EXPECT_FALSE(rig.files.has("zar.new"));
        EXPECT_EQ(rig.files.contents("zar"), "old");
        const std::string log = rig.files.contents("zar_u.log");
        if (nothingFree) {
            EXPECT_EQ(log, "");
        } else {
            EXPECT_THAT(log, HasSubstr("update not installed: zar cannot be replaced: No space "
                                       "left on device"));
        }
        EXPECT_EQ(rig.files.contents("zar_u"), kContent);
        EXPECT_THAT(rig.platform.record.started, ElementsAre(kOldStarted));
    }
}

TEST(UpdateCopy, StartsThePreviousProgramWhenTheCheckedOneDoesNotStart) {
    enum class Case {
        StartsOnlyOnce,
        NeverStarts,
        SwappedAndNotPutBackAgain,
        NothingIsHeld,
        RefusedAndNeverStarts
    };
    for (const Case staged :
         {Case::StartsOnlyOnce, Case::NeverStarts, Case::SwappedAndNotPutBackAgain,
          Case::NothingIsHeld, Case::RefusedAndNeverStarts}) {
        SCOPED_TRACE(static_cast<int>(staged));
        TestCockpit rig({.programName = "zar_u"});
        stageUpdateCopy(rig);
        HeadlessPlatform& platform = rig.platform;
        auto& started = platform.record.started;
        // The checked program does not start; what is started after it does.
        if (staged == Case::StartsOnlyOnce || staged == Case::SwappedAndNotPutBackAgain) {
            platform.onStart = [&] { platform.programsStart = !started.empty(); };
        }
        platform.programsStart = staged == Case::NothingIsHeld;
        // A system that refuses to start programs from memory.
        platform.programsHeld = platform.copiesHeld = staged != Case::NothingIsHeld;
        if (staged == Case::RefusedAndNeverStarts) rig.files.put("zar_u", kIntruder);
        // Swapped as the previous program is put back, and then the disk fills.
        int renames = 0;
        bool full = false;
        if (staged == Case::SwappedAndNotPutBackAgain) {
            rig.files.fails = [&](Operation operation, std::string_view path) {
                renames += operation == Operation::Rename && path == "zar";
                if (renames == 2 && operation == Operation::Read && path == "zar" && !full) {
                    rig.files.put("zar", kIntruder);
                    full = true;
                }
                return full && operation == Operation::Write;
            };
        }
        runProgram(rig.host());
        rig.files.fails = nullptr;

        const std::string log = rig.files.contents("zar_u.log");
        const StartedProgram& old = kOldStarted;
        switch (staged) {
            case Case::StartsOnlyOnce:
            case Case::NeverStarts:
                EXPECT_EQ(rig.files.contents("zar"), "old");
                // One that does not start from its file is tried from memory too.
                if (staged == Case::StartsOnlyOnce) {
                    EXPECT_THAT(started, ElementsAre(kInstalledStarted, old));
                } else {
                    EXPECT_THAT(started, ElementsAre(kInstalledStarted, old, old));
                }
                EXPECT_THAT(log,
                            HasSubstr(join("update not started: zar did not start; the "
                                           "previous program is back ",
                                           staged == Case::StartsOnlyOnce ? "and started"
                                                                          : "but did not start")));
                break;
            case Case::SwappedAndNotPutBackAgain:
                EXPECT_FALSE(rig.files.has("zar"));
                EXPECT_THAT(started, ElementsAre(kInstalledStarted, old));
                EXPECT_THAT(log, HasSubstr("update not started: zar did not start; the previous "
                                           "program could not be put back ("));
                EXPECT_THAT(log, HasSubstr("), and zar is deleted, and the previous program is "
                                           "started from memory"));
                break;
            case Case::NothingIsHeld:
                // Not taken for a swap: the previous program is back for a start by hand, but
                // nothing starts from a file that could change before the start.
                EXPECT_EQ(rig.files.contents("zar"), "old");
                EXPECT_THAT(started, IsEmpty());
                EXPECT_THAT(log, HasSubstr("update not started: zar cannot be held to be started; "
                                           "the previous program is back but cannot be held to "
                                           "be started\r\n"));
                break;
            case Case::RefusedAndNeverStarts:
                EXPECT_EQ(rig.files.contents("zar"), "old");
                EXPECT_THAT(started, ElementsAre(kOldStarted, kOldStarted));
                EXPECT_THAT(log, HasSubstr("update not installed: the previous program zar did "
                                           "not start again"));
                break;
        }
    }
}

TEST(UpdateCopy, WritesNothingThroughWhatWasLeftInThePlaceOfItsTemporaryFile) {
    namespace fs = std::filesystem;
    // A link, or a read-only file that would refuse the bytes.
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "a link" : "a read-only file");
        const ScratchFolder outside;
        const ScratchFolder folder;
        const std::string program = programFileName("zar");
        const fs::path elsewhere = outside.path() / "elsewhere";
        const fs::path temporary = folder.path() / (program + ".new");
        if (link) {
            std::error_code error;
            fs::create_symlink(elsewhere, temporary, error);
            if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
        }

        Disk disk(folder.path().string());
        if (!link) {
            disk.write(temporary.string(), "left");
            fs::permissions(temporary, fs::perms::owner_read);
        }
        disk.write(program, "old");
        disk.write(programFileName("zar_u"), kContent);
        disk.write("zar.update.sig", kSignature);
        HeadlessPlatform platform({.programName = "zar_u"});
        platform.programFiles = &disk;
        SteppedClock clock;
        installUpdateCopy({platform, disk, clock, std::string(signed_sample::kKey)});

        EXPECT_FALSE(fs::exists(elsewhere));
        EXPECT_FALSE(fs::is_symlink(folder.path() / program));
        EXPECT_EQ(disk.read(program), kContent);
        EXPECT_THAT(
            platform.record.started,
            ElementsAre(StartedProgram{program, {}, StartStyle::Normal, std::string(kContent)}));
    }
}

TEST(UpdateCopy, StartsThePreviousProgramFromMemoryWhenItCannotBePutBackAfterASwap) {
    // Swapped once it is installed; then putting the previous program back fails: the disk is
    // full, or what was swapped in is a folder. The previous program is still in memory.
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder);
        TestCockpit rig({.programName = "zar_u"});
        stageUpdateCopy(rig);
        bool swapped = false;
        bool written = false;
        rig.files.fails = [&](Operation operation, std::string_view path) {
            written = written || (operation == Operation::Rename && path == "zar");
            if (written && !swapped && operation == Operation::Read && path == "zar") {
                swapped = true;
                rig.files.remove("zar");
                rig.files.put(folder ? "zar/inside" : "zar", kIntruder);
            }
            return swapped && !folder && operation == Operation::Write;
        };
        runProgram(rig.host());
        rig.files.fails = nullptr;

        ASSERT_TRUE(swapped);
        EXPECT_NE(rig.files.contents("zar"), kIntruder);
        EXPECT_THAT(rig.platform.record.started, ElementsAre(kOldStarted));
    }
}

TEST(UpdateCopy, StartsNothingThatAppearedAtTheProgramsNameWhenTheProgramHadNoFile) {
    // The program runs from memory, its file gone (as after an update that failed). What stands
    // at its name once the update copy has waited was never the program that ran.
    for (const bool readable : {true, false}) {
        SCOPED_TRACE(readable);
        TestCockpit program;
        program.updateKey = signed_sample::kKey;
        program.files.put("zar.update", kContent);
        program.files.put("zar.update.sig", kSignature);
        program.start();
        ASSERT_FALSE(program.running());
        ASSERT_EQ(program.platform.record.started.size(), 1U);
        const std::vector<std::string> arguments = program.platform.record.started[0].arguments;
        std::string line;
        for (const std::string& argument : arguments) line += (line.empty() ? "" : " ") + argument;

        TestCockpit rig({.programName = "zar_u", .commandLine = line});
        stageUpdateCopy(rig);
        rig.files.remove("zar");
        rig.files.put("zar_u", kIntruder);  // the update is refused
        bool planted = false;
        rig.files.fails = [&](Operation operation, std::string_view path) {
            if (operation != Operation::Read || path != "zar") return false;
            if (!planted) rig.files.put("zar", kIntruder);
            planted = true;
            return !readable;
        };
        runProgram(rig.host());
        rig.files.fails = nullptr;

        for (const StartedProgram& started : rig.platform.record.started) {
            EXPECT_NE(started.image, std::optional<std::string>(kIntruder));
            EXPECT_TRUE(started.image.has_value()) << "started by its name: " << started.program;
        }
    }
}

/// The run folder's disk, but a program is read for holding only after `beforeRead` has run.
class SwapBeforeHold final : public FileSystem {
public:
    SwapBeforeHold(FileSystem& disk, std::function<void(std::string_view)> beforeRead)
        : disk_(disk), beforeRead_(std::move(beforeRead)) {}

    std::optional<std::string> readRange(std::string_view path, std::uint64_t offset,
                                         std::size_t count) override {
        beforeRead_(path);
        return disk_.readRange(path, offset, count);
    }
    std::optional<FileInfo> info(std::string_view path) override { return disk_.info(path); }
    std::optional<std::vector<std::string>> list(std::string_view f) override {
        return disk_.list(f);
    }
    bool write(std::string_view p, std::string_view b) override { return disk_.write(p, b); }
    bool create(std::string_view p, std::string_view b) override { return disk_.create(p, b); }
    bool append(std::string_view p, std::string_view b) override { return disk_.append(p, b); }
    bool copy(std::string_view f, std::string_view t) override { return disk_.copy(f, t); }
    bool rename(std::string_view f, std::string_view t) override { return disk_.rename(f, t); }
    bool remove(std::string_view p) override { return disk_.remove(p); }
    bool discard(std::string_view p) override { return disk_.discard(p); }
    bool makeFolder(std::string_view p) override { return disk_.makeFolder(p); }
    bool sameFile(std::string_view a, std::string_view b) override { return disk_.sameFile(a, b); }
    bool markExecutable(std::string_view p) override { return disk_.markExecutable(p); }
    bool present(std::string_view p) override { return disk_.present(p); }
    Replacement replacementOf(std::string_view p, std::string_view t) override {
        return disk_.replacementOf(p, t);
    }

private:
    FileSystem& disk_;
    std::function<void(std::string_view)> beforeRead_;
};

TEST(UpdateCopy, LeavesNoUncheckedProgramWhateverIsSwappedIn) {
    namespace fs = std::filesystem;
    // A read-only file, which no rename replaces; or a link to the checked bytes, which could
    // lead elsewhere by the time it starts.
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link" : "a read-only file");
        const ScratchFolder outside;
        const ScratchFolder folder;
        const std::string program = programFileName("zar");
        Disk disk(folder.path().string());
        disk.write(program, "old");
        disk.write(programFileName("zar_u"), kContent);
        disk.write("zar.update.sig", kSignature);
        const fs::path elsewhere = outside.path() / "zar";
        disk.write(elsewhere.string(), kContent);
        bool swapped = false;
        bool linked = true;
        SwapBeforeHold held(disk, [&](std::string_view path) {
            if (swapped || path != program) return;
            swapped = true;
            disk.remove(program);
            if (link) {
                std::error_code error;
                fs::create_symlink(elsewhere, folder.path() / program, error);
                linked = !error;
                return;
            }
            disk.write(program, kIntruder);
            fs::permissions(folder.path() / program, fs::perms::owner_read | fs::perms::owner_exec);
        });
        HeadlessPlatform platform({.programName = "zar_u"});
        platform.programFiles = &held;
        SteppedClock clock;
        installUpdateCopy({platform, disk, clock, std::string(signed_sample::kKey)});
        if (!linked) GTEST_SKIP() << "no symbolic links here";

        ASSERT_TRUE(swapped);
        EXPECT_EQ(disk.read(program), "old");
        EXPECT_FALSE(fs::is_symlink(folder.path() / program));
        EXPECT_THAT(disk.read("zar_u.log").value_or(""),
                    HasSubstr(join("update not installed: ", program,
                                   " changed after it was installed; the previous program is back "
                                   "and started")));
        EXPECT_THAT(platform.record.started,
                    ElementsAre(StartedProgram{program, {}, StartStyle::Normal, "old"}));
        std::error_code gone;
        fs::permissions(folder.path() / program, fs::perms::owner_all, gone);
    }
}

}  // namespace
}  // namespace zar
