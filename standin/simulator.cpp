#include "standin/simulator.h"

#include <cstring>

#include "standin/publish.h"

namespace standin {
namespace {

constexpr std::size_t kActivityCounter = 0x337E;

enum class Kind : std::uint32_t { End, Read, Write };

/// How both kinds of record begin. A read goes on with four bytes that are the client's business.
struct RecordHead {
    Kind kind;
    std::uint32_t offset;
    std::uint32_t size;
};

void scribble(std::span<std::byte> block, std::uint32_t seed) {
    for (std::byte& each : block) {
        seed = seed * 1664525 + 1013904223;
        each = static_cast<std::byte>(seed >> 24);
    }
}

}  // namespace

void Simulator::load(const FlightState& state) {
    publishSetup(state, area);
    publishFlight(state, area);
}

std::optional<int> Simulator::answer(std::span<std::byte> block) {
    ++exchanges;
    if (behaviour == Behaviour::Stalled || behaviour == Behaviour::Gone) return std::nullopt;

    area.set(kActivityCounter,
             static_cast<std::uint16_t>(area.get<std::uint16_t>(kActivityCounter) + 1));
    int reply = serveRecords(block) ? 1 : 0;
    if (behaviour == Behaviour::Garbage) scribble(block, static_cast<std::uint32_t>(exchanges));
    if (tamper) tamper(block, reply);
    return reply;
}

bool Simulator::serveRecords(std::span<std::byte> block) {
    while (block.size() >= sizeof(Kind)) {
        RecordHead head{};
        std::memcpy(&head, block.data(), std::min(sizeof head, block.size()));
        if (head.kind != Kind::Read && head.kind != Kind::Write) return head.kind == Kind::End;

        const std::size_t headSize = sizeof head + (head.kind == Kind::Read ? 4 : 0);
        if (headSize > block.size() || head.size > block.size() - headSize) return false;

        const auto data = block.subspan(headSize, head.size);
        if (head.kind == Kind::Read) {
            area.read(head.offset, data);
        } else {
            area.write(head.offset, data);
        }
        block = block.subspan(headSize + head.size);
    }
    return false;
}

}  // namespace standin
