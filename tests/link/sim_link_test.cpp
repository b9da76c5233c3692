#include <gmock/gmock.h>

#include "tests/support/test_link.h"
#include "zar/link/sim_texts.h"

namespace zar {
namespace {

using standin::Behaviour;
using testing::EndsWith;
using testing::HasSubstr;

struct Link : testing::Test, TestLink {
    Link() { link.fsInitializeEx(50); }

    /// What the queued writes leave at `offset`, which is then cleared.
    int delivered(std::size_t offset) {
        link.fsRequest();
        const int value = sim.area.get<int>(offset);
        sim.area.set(offset, 0);
        return value;
    }
};

TEST_F(Link, AMissingExportFailsAndIsLoggedOnce) {
    SimLink incomplete(
        [](const char* name) {
            return std::string_view(name) == "fsReadData" ? nullptr : simtap::findExport(name);
        },
        clock, log);
    EXPECT_TRUE(incomplete.fsInitialize());
    EXPECT_EQ(incomplete.fsReadData().status, reading::PollStatus::Failed);
    incomplete.fsReadData();
    EXPECT_THAT(logText(), EndsWith("lacks fsReadData\r\n"));
    EXPECT_EQ(std::ranges::count(logText(), '\n'), 1);
}

TEST_F(Link, ReadersWithOddStatusesSucceedOnlyWhileConnected) {
    EXPECT_TRUE(link.getSimulator() && link.qvVersions() && link.fsAccel());
    sim.area.set<std::uint16_t>(0x3308, 1);
    EXPECT_FALSE(fetched(&SimLink::fsAccel));
    link.disconnect();
    EXPECT_FALSE(link.getSimulator() || link.qvVersions() || link.fsNavs() || link.fsRead256(1));
}

TEST_F(Link, OnlyCommand49ToThePanelIsPaced) {
    clock.set(kSecondsPerDay - 0.2);
    const std::tuple<double, int, int, bool> steps[] = {{0, 0x04F2, 49, true},
                                                        {0.5, 0x04F2, 49, false},
                                                        {0, 0x0C4E, 49, true},
                                                        {0, 0x04F2, 48, true},
                                                        {0.7, 0x04F2, 49, true}};
    for (const auto& [pause, offset, value, passes] : steps) {
        clock.advance(pause);
        link.WriteSimInt(offset, value);
        EXPECT_EQ(delivered(static_cast<std::size_t>(offset)), passes ? value : 0) << clock.now();
    }
}

TEST_F(Link, PacedReadsAndWritesGoExactlyAtTheirBoundAfterFramesOfAThirdOfASecond) {
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) clock.advance(1.0 / 30);
    };
    link.WriteSimInt(0x04F2, 49);
    EXPECT_EQ(delivered(0x04F2), 49);
    frames(30);
    link.WriteSimInt(0x04F2, 49);
    EXPECT_EQ(delivered(0x04F2), 49) << "a second later is no longer within the second";

    sim.area.setText(0x3E00, "A:\\");
    SimFolder folder;
    folder.getFSPath(link, log, 0, 50);
    frames(900);
    folder.getFSPath(link, log, 47, 50);
    EXPECT_EQ(folder.fsPath(), "A:\\") << "30 s after the last attempt is not below 30 s";

    AdvisoryText advisory;
    sim.area.setText(0x3380, "Gate 12");
    link.fsReadData();
    advisory.GetAdvText(link, clock);
    sim.area.setText(0x3380, "Gate 12 is ready");
    frames(300);
    advisory.GetAdvText(link, clock);
    EXPECT_EQ(advisory.advText(), "GATE 12") << "10 s is not more than 10 s";
    frames(1);
    advisory.GetAdvText(link, clock);
    EXPECT_EQ(advisory.advText(), "GATE 12 IS READY");
}

TEST_F(Link, LongWritesRoundToEvenAndRespectLockedLevers) {
    for (const auto& [value, word] : {std::pair{2.5, 2}, {3.5, 4}, {-1.0, -1}, {1e12, 0}}) {
        link.WriteSimLong(0x0BDC, value);
        EXPECT_EQ(delivered(0x0BDC), word);
    }

    const std::pair<LeverLocks, int> locks[] = {{{.flapLeverLocked = true}, 0x0BDC},
                                                {{.spoilerLeverLocked = true}, 0x0BD0},
                                                {{.gearLeverLocked = true}, 0x0BE8}};
    for (const auto& [lock, lockedLever] : locks) {
        link.lockLevers(lock);
        for (const int lever : {0x0BDC, 0x0BD0, 0x0BE8}) {
            link.WriteSimLong(lever, 16383);
            EXPECT_EQ(delivered(static_cast<std::size_t>(lever)), lever == lockedLever ? 0 : 16383);
        }
    }
}

TEST_F(Link, TheFolderPathIsTidiedAndReopensTheLink) {
    const std::string full(208, 'x');
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {" C:\\Flight simulator", "C:\\Flight simulator\\", "FS Path: C:\\Flight simulator\\\r\n"},
        {"D:\\Sims\\", "D:\\Sims\\", "FS Path: D:\\Sims\\\r\n"},
        {full + "beyond", full + "\\", "x\\\r\n"},
        {"\\", "", "!!! Couldn't get FS Path\r\n"},
        {"", "", "!!! Couldn't get FS Path\r\n"},
    };
    for (const auto& [published, path, lastLine] : cases) {
        sim.area = {};
        sim.area.setText(0x3E00, published);
        const int connections = transport.connections();
        SimFolder folder;
        folder.getFSPath(link, log, 47, 50);
        EXPECT_EQ(folder.fsPath(), path);
        EXPECT_THAT(logText(), EndsWith(lastLine));
        EXPECT_EQ(transport.connections() - connections, path.empty() ? 0 : 1);
    }
}

TEST_F(Link, TheFolderPathIsTriedEvery30SecondsUntilKnown) {
    constexpr int kLinkTimeout = 70;
    SimFolder folder;
    const auto pathAfter = [&](double seconds, double latitude = 47) {
        clock.advance(seconds);
        folder.getFSPath(link, log, latitude, kLinkTimeout);
        return folder.fsPath();
    };
    sim.area.setText(0x3E00, "A:\\");
    EXPECT_EQ(pathAfter(0, 0), "");
    EXPECT_EQ(pathAfter(29), "");
    EXPECT_EQ(pathAfter(1), "A:\\");

    sim.area.setText(0x3E00, "B:\\");
    EXPECT_EQ(pathAfter(30), "A:\\");
    folder.forget();
    sim.behaviour = Behaviour::Stalled;
    EXPECT_EQ(pathAfter(30), "A:\\");
    EXPECT_THAT(logText(), HasSubstr("!!! Couldn't read FS Path"));
    EXPECT_EQ(transport.timedOutMs(), kLinkTimeout) << "reopened with the program's time-out";
    sim.behaviour = Behaviour::Normal;
    EXPECT_EQ(pathAfter(30), "B:\\");

    // A later read that finds only the backslash keeps the folder that plans and pictures use.
    sim.area.setText(0x3E00, "\\");
    folder.forget();
    EXPECT_EQ(pathAfter(30), "B:\\");
    EXPECT_THAT(logText(), HasSubstr(" FS Path: \r\n"));
    EXPECT_THAT(logText(), EndsWith(" !!! Couldn't get FS Path\r\n"));
}

TEST_F(Link, TheAdvisoryTextIsReadOnANewKeyAndEvery10Seconds) {
    AdvisoryText advisory;
    const auto shown = [&](const std::string& published) {
        sim.area.setText(0x3380, published);
        link.fsReadData();
        advisory.GetAdvText(link, clock);
        return advisory.advText();
    };
    EXPECT_EQ(shown("Gate 12 is ready"), "GATE 12 IS READY");
    EXPECT_EQ(shown("Gate 14"), "GATE 12 IS READY");
    clock.advance(10.1);
    EXPECT_EQ(shown("Gate 14"), "GATE 14");
    EXPECT_EQ(shown(std::string(140, 'a')), std::string(128, 'A'));
    // A single-byte text of the simulator's machine: its accented small letters have capitals too.
    EXPECT_EQ(shown("Caf\xE9 cr\xE8me \x9A\xF7\xFF"), "CAF\xC9 CR\xC8ME \x8A\xF7\x9F");

    clock.advance(10.1);
    sim.behaviour = Behaviour::Stalled;
    advisory.GetAdvText(link, clock);
    advisory.GetAdvText(link, clock);
    EXPECT_EQ(advisory.advText(), "");
    EXPECT_EQ(transport.timedOutMs(), 3 * 50);
}

TEST_F(Link, AnAdvisoryTextIsReadWhateverItsFirstFourBytes) {
    // Its first four bytes make the key -1, which must not pass for "nothing read yet".
    sim.area.setText(0x3380, "\xFF\xFF\xFF\xFFgate 3");
    link.fsReadData();
    AdvisoryText advisory;
    advisory.GetAdvText(link, clock);
    EXPECT_EQ(advisory.advText(), "\x9F\x9F\x9F\x9FGATE 3");
    clock.advance(10.1);
    advisory.GetAdvText(link, clock);
    EXPECT_EQ(advisory.advText(), "\x9F\x9F\x9F\x9FGATE 3");
}

}  // namespace
}  // namespace zar
