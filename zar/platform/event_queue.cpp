#include "zar/platform/event_queue.h"

namespace zar {
namespace {

MouseButton heldAfter(const MouseEvent& event, MouseButton heldBefore) {
    const int held = static_cast<int>(heldBefore);
    const int button = static_cast<int>(event.button);
    if (event.action == MouseAction::Press) return static_cast<MouseButton>(held | button);
    if (event.action == MouseAction::Release) return static_cast<MouseButton>(held & ~button);
    return event.button;
}

}  // namespace

void EventQueue::push(const Event& event) {
    if (const auto* mouse = std::get_if<MouseEvent>(&event)) return pushMouse(*mouse);

    // Dragging a border reports many sizes in one frame, and only the last one matters.
    const bool repeatedResize =
        std::holds_alternative<ResizeEvent>(event) && !events_.empty() && events_.back() == event;
    if (!repeatedResize) events_.push_back(event);
}

std::optional<Event> EventQueue::pop() {
    if (events_.empty()) return std::nullopt;
    const Event event = events_.front();
    events_.pop_front();
    return event;
}

void EventQueue::pushMouse(const MouseEvent& event) {
    if (event.action != MouseAction::Move) {
        events_.emplace_back(
            MouseEvent{MouseAction::Move, event.position, held_, event.modifiers, event.window});
    }
    events_.emplace_back(event);
    held_ = heldAfter(event, held_);
}

}  // namespace zar
