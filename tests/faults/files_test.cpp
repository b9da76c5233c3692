#include <gtest/gtest.h>

#include "tests/support/attack.h"
#include "tests/support/test_cockpit.h"

namespace zar {
namespace {

constexpr std::string_view kExtremes[] = {
    "1e308", "-1e308", "99999999999", "-1", "0", "2147483647", "\r\n", "=", "\xFF\xFF\xFF\x7F"};

struct HostileFiles : testing::Test, TestCockpit, Attack {
    std::string mutated(std::string bytes) {
        for (int change = 1 + below(40); change > 0 && !bytes.empty(); --change) {
            // The trailers and headers of the long binary files hold what matters.
            const int size = static_cast<int>(bytes.size());
            const int nearEnd = below(std::min(size, 100));
            const auto at =
                static_cast<std::size_t>(oneOf({below(size), nearEnd, size - 1 - nearEnd}));
            const std::string_view extreme = kExtremes[below(std::size(kExtremes))];
            switch (below(3)) {
                case 0: bytes[at] = static_cast<char>(bits()); break;
                case 1: bytes.replace(at, extreme.size(), extreme); break;
                default: bytes.insert(std::min(bytes.find('=', at), bytes.size() - 1) + 1, extreme);
            }
        }
        if (below(8) == 0) bytes.resize(bytes.size() / 2);
        return bytes;
    }
};

TEST_F(HostileFiles, DoNotKeepTheProgramFromRunning) {
    hold(standin::approach());
    run(1);
    close();
    const MemoryFileSystem sound = files;

    for (int round = 0; round < rounds(12); ++round) {
        SCOPED_TRACE(round);
        files = sound;
        for (const std::string& name : files.matching("", "*")) {
            if (below(2) == 0) files.put(name, mutated(files.contents(name)));
        }
        ini("Benchmark=Off");
        skip(21);
        for (int layout = 1; layout <= kLastLayout; ++layout) {
            cockpit().display.displayMode = layout;
            run(0.1);
        }
        EXPECT_TRUE(running());
        close();
    }
}

}  // namespace
}  // namespace zar
