#include "zar/platform/linux/child_processes.h"

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>

#include "zar/platform/paths.h"

namespace zar {
namespace {

namespace fs = std::filesystem;

/// `words` is the program's path followed by its arguments.
std::optional<pid_t> spawn(std::vector<std::string> words, const std::string& folder) {
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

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

}  // namespace

bool ChildProcesses::start(const std::string& program, const std::vector<std::string>& arguments,
                           StartStyle) {
    forgetEnded();
    const std::string path = resolvePath(folder_, program);
    std::vector<std::string> words = {path};
    words.insert(words.end(), arguments.begin(), arguments.end());

    const auto id = spawn(std::move(words), folder_);
    if (id) children_.push_back({*id, fs::path(path).filename().string()});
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
