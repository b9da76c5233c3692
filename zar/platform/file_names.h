#pragma once

#include <string>
#include <string_view>

namespace zar {

/// "zar" gives "zar.exe" on Windows and "zar" on Linux.
std::string programFileName(std::string_view baseName);

/// "zar" gives "zar.dll" on Windows and "libzar.so" on Linux.
std::string libraryFileName(std::string_view baseName);

}  // namespace zar
