#include "zar/platform/win32/win32_processes.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <optional>

#include "zar/base/file_system.h"
#include "zar/platform/paths.h"
#include "zar/platform/win32/handle.h"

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

/// A program read through a handle that shares nothing but reading: while it is open, no one can
/// write, rename or delete the file, so the process is created from the bytes read.
class LockedProgram final : public HeldProgram {
public:
    LockedProgram(std::string path, std::string bytes, Handle file)
        : path_(std::move(path)), bytes_(std::move(bytes)), file_(std::move(file)) {}

    std::string_view bytes() const override { return bytes_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string bytes_;
    Handle file_;
};

std::optional<std::string> readWhole(HANDLE file) {
    LARGE_INTEGER length{};
    if (!GetFileSizeEx(file, &length) || length.QuadPart < 0 ||
        static_cast<std::uint64_t>(length.QuadPart) > FileSystem::kLargestFile) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(length.QuadPart), '\0');
    DWORD received = 0;
    if (!ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &received, nullptr) ||
        received != bytes.size()) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

bool Win32Processes::start(const std::string& program, const std::vector<std::string>& arguments,
                           StartStyle style) {
    return create(resolvePath(folder_, program), arguments, style);
}

std::unique_ptr<HeldProgram> Win32Processes::hold(const std::string& program) {
    std::string path = resolvePath(folder_, program);
    // A link would be held in place of the file it leads to, and be followed again at the start.
    Handle file = adopt(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION facts{};
    if (!file || !GetFileInformationByHandle(file.get(), &facts) ||
        (facts.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return nullptr;
    }
    auto bytes = readWhole(file.get());
    if (!bytes) return nullptr;
    return std::make_unique<LockedProgram>(std::move(path), std::move(*bytes), std::move(file));
}

std::unique_ptr<HeldProgram> Win32Processes::holdCopy(const std::string&, std::string) {
    return nullptr;
}

std::optional<std::string> Win32Processes::ownProgram() { return std::nullopt; }

bool Win32Processes::startHeld(const HeldProgram& program,
                               const std::vector<std::string>& arguments, StartStyle style) {
    const auto* locked = dynamic_cast<const LockedProgram*>(&program);
    return locked && create(locked->path(), arguments, style);
}

bool Win32Processes::create(const std::string& path, const std::vector<std::string>& arguments,
                            StartStyle style) {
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
