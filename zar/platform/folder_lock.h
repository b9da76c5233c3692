#pragma once

#include <memory>
#include <string>

namespace zar {

/// Keeps a second copy of the program out of a run folder. The lock ends with this object or with
/// the process, leaves no file behind, and is not inherited by started programs.
class FolderLock {
public:
    virtual ~FolderLock() = default;
};

/// Null only when another copy holds the folder: a system that cannot lock does not stop a start.
std::unique_ptr<FolderLock> lockFolder(const std::string& folder);

}  // namespace zar
