#pragma once

#include <span>

namespace simtap {

struct Export {
    const char* name;
    void* address;
};

/// Every function of simtap.h, for programs that link the library statically.
std::span<const Export> exportTable();

/// The export of that name, as a loaded library would give it; null when there is none.
void* findExport(const char* name);

}  // namespace simtap
