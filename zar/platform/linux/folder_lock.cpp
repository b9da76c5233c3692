#include "zar/platform/folder_lock.h"

#include <sys/file.h>

#include <cerrno>

#include "zar/platform/linux/descriptor.h"

namespace zar {
namespace {

struct OpenFolder final : FolderLock {
    explicit OpenFolder(const std::string& path) : descriptor(path, O_RDONLY | O_DIRECTORY) {}

    Descriptor descriptor;
};

}  // namespace

std::unique_ptr<FolderLock> lockFolder(const std::string& folder) {
    auto lock = std::make_unique<OpenFolder>(folder);
    if (flock(lock->descriptor.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return nullptr;
    return lock;
}

}  // namespace zar
