#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

// Every reader of what other programs and the operator hand the program, each fed one input as
// the program would find it. The fuzzing entries and the test of the seeded mutations share them.

namespace zar {

class InputReader {
public:
    virtual ~InputReader() = default;
    /// Reads `bytes` as the file, or the block, that the reader takes. True when it took in
    /// something from them.
    virtual bool read(std::string_view bytes) = 0;
};

struct ReaderEntry {
    std::string_view name;
    std::string (*sample)();  ///< A sound input; not to be called while a reader lives.
    std::unique_ptr<InputReader> (*make)();
};

std::span<const ReaderEntry> readerEntries();

/// Null for a name that is none of them.
const ReaderEntry* readerNamed(std::string_view name);

}  // namespace zar
