#pragma once

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "simtap/bytes.h"
#include "simtap/simtap.h"
#include "standin/in_process.h"

namespace simtap {

/// An input argument; it lives until the end of the statement.
template <class Value>
const Value* in(const Value& value) {
    return &value;
}

/// A read or write as the server saw it: offset and size, or offset and the first 8 bytes.
using Seen = std::pair<std::uint32_t, std::uint64_t>;

/// The library, connected to a stand-in whose interface area is all zeros.
class Bench : public testing::Test {
protected:
    Bench() {
        sim.tamper = [this](std::span<std::byte> block, int&) { watch(block); };
        EXPECT_EQ(fsInitialize(in(1.0)), 0);
    }

    /// Calls an export whose `Count` arguments are all outputs of one type; -1 marks the unwritten.
    template <std::size_t Count, class Output = double>
    std::array<Output, Count> outputs(auto* function) {
        std::array<Output, Count> values;
        values.fill(-1);
        status = std::apply([function](auto&... each) { return function(&each...); }, values);
        return values;
    }

    /// The same, once the reader's block has been fetched.
    template <std::size_t Count, class Output = double>
    std::array<Output, Count> fetched(auto* function) {
        outputs<Count, Output>(function);
        poll();
        return outputs<Count, Output>(function);
    }

    std::array<double, 13> poll() { return outputs<13>(fsReadData); }

    void setGroups(double mask) {
        double unused = 0;
        fsProgSet(&mask, &unused, &unused);
    }

    void setWord(std::size_t offset, int value) {
        sim.area.set(offset, static_cast<std::uint16_t>(value));
    }

    bool wasRead(std::uint32_t offset, std::uint32_t size) const {
        return std::ranges::count(reads, Seen{offset, size}) > 0;
    }

    standin::Simulator sim;
    standin::InProcessLink transport{sim};
    std::int32_t status = -1;  ///< Of the last call through `outputs`.
    std::vector<Seen> reads;   ///< Of the last exchange.
    std::vector<Seen> writes;

private:
    void watch(std::span<std::byte> block) {
        reads.clear();
        writes.clear();
        for (const std::byte* record = block.data(); load<std::uint32_t>(record) != 0;) {
            const auto [kind, offset, size] = load<std::array<std::uint32_t, 3>>(record);
            std::uint64_t data = 0;
            std::memcpy(&data, record + 12, std::min(size, 8U));
            if (kind == 1) reads.emplace_back(offset, size);
            if (kind == 2) writes.emplace_back(offset, data);
            record += (kind == 1 ? 16 : 12) + size;
        }
    }
};

}  // namespace simtap
