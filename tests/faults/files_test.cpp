#include <gtest/gtest.h>

#include "tests/support/attack.h"
#include "tests/support/test_cockpit.h"

namespace zar {
namespace {

struct HostileFiles : testing::Test, TestCockpit, Attack {};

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
