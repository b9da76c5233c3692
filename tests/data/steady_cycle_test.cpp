#include <cstdlib>

#include "tests/data/data_fixture.h"

namespace {
std::size_t allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    return std::malloc(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace zar {
namespace {

using SteadyCycle = DataFixture;

TEST_F(SteadyCycle, AllocatesNothing) {
    files.put("sysvar.txt", "5600 2 HydPress1\n");
    files.put("messages.txt", "2 a message too long for a short string #\r\n");
    cockpit.alerts.alertListShown = true;
    setWord(0x54A0, 1);
    sim.area.setText(0x3D00, "An airliner with a long name");
    sim.area.setText(0x3E00, "C:\\A simulator in a long folder");
    run(12);
    ASSERT_EQ(cockpit.alerts.messageList.size(), 1U);

    const std::size_t before = allocations;
    run(60);
    EXPECT_EQ(allocations, before);
}

}  // namespace
}  // namespace zar
