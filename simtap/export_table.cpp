#include "simtap/export_table.h"

#include <algorithm>
#include <string_view>

#include "simtap/simtap.h"

namespace simtap {
namespace {

const Export kExports[] = {
#define SIMTAP_ENTRY(name) {#name, reinterpret_cast<void*>(&name)},
#include "simtap/export_entries.inc"
#undef SIMTAP_ENTRY
};

}  // namespace

std::span<const Export> exportTable() { return kExports; }

void* findExport(const char* name) {
    const auto found = std::ranges::find(kExports, std::string_view(name), &Export::name);
    return found == std::end(kExports) ? nullptr : found->address;
}

}  // namespace simtap
