#pragma once

#include <string>
#include <string_view>

namespace zar {

/// "zar" gives "zar.exe" on Windows and "zar" on Linux.
std::string programFileName(std::string_view baseName);

/// "zar" gives "zar.dll" on Windows and "libzar.so" on Linux.
std::string libraryFileName(std::string_view baseName);

/// Where a program that is installed apart lies: "mcdu" gives "C:\mcdu\mcdu.exe" on the system
/// drive of Windows, and "mcdu" in the run folder on Linux.
std::string systemProgramPath(std::string_view baseName);

}  // namespace zar
