#include "zar/platform/invocation.h"

#include <array>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include <climits>
#endif

namespace zar {
namespace {

#ifdef _WIN32

std::string executablePath() {
    std::array<char, MAX_PATH + 1> path{};
    GetModuleFileNameA(nullptr, path.data(), MAX_PATH);
    return path.data();
}

std::string currentFolder() {
    std::array<char, MAX_PATH + 1> path{};
    return GetCurrentDirectoryA(MAX_PATH, path.data()) > 0 ? path.data() : ".";
}

#else

/// A program started from a file in memory is "/memfd:NAME (deleted)" there, and one whose file
/// has been replaced since has the same mark.
std::string executablePath() {
    std::array<char, PATH_MAX + 1> link{};
    if (readlink("/proc/self/exe", link.data(), PATH_MAX) <= 0) return "";
    std::string_view path = link.data();
    if (path.ends_with(" (deleted)")) path.remove_suffix(std::string_view(" (deleted)").size());
    if (path.starts_with("/memfd:")) path.remove_prefix(std::string_view("/memfd:").size());
    return std::string(path);
}

std::string currentFolder() {
    std::array<char, PATH_MAX + 1> path{};
    return getcwd(path.data(), PATH_MAX) ? path.data() : ".";
}

#endif

std::string baseName(std::string_view path) {
    const std::string_view file = path.substr(path.find_last_of("/\\") + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

}  // namespace

Invocation currentInvocation(int argc, const char* const* argv) {
    Invocation invocation = {.programName = baseName(executablePath()), .folder = currentFolder()};
    for (int i = 1; i < argc; ++i) {
        if (i > 1) invocation.commandLine += ' ';
        invocation.commandLine += argv[i];
    }
    return invocation;
}

}  // namespace zar
