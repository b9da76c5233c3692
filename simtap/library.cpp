#include "simtap/library.h"

#include <optional>

namespace simtap {
namespace {

/// Built when the library is loaded; unloading destroys it, which closes the link. The host calls
/// plain functions, so the library's state can live nowhere else.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
std::optional<Library> instance(std::in_place, makeSystemTransport());

}  // namespace

Library& library() { return *instance; }

void resetLibrary(std::unique_ptr<Transport> transport) { instance.emplace(std::move(transport)); }

}  // namespace simtap
