#pragma once

#include <cstddef>
#include <cstdint>

#include "simtap/poll_table.h"

/// The caches lie in one array, in the order of the poll table. The compiler finds their places,
/// so a reader that names bytes which no poll fetches does not compile.
namespace simtap {

/// Calls `visit(cache, position)` for the records of the poll table until it returns true.
template <class Visitor>
constexpr std::size_t visitCaches(Visitor visit) {
    std::size_t position = 0;
    for (const Row& row : kPollTable) {
        for (const Record& record : row.records) {
            if (visit(record.cache, position)) return position;
            position += record.cache.size;
        }
    }
    return position;
}

inline constexpr std::size_t kCacheBytes = visitCaches([](Cache, std::size_t) { return false; });

constexpr std::size_t positionOf(Cache wanted) {
    return visitCaches([wanted](Cache cache, std::size_t) { return cache == wanted; });
}

/// Never defined: reaching it stops the compiler.
void noSingleCacheHoldsTheseBytes();

/// Where `Width` bytes of the interface area are cached. A cache that starts with them goes before
/// one that merely contains them.
template <std::size_t Width>
struct Place {
    consteval Place(std::uint32_t offset, Copy copy = Copy::Main) {
        Cache found;
        bool ambiguous = false;
        visitCaches([&](Cache cache, std::size_t start) {
            if (cache.copy != copy || offset < cache.offset) return false;
            if (offset + Width > cache.offset + cache.size) return false;

            const bool startsThere = cache.offset == offset;
            ambiguous = !startsThere && found.size != 0 && (ambiguous || found != cache);
            if (startsThere || found.size == 0) {
                found = cache;
                position = start + (offset - cache.offset);
            }
            return startsThere;
        });
        if (found.size == 0 || ambiguous) noSingleCacheHoldsTheseBytes();
    }

    std::size_t position = 0;
};

}  // namespace simtap
