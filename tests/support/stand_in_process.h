#pragma once

#include <filesystem>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include <array>
#else
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#endif

#include <gtest/gtest.h>

namespace zar {

/// Ends a stand-in that a crashed test has left behind.
inline constexpr const char* kStandInLifetime = "--seconds=60";

#ifdef _WIN32

inline std::string besideThisProgram(const std::string& name) {
    std::array<char, MAX_PATH> path{};
    GetModuleFileNameA(nullptr, path.data(), MAX_PATH);
    return std::filesystem::path(path.data()).replace_filename(name).string();
}

/// The stand-in simulator as a process of its own, beside this test, until this object goes.
class StandInProcess {
public:
    explicit StandInProcess(const std::string& argument) {
        std::string line = "zar-standin " + argument + " " + kStandInLifetime;
        STARTUPINFOA startup{.cb = sizeof startup};
        EXPECT_TRUE(CreateProcessA(besideThisProgram("zar-standin.exe").c_str(), line.data(),
                                   nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr,
                                   &startup, &process_));
        CloseHandle(process_.hThread);
    }
    StandInProcess(const StandInProcess&) = delete;
    ~StandInProcess() {
        TerminateProcess(process_.hProcess, 0);
        WaitForSingleObject(process_.hProcess, INFINITE);
        CloseHandle(process_.hProcess);
    }

private:
    PROCESS_INFORMATION process_{};
};

#else

inline std::string besideThisProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

/// Keeps this test's simulator apart from those of other tests that run at the same time.
inline void meetAt(const std::string& place) {
    setenv("SIMTAP_PLACE", (place + std::to_string(getpid())).c_str(), 1);
}

/// The stand-in simulator as a process of its own, beside this test, until this object goes.
class StandInProcess {
public:
    explicit StandInProcess(const std::string& argument) {
        const std::string program = besideThisProgram("zar-standin");
        const char* arguments[] = {program.c_str(), argument.c_str(), kStandInLifetime, nullptr};
        EXPECT_EQ(posix_spawn(&process_, arguments[0], nullptr, nullptr,
                              const_cast<char**>(arguments), environ),
                  0);
    }
    StandInProcess(const StandInProcess&) = delete;
    ~StandInProcess() {
        if (process_ > 0 && kill(process_, SIGKILL) == 0) waitpid(process_, nullptr, 0);
    }

    /// Stops the process where it is, or lets it go on.
    void freeze(bool frozen) const {
        kill(process_, frozen ? SIGSTOP : SIGCONT);
        waitpid(process_, nullptr, frozen ? WUNTRACED : WCONTINUED);
    }

private:
    pid_t process_ = 0;
};

#endif

}  // namespace zar
