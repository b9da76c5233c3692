#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "standin/flight_state.h"
#include "standin/interface_area.h"

namespace standin {

enum class Behaviour {
    Normal,
    Stalled,  ///< Can be found, but answers nothing.
    Gone,     ///< Cannot be found.
    Garbage,  ///< Overwrites the whole block and claims success.
};

/// The simulator's side of the protocol, whatever the transport. Its interface area starts as
/// zeros.
class Simulator {
public:
    /// Publishes `state` and leaves it standing. Words that it says nothing of keep their values.
    void load(const FlightState& state);

    /// Carries out the records of a client's block. The reply value, or nothing for no answer.
    std::optional<int> answer(std::span<std::byte> block);

    InterfaceArea area;
    Behaviour behaviour = Behaviour::Normal;
    std::string windowClass = "FS98MAIN";
    std::string title = "Stand-in simulator";

    /// Sees each answered block and its reply value before the client does, and may change both.
    std::function<void(std::span<std::byte> block, int& reply)> tamper;

    int exchanges = 0;  ///< Blocks sent to it so far, answered or not.

private:
    bool serveRecords(std::span<std::byte> block);
};

}  // namespace standin
