#include "zar/platform/file_names.h"

#include <cstdlib>

#include "zar/base/text.h"

namespace zar {

std::string programFileName(std::string_view baseName) { return std::string(baseName) + ".exe"; }

std::string libraryFileName(std::string_view baseName) { return std::string(baseName) + ".dll"; }

std::string systemProgramPath(std::string_view baseName) {
    const char* drive = std::getenv("SystemDrive");
    return join(drive ? drive : "C:", "\\", baseName, "\\", programFileName(baseName));
}

}  // namespace zar
