#pragma once

#include <cstdint>

#include "zar/state/stamp.h"

namespace zar {

class SimLink;

/// Hands the main window to another program of the cockpit: its handle, then a command, then the
/// command's withdrawal. Each is sent at once and stands for two seconds.
class WindowAnnouncement {
public:
    /// Does nothing while one is under way.
    void start(SimLink& link, std::uint32_t windowHandle, double now);
    void update(SimLink& link, double now);

private:
    enum class Sent { Nothing, Handle, Command, Withdrawal };

    void send(SimLink& link, Sent what, double now);

    Sent sent_ = Sent::Nothing;
    Stamp sentAt_;
};

}  // namespace zar
