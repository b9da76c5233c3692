#include "zar/platform/file_names.h"

namespace zar {

std::string programFileName(std::string_view baseName) { return std::string(baseName); }

std::string libraryFileName(std::string_view baseName) {
    return "lib" + std::string(baseName) + ".so";
}

std::string systemProgramPath(std::string_view baseName) { return programFileName(baseName); }

}  // namespace zar
