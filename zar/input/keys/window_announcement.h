#pragma once

#include <cstdint>

#include "zar/state/stamp.h"

namespace zar {

class Clock;
class SimLink;

/// Hands the main window to another program of the cockpit: its handle, then a command, then the
/// command's withdrawal. Each is sent at once and stands for two seconds. Frames and other keys go
/// on meanwhile.
class WindowAnnouncement {
public:
    /// One asked for while another is under way follows it, whole. Asked for again meanwhile, as
    /// by a key held down, it still follows only once.
    void start(SimLink& link, std::uint32_t windowHandle, double now);
    void update(SimLink& link, double now);
    /// Sends what is still to come, waiting between the steps.
    void finish(SimLink& link, Clock& clock);
    bool underWay() const { return sent_ != Sent::Nothing; }

private:
    enum class Sent { Nothing, Handle, Command, Withdrawal };

    void sendHandle(SimLink& link, double now);
    void send(SimLink& link, Sent what, double now);

    Sent sent_ = Sent::Nothing;
    Stamp sentAt_;
    std::uint32_t windowHandle_ = 0;
    bool askedAgain_ = false;  ///< while one was under way
};

}  // namespace zar
