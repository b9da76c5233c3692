#include <gmock/gmock.h>

#include "tests/support/test_cockpit.h"

namespace zar {
namespace {

using testing::AnyOf;
using Operation = MemoryFileSystem::Operation;

/// One value from each of the three files that hold the operator's work.
void arrange(Cockpit& cockpit, int number) {
    cockpit.settings.tcasRange = number;
    cockpit.display.displayMode = number;
    cockpit.layout.element(elCaptainND).PosX = number;
}

/// Exits with operation number `first` failing, or as if the process stopped there. False when the
/// exit has fewer operations.
bool exitWithFault(TestCockpit& rig, int first, bool stopsThere) {
    int count = 0;
    rig.files.fails = [&](Operation, std::string_view) {
        const int number = count++;
        return stopsThere ? number >= first : number == first;
    };
    rig.close();
    rig.files.fails = nullptr;
    return count > first;
}

TEST(FailingDisk, EveryExitLeavesTheOldOrTheNewArrangement) {
    constexpr int kOld = 3;
    constexpr int kNew = 7;
    TestCockpit rig;
    rig.start();
    arrange(rig.cockpit(), kOld);
    rig.close();
    const MemoryFileSystem before = rig.files;

    for (const bool stopsThere : {false, true}) {
        for (int fault = 0, struck = 1; struck != 0; ++fault) {
            SCOPED_TRACE(testing::Message() << "operation " << fault << ", stop " << stopsThere);
            rig.files = before;
            rig.start();
            arrange(rig.cockpit(), kNew);
            struck = exitWithFault(rig, fault, stopsThere);

            rig.start();
            ASSERT_TRUE(rig.running());
            const auto oldOrNew = AnyOf(struck != 0 ? kOld : kNew, kNew);
            EXPECT_THAT(rig.cockpit().settings.tcasRange, oldOrNew);
            EXPECT_THAT(rig.cockpit().display.displayMode, oldOrNew);
            EXPECT_THAT(rig.cockpit().layout.element(elCaptainND).PosX, oldOrNew);
            rig.close();
        }
    }
}

TEST(FailingDisk, AReadOnlyFolderStillRuns) {
    TestCockpit rig;
    rig.files.fails = [](Operation operation, std::string_view) {
        return operation > Operation::List;
    };
    rig.hold(standin::cruise());
    rig.run(2);
    EXPECT_TRUE(rig.frame().text("CMD"));
    rig.close();
    EXPECT_FALSE(rig.files.has("zar.set"));
}

}  // namespace
}  // namespace zar
