#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <thread>

#include "simtap/transport.h"
#include "tests/support/stand_in_process.h"
#include "tests/support/test_cockpit.h"
#include "zar/link/sim_link.h"
#include "zar/platform/file_names.h"
#include "zar/platform/library.h"

namespace zar {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr int kCopies = 6;
constexpr int kPanelCommandWord = 0x04F4;
constexpr int kShowSynopticNine = 453;
constexpr int kCaptainMinimumsWord = 0x04FA;  ///< Tens of feet.
constexpr int kFirstOfficerMinimumsWord = 0x5532;
constexpr int kExitCodeWord = 0x542E;
constexpr int kExitCode = 12345;

/// What a copy saw, as the bits of its exit status.
enum Finding : int {
    kNeverConnected = 1,
    kMissedPageCommand = 2,
    kMissedOwnMinimums = 4,
    kTookOthersMinimums = 8,
    kDidNotExit = 16,
};

/// One copy of the program in a process of its own and in real time, as it runs in a cockpit, on
/// the simulator of `SIMTAP_PLACE`. Its folder is its own memory.
int runCopy(bool firstOfficer) {
    TestCockpit copy;
    copy.ini(firstOfficer ? "CoPilot=On" : "CoPilot=Off");
    copy.ini("Overview=Off");
    simtap::resetLibrary(simtap::makeSystemTransport());

    const int ownFeet = firstOfficer ? 400 : 250;
    const int othersFeet = firstOfficer ? 250 : 400;
    int findings = kNeverConnected | kMissedPageCommand | kMissedOwnMinimums | kDidNotExit;
    copy.skip(21);
    for (const auto end = Steady::now() + 20s; copy.running() && Steady::now() < end;) {
        const auto frameEnd = Steady::now() + 33ms;
        copy.run(1.0 / TestCockpit::kFramesPerSecond, Look::Away);
        if (!copy.running()) break;

        const DisplayState& display = copy.cockpit().display;
        if (copy.cockpit().link.connected) findings &= ~kNeverConnected;
        if (display.lowerSynopticPage == 9) findings &= ~kMissedPageCommand;
        if (display.minimums == ownFeet) findings &= ~kMissedOwnMinimums;
        if (display.minimums == othersFeet) findings |= kTookOthersMinimums;
        std::this_thread::sleep_until(frameEnd);
    }
    if (!copy.running()) findings &= ~kDidNotExit;
    return findings;
}

pid_t startCopy(bool firstOfficer) {
    const pid_t process = fork();
    if (process == 0) _exit(runCopy(firstOfficer));
    return process;
}

/// A cockpit program of our own that works the copies through the simulator's words.
struct Operator : TestDisk {
    Operator() {
        for (int attempt = 0; attempt < 500 && !link.fsInitializeEx(20000); ++attempt) {
            std::this_thread::sleep_for(10ms);
        }
    }

    void write(int offset, int value) {
        link.WriteSimInt(offset, value);
        link.fsRequest();
    }

    std::unique_ptr<Library> library = loadSharedLibrary(besideThisProgram(libraryFileName("zar")));
    SimLink link{[this](const char* name) { return library->find(name); }, clock, log};
};

TEST(WholeCockpit, SixCopiesOnOneSimulatorTakeItsCommandsAndKeepToTheirOwnSide) {
    meetAt("cockpit");
    const StandInProcess simulator("cruise");
    Operator crew;
    ASSERT_TRUE(crew.link.fsInitializeEx(20000));

    std::array<pid_t, kCopies> copies{};
    for (int copy = 0; copy < kCopies; ++copy) copies[copy] = startCopy(copy % 2 == 1);
    std::this_thread::sleep_for(6s);  // for every copy to start and settle

    crew.write(kCaptainMinimumsWord, 25);
    crew.write(kFirstOfficerMinimumsWord, 40);
    crew.write(kPanelCommandWord, kShowSynopticNine);
    std::this_thread::sleep_for(2s);
    crew.write(kExitCodeWord, kExitCode);

    for (int copy = 0; copy < kCopies; ++copy) {
        int status = 0;
        ASSERT_EQ(waitpid(copies[copy], &status, 0), copies[copy]);
        ASSERT_TRUE(WIFEXITED(status)) << "copy " << copy;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "copy " << copy;
    }
}

}  // namespace
}  // namespace zar
