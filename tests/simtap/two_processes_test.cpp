#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "simtap/export_table.h"
#include "simtap/simtap.h"
#include "tests/support/attack.h"
#include "tests/support/memory_file_system.h"
#include "tests/support/stand_in_process.h"
#include "zar/link/sim_link.h"
#include "zar/platform/file_names.h"
#include "zar/platform/library.h"

namespace zar {
namespace {

using namespace std::chrono_literals;
using reading::PollStatus;

#ifdef _WIN32

/// The global atoms that name this process's blocks. Wine does not count a process's handles.
int linkResources() {
    std::array<char, 256> name{};
    std::ostringstream prefix;
    prefix << "FSASMLIB:IPC:" << std::uppercase << std::hex << GetCurrentProcessId() << ':';
    const std::string ours = prefix.str();

    int atoms = 0;
    for (int atom = MAXINTATOM; atom < MAXINTATOM + 1000; ++atom) {
        const UINT length = GlobalGetAtomNameA(static_cast<ATOM>(atom), name.data(), name.size());
        atoms += std::string_view(name.data(), length).starts_with(ours);
    }
    return atoms;
}

#else

/// This process's open descriptors and shared blocks.
int linkResources() {
    auto held = std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd"));
    std::ifstream mappings("/proc/self/maps");
    for (std::string line; std::getline(mappings, line);) {
        held += line.find("memfd:") != std::string::npos;
    }
    return static_cast<int>(held);
}

#endif

class TwoProcesses : public testing::Test, protected TestDisk {
protected:
    static constexpr int kPatientMs = 20000;

    void SetUp() override {
#ifndef _WIN32
        meetAt("test");
#endif
        ASSERT_TRUE(library);
    }

    /// Connects afresh, waiting for a stand-in that is still starting.
    bool connect(int timeoutMs = kPatientMs) {
        link.disconnect();
        for (int attempt = 0; attempt < 2000; ++attempt) {
            if (link.fsInitializeEx(timeoutMs)) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    std::unique_ptr<Library> library = loadSharedLibrary(besideThisProgram(libraryFileName("zar")));
    SimLink link{[this](const char* name) { return library->find(name); }, clock, log};
};

TEST_F(TwoProcesses, TheLibraryReadsAndWritesAndSurvivesTheSimulatorsEnd) {
    for (const auto& [name, address] : simtap::exportTable())
        EXPECT_TRUE(library->find(name)) << name;
    EXPECT_FALSE(link.fsInitialize());
    {
        const StandInProcess simulator("cruise");
        ASSERT_TRUE(connect());
        link.fsNavIDs();
        link.WriteSimInt(0x6000, 4711);

        const auto start = std::chrono::steady_clock::now();
        EXPECT_NEAR(link.fsReadData().ias, 265, 0.01);
        EXPECT_GE(std::chrono::steady_clock::now() - start, 9ms);
        EXPECT_EQ(identText(link.fsNavIDs().nav2), "ZAR");
        EXPECT_EQ(link.fsReadI(0x6000), 4711);
    }
    EXPECT_EQ(link.fsReadData().status, PollStatus::Failed);
    EXPECT_EQ(link.fsReadData().status, PollStatus::Closed);

    const StandInProcess networkClient("--network");
    ASSERT_TRUE(connect());
    EXPECT_EQ(link.fsReadData().status, PollStatus::Done);

    // The title is read at a connect, and a busy machine may have missed it.
    const auto whichFS = reinterpret_cast<decltype(&::whichFS)>(library->find("whichFS"));
    const std::int32_t ignored = 0;
    for (int attempt = 0; attempt < 100 && whichFS(&ignored) == 0; ++attempt) connect();
    EXPECT_EQ(whichFS(&ignored), 1);
}

TEST_F(TwoProcesses, TheLinkComesBackAfterEveryKillAndStall) {
    const int heldAtFirst = linkResources();
    const auto killStallAndRestart = [&] {
        {
            const StandInProcess stalled("--stall");
            ASSERT_TRUE(connect(20));
            ASSERT_EQ(link.fsReadData().status, PollStatus::Failed);
        }
        {
            const StandInProcess simulator("cruise");
            ASSERT_TRUE(connect());
            ASSERT_NEAR(link.fsReadData().ias, 265, 0.01);
            ASSERT_GT(linkResources(), heldAtFirst);
        }
        ASSERT_EQ(link.fsReadData().status, PollStatus::Failed);
    };

    for (int round = Attack().rounds(5); round > 0 && !HasFatalFailure(); --round) {
        killStallAndRestart();
    }
    link.disconnect();
    EXPECT_EQ(linkResources(), heldAtFirst);
}

TEST_F(TwoProcesses, AStalledSimulatorCostsOneTimeOut) {
    const StandInProcess simulator("--stall");
    ASSERT_TRUE(connect(100));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(link.fsReadData().status, PollStatus::Failed);
    EXPECT_THAT(std::chrono::steady_clock::now() - start,
                testing::AllOf(testing::Ge(90ms), testing::Lt(3s)));
}

TEST_F(TwoProcesses, GarbageIsRefused) {
    const StandInProcess simulator("--garbage");
    ASSERT_TRUE(connect());
    EXPECT_EQ(link.fsReadI(0x0330), std::nullopt);
    EXPECT_EQ(link.fsReadData().status, PollStatus::Failed);
}

#ifndef _WIN32

TEST_F(TwoProcesses, ALateAnswerIsNotTakenForTheNextOne) {
    const StandInProcess simulator("parked");
    ASSERT_TRUE(connect(200));
    simulator.freeze(true);
    EXPECT_FALSE(link.fsRequest());
    simulator.freeze(false);
    std::this_thread::sleep_for(100ms);

    simulator.freeze(true);
    EXPECT_EQ(link.fsReadI(0x0AEC), std::nullopt);
}

TEST_F(TwoProcesses, CockpitsAtDifferentPlacesDoNotMeet) {
    const StandInProcess simulator("parked");
    ASSERT_TRUE(connect());
    link.disconnect();
    meetAt("elsewhere");
    EXPECT_FALSE(link.fsInitialize());
}

#endif

}  // namespace
}  // namespace zar
