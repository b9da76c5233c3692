#include "zar/platform/folder_lock.h"

#include <algorithm>
#include <array>

#include "zar/platform/win32/handle.h"

namespace zar {
namespace {

struct NamedMutex final : FolderLock {
    Handle handle;
};

/// The same for every spelling of the folder's path, and free of backslashes as a name must be.
std::string mutexName(const std::string& folder) {
    std::array<char, MAX_PATH> path{};
    GetFullPathNameA((folder + "\\.").c_str(), path.size(), path.data(), nullptr);
    GetLongPathNameA(path.data(), path.data(), path.size());
    CharLowerA(path.data());
    std::ranges::replace(path, '\\', '/');
    return std::string("Global\\zar:") + path.data();
}

}  // namespace

std::unique_ptr<FolderLock> lockFolder(const std::string& folder) {
    auto lock = std::make_unique<NamedMutex>();
    const std::string name = mutexName(folder);
    const HANDLE mutex = CreateMutexA(nullptr, FALSE, name.c_str());
    const DWORD outcome = GetLastError();
    lock->handle = adopt(mutex);
    // Access is denied when the other copy belongs to another user.
    if (outcome == ERROR_ALREADY_EXISTS || outcome == ERROR_ACCESS_DENIED) return nullptr;
    return lock;
}

}  // namespace zar
