#include "zar/platform/win32/win32_processes.h"

#include <windows.h>

#include <array>

#include "zar/platform/paths.h"

namespace zar {
namespace {

WORD showCommand(StartStyle style) {
    switch (style) {
        case StartStyle::Normal: return SW_SHOWNORMAL;
        case StartStyle::Hidden: return SW_HIDE;
        case StartStyle::MinimisedWithFocus: return SW_SHOWMINIMIZED;
        case StartStyle::MinimisedWithoutFocus: return SW_SHOWMINNOACTIVE;
    }
    return SW_SHOWNORMAL;
}

/// Backslashes count double only where a quotation mark follows them.
std::string quoted(const std::string& word) {
    std::string text = "\"";
    std::size_t backslashes = 0;
    for (const char character : word) {
        if (character == '"') text.append(backslashes + 1, '\\');
        backslashes = character == '\\' ? backslashes + 1 : 0;
        text += character;
    }
    return text.append(backslashes, '\\') + '"';
}

/// Plain arguments stay bare, for programs that read their command line as one text.
std::string commandLine(const std::string& path, const std::vector<std::string>& arguments) {
    std::string line = quoted(path);
    for (const std::string& argument : arguments) {
        const bool plain =
            !argument.empty() && argument.find_first_of(" \t\"") == std::string::npos;
        line += ' ';
        line += plain ? argument : quoted(argument);
    }
    return line;
}

std::string systemFolder() {
    std::array<char, MAX_PATH + 1> path{};
    GetSystemDirectoryA(path.data(), MAX_PATH);
    return path.data();
}

}  // namespace

bool Win32Processes::start(const std::string& program, const std::vector<std::string>& arguments,
                           StartStyle style) {
    const std::string path = resolvePath(folder_, program);
    std::string line = commandLine(path, arguments);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = showCommand(style);
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(path.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder_.c_str(), &startup, &process)) {
        return false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

void Win32Processes::stop(const std::string& imageName, StopStyle style) {
    std::vector<std::string> arguments = {"/IM", imageName};
    if (style == StopStyle::Force) arguments.emplace_back("/F");
    start(resolvePath(systemFolder(), "taskkill.exe"), arguments, StartStyle::MinimisedWithFocus);
}

}  // namespace zar
