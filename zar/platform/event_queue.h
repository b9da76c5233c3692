#pragma once

#include <deque>
#include <optional>

#include "zar/platform/events.h"

namespace zar {

/// The events that wait for the end of the frame. Every back end delivers through one.
class EventQueue {
public:
    /// Hit tests use the last move, so a press or release gets a move of its own before it.
    void push(const Event& event);

    std::optional<Event> pop();

    bool empty() const { return events_.empty(); }

private:
    void pushMouse(const MouseEvent& event);

    std::deque<Event> events_;
    MouseButton held_ = MouseButton::None;
};

}  // namespace zar
