#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/readers.h"

// The entry of libFuzzer for the reader that the build names.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto reader = zar::readerNamed(ZAR_FUZZ_READER)->make();
    reader->read({reinterpret_cast<const char*>(data), size});
    return 0;
}
