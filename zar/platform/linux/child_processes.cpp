#include "zar/platform/linux/child_processes.h"

#include <spawn.h>
#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>

#include "zar/base/file_system.h"
#include "zar/platform/linux/descriptor.h"
#include "zar/platform/paths.h"

namespace zar {
namespace {

namespace fs = std::filesystem;

/// A program read once, and a sealed file in memory with those bytes, which is what starts: no
/// one can change that file, this process included.
class SealedProgram final : public HeldProgram {
public:
    SealedProgram(std::string path, std::string bytes, Descriptor image)
        : path_(std::move(path)), bytes_(std::move(bytes)), image_(std::move(image)) {}

    std::string_view bytes() const override { return bytes_; }
    const std::string& path() const { return path_; }
    int image() const { return image_.number(); }

private:
    std::string path_;
    std::string bytes_;
    Descriptor image_;
};

std::vector<std::string> commandWords(const std::string& path,
                                      const std::vector<std::string>& arguments) {
    std::vector<std::string> words = {path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}

/// The words, ready for exec; they point into `words`.
std::vector<char*> argumentVector(std::vector<std::string>& words) {
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    return argv;
}

/// `words` is the program's path followed by its arguments.
std::optional<pid_t> spawn(std::vector<std::string> words, const std::string& folder) {
    const std::vector<char*> argv = argumentVector(words);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t id = 0;
    const int error = posix_spawn(&id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return std::nullopt;
    return id;
}

/// An ordinary file of at most the largest size that the program reads.
std::optional<std::string> readWhole(const Descriptor& file) {
    struct stat status {};
    if (fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string bytes;
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        const ssize_t got = ::read(file.number(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return bytes;
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
        if (bytes.size() > FileSystem::kLargestFile) return std::nullopt;
    }
}

bool writeWhole(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(file.number(), bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

/// A file in memory that may be started, where the system decides that: kernels that know the
/// flag may refuse to start one made without it, and older ones refuse the flag.
Descriptor memoryFile(const std::string& name) {
    constexpr unsigned kExecutable = 0x10;  // MFD_EXEC, which older headers lack
    constexpr unsigned kFlags = MFD_CLOEXEC | MFD_ALLOW_SEALING;
    const int number = memfd_create(name.c_str(), kFlags | kExecutable);
    return Descriptor(number >= 0 || errno != EINVAL ? number : memfd_create(name.c_str(), kFlags));
}

/// A file in memory, called `name`, that holds `bytes` and can no longer change.
Descriptor sealedCopy(const std::string& name, std::string_view bytes) {
    constexpr int kSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL;
    Descriptor copy = memoryFile(name);
    if (!copy || !writeWhole(copy, bytes) || fcntl(copy.number(), F_ADD_SEALS, kSeals) != 0) {
        return Descriptor(-1);
    }
    return copy;
}

/// Closes every descriptor above the standard three but `a` and `b`, which close at the exec.
void closeAllBut(int a, int b) {
    const auto low = static_cast<unsigned>(std::min(a, b));
    const auto high = static_cast<unsigned>(std::max(a, b));
    constexpr unsigned kFirst = STDERR_FILENO + 1;
    if (low > kFirst) close_range(kFirst, low - 1, 0);
    if (high > low + 1) close_range(low + 1, high - 1, 0);
    close_range(high + 1, ~0U, 0);
}

/// The child's side of `spawnHeld`: only calls that are safe between fork and exec.
[[noreturn]] void execHeld(int image, int report, const char* folder, char* const* argv) {
    if (chdir(folder) == 0) {
        closeAllBut(image, report);
        fexecve(image, argv, environ);
    }
    const int error = errno;
    [[maybe_unused]] const ssize_t ignored = ::write(report, &error, sizeof error);
    _exit(127);
}

/// Starts the file `image` as `spawn` starts a path. The child reports a failed exec on a pipe
/// that closes by itself when the exec succeeds.
std::optional<pid_t> spawnHeld(int image, std::vector<std::string> words,
                               const std::string& folder) {
    const std::vector<char*> argv = argumentVector(words);
    std::array<int, 2> report{};
    if (pipe2(report.data(), O_CLOEXEC) != 0) return std::nullopt;
    const Descriptor reading(report[0]);
    Descriptor writing(report[1]);

    const pid_t id = fork();
    if (id == 0) execHeld(image, writing.number(), folder.c_str(), argv.data());
    writing.close();
    if (id < 0) return std::nullopt;

    int error = 0;
    ssize_t got = 0;
    do {
        got = ::read(reading.number(), &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    if (got == 0) return id;
    waitpid(id, nullptr, 0);
    return std::nullopt;
}

}  // namespace

bool ChildProcesses::start(const std::string& program, const std::vector<std::string>& arguments,
                           StartStyle) {
    forgetEnded();
    const std::string path = resolvePath(folder_, program);
    const auto id = spawn(commandWords(path, arguments), folder_);
    if (id) children_.push_back({*id, fs::path(path).filename().string()});
    return id.has_value();
}

std::unique_ptr<HeldProgram> ChildProcesses::hold(const std::string& program) {
    const std::string path = resolvePath(folder_, program);
    // Not blocked by a pipe in the file's place.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    auto bytes = file ? readWhole(file) : std::nullopt;
    if (!bytes) return nullptr;
    return holdCopy(program, std::move(*bytes));
}

std::unique_ptr<HeldProgram> ChildProcesses::holdCopy(const std::string& program,
                                                      std::string bytes) {
    std::string path = resolvePath(folder_, program);
    Descriptor image = sealedCopy(fs::path(path).filename().string(), bytes);
    if (!image) return nullptr;
    return std::make_unique<SealedProgram>(std::move(path), std::move(bytes), std::move(image));
}

std::optional<std::string> ChildProcesses::ownProgram() {
    // What the system started, even where that was a copy in memory or the file is gone.
    const Descriptor file("/proc/self/exe", O_RDONLY);
    return file ? readWhole(file) : std::nullopt;
}

bool ChildProcesses::startHeld(const HeldProgram& program,
                               const std::vector<std::string>& arguments, StartStyle) {
    const auto* sealed = dynamic_cast<const SealedProgram*>(&program);
    if (!sealed) return false;
    forgetEnded();
    const auto id = spawnHeld(sealed->image(), commandWords(sealed->path(), arguments), folder_);
    if (id) children_.push_back({*id, fs::path(sealed->path()).filename().string()});
    return id.has_value();
}

void ChildProcesses::stop(const std::string& imageName, StopStyle style) {
    forgetEnded();
    for (const Child& child : children_) {
        if (strcasecmp(child.imageName.c_str(), imageName.c_str()) != 0) continue;
        kill(child.id, style == StopStyle::Force ? SIGKILL : SIGTERM);
    }
}

/// A child's number is not given to another process before it has been waited for here.
void ChildProcesses::forgetEnded() {
    std::erase_if(children_,
                  [](const Child& child) { return waitpid(child.id, nullptr, WNOHANG) != 0; });
}

}  // namespace zar
