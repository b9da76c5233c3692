#include <gmock/gmock.h>

#include <poll.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <thread>
#include <tuple>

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

/// Frames that a copy stays linked before it takes commands: a link that has just come settles.
constexpr int kSettledFrames = 10;

/// What a copy tells the operator, a byte each, so that the test waits for the copies and not
/// for a time that a loaded machine may overrun.
enum class Report : char { Ready = 'r', Seen = 's' };

/// The copies' reports, through one pipe that all of them write.
class Reports {
public:
    Reports() { EXPECT_EQ(pipe(ends_.data()), 0); }
    Reports(const Reports&) = delete;
    ~Reports() {
        close(ends_[0]);
        close(ends_[1]);
    }

    /// In a copy.
    void send(Report report) const {
        const char byte = static_cast<char>(report);
        std::ignore = write(ends_[1], &byte, 1);
    }

    /// Until every copy has sent `report`, or `patience` is over; then a copy's findings tell.
    void await(Report report, Steady::duration patience) {
        const auto end = Steady::now() + patience;
        while (count(report) < kCopies && Steady::now() < end) {
            pollfd readable{.fd = ends_[0], .events = POLLIN, .revents = 0};
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Steady::now());
            char byte = 0;
            if (poll(&readable, 1, static_cast<int>(left.count())) == 1 &&
                read(ends_[0], &byte, 1) == 1) {
                ++count(static_cast<Report>(byte));
            }
        }
    }

private:
    int& count(Report report) { return counts_[report == Report::Seen ? 1 : 0]; }

    std::array<int, 2> ends_{-1, -1};
    std::array<int, 2> counts_{};
};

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
int runCopy(bool firstOfficer, const Reports& reports) {
    TestCockpit copy;
    copy.ini(firstOfficer ? "CoPilot=On" : "CoPilot=Off");
    copy.ini("Overview=Off");
    simtap::resetLibrary(simtap::makeSystemTransport());

    const int ownFeet = firstOfficer ? 400 : 250;
    const int othersFeet = firstOfficer ? 250 : 400;
    int findings = kNeverConnected | kMissedPageCommand | kMissedOwnMinimums | kDidNotExit;
    int linkedFrames = 0;
    bool seen = false;
    copy.skip(21);
    // Within the stand-in's life, however slowly the copies start.
    for (const auto end = Steady::now() + 45s; copy.running() && Steady::now() < end;) {
        const auto frameEnd = Steady::now() + 33ms;
        copy.run(1.0 / TestCockpit::kFramesPerSecond, Look::Away);
        if (!copy.running()) break;

        const DisplayState& display = copy.cockpit().display;
        if (copy.cockpit().link.connected) findings &= ~kNeverConnected;
        if (display.lowerSynopticPage == 9) findings &= ~kMissedPageCommand;
        if (display.minimums == ownFeet) findings &= ~kMissedOwnMinimums;
        if (display.minimums == othersFeet) findings |= kTookOthersMinimums;
        if (copy.cockpit().link.connected && ++linkedFrames == kSettledFrames) {
            reports.send(Report::Ready);
        }
        if (!seen && (findings & (kMissedPageCommand | kMissedOwnMinimums)) == 0) {
            seen = true;
            reports.send(Report::Seen);
        }
        std::this_thread::sleep_until(frameEnd);
    }
    if (!copy.running()) findings &= ~kDidNotExit;
    return findings;
}

pid_t startCopy(bool firstOfficer, const Reports& reports) {
    const pid_t process = fork();
    if (process == 0) _exit(runCopy(firstOfficer, reports));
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

    Reports reports;
    std::array<pid_t, kCopies> copies{};
    for (int copy = 0; copy < kCopies; ++copy) copies[copy] = startCopy(copy % 2 == 1, reports);
    reports.await(Report::Ready, 30s);

    crew.write(kCaptainMinimumsWord, 25);
    crew.write(kFirstOfficerMinimumsWord, 40);
    crew.write(kPanelCommandWord, kShowSynopticNine);
    reports.await(Report::Seen, 10s);
    std::this_thread::sleep_for(1s);  // for a copy that takes the others' minimums after its own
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
