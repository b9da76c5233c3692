// What must hold for every export, whatever it does.

#include <cstdlib>
#include <random>
#include <type_traits>

#include "simtap/export_table.h"
#include "tests/simtap/bench.h"

namespace {

std::size_t allocations = 0;

}  // namespace

// Out of line, or the compiler pairs its own `new` with this `free`.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    return std::malloc(size);
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace simtap {
namespace {

/// The sizes of the callers' buffers, for the exports that fill one.
std::size_t bufferSize(std::string_view name) {
    constexpr std::pair<std::string_view, std::size_t> kSizes[] = {
        {"fsReadKB", 1024},    {"PopRemote", 700}, {"PopLocks", 60},
        {"fsReadNetDir", 128}, {"qvACP", 32},      {"getTCASLabel", 19}};
    for (const auto& [listed, size] : kSizes) {
        if (listed == name) return size;
    }
    return 256;
}

/// Calls exports with random arguments and sees that they write only where they may.
class Caller {
public:
    template <class... Arguments>
    void call(std::string_view name, std::int32_t(SIMTAP_CALL* function)(Arguments*...)) {
        if (name.starts_with("fsInitialize")) return;

        std::ranges::generate(before_, [this] { return static_cast<unsigned char>(random_()); });
        after_.fill(before_);
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            function(static_cast<Arguments*>(static_cast<void*>(after_[Index].data()))...);
        }
        (std::index_sequence_for<Arguments...>());
        expectUntouchedBeyond({writableSize<Arguments>(name)...}, name);
    }

    void callAll() {
#define SIMTAP_ENTRY(name) call(#name, name);
#include "simtap/export_entries.inc"
#undef SIMTAP_ENTRY
    }

private:
    using Variable = std::array<unsigned char, 1024 + 16>;

    template <class Argument>
    static std::size_t writableSize(std::string_view name) {
        if constexpr (std::is_const_v<Argument>) {
            return 0;
        } else if constexpr (std::is_void_v<Argument> || std::is_same_v<Argument, char>) {
            return bufferSize(name);
        } else {
            return sizeof(Argument);
        }
    }

    void expectUntouchedBeyond(std::initializer_list<std::size_t> sizes, std::string_view name) {
        const Variable* variable = after_.data();
        for (const std::size_t size : sizes) {
            EXPECT_TRUE(
                std::equal(before_.begin() + size, before_.end(), variable++->begin() + size))
                << name;
        }
    }

    std::minstd_rand random_;
    Variable before_{};
    alignas(double) std::array<Variable, 24> after_{};
};

using Exports = Bench;

TEST_F(Exports, AreAllThere) {
    EXPECT_EQ(exportTable().size(), 209U);
    EXPECT_EQ(findExport("fsReadData"), reinterpret_cast<void*>(&fsReadData));
    EXPECT_EQ(findExport("fsRead"), nullptr);
}

TEST_F(Exports, KeepToTheCallersVariablesWhateverTheServerDoes) {
    using enum standin::Behaviour;
    Caller caller;
    std::minstd_rand random;
    sim.tamper = nullptr;
    for (const auto behaviour : {Normal, Normal, Normal, Garbage, Stalled, Gone}) {
        for (std::size_t offset = 0; offset < 0x10000; ++offset)
            sim.area.set(offset, static_cast<std::uint8_t>(random()));
        fsInitialize(in(1.0));
        sim.behaviour = behaviour;
        caller.callAll();
        poll();
        EXPECT_EQ(status == 0, behaviour == Normal);
        sim.behaviour = Normal;
    }
}

TEST_F(Exports, AllocateNothing) {
    Caller caller;
    sim.tamper = nullptr;
    const std::size_t before = allocations;
    caller.callAll();
    setGroups(1 + 2 + 4 + 64);
    poll();
    EXPECT_EQ(allocations, before);
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace simtap
