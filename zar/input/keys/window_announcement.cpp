#include "zar/input/keys/window_announcement.h"

#include "zar/link/sim_link.h"

namespace zar {
namespace {

constexpr int kCommandWord = 0x5552;
constexpr int kWindowHandleWord = 0x5556;
constexpr int kTakeWindowCommand = 10;
constexpr double kStepSeconds = 2;

}  // namespace

void WindowAnnouncement::start(SimLink& link, std::uint32_t windowHandle, double now) {
    if (sent_ != Sent::Nothing) return;
    link.WriteSimLong(kWindowHandleWord, static_cast<std::int32_t>(windowHandle));
    send(link, Sent::Handle, now);
}

void WindowAnnouncement::update(SimLink& link, double now) {
    if (sentAt_.within(kStepSeconds, now)) return;
    if (sent_ == Sent::Handle) {
        link.WriteSimInt(kCommandWord, kTakeWindowCommand);
        send(link, Sent::Command, now);
    } else if (sent_ == Sent::Command) {
        link.WriteSimInt(kCommandWord, 0);
        send(link, Sent::Withdrawal, now);
    } else {
        sent_ = Sent::Nothing;
    }
}

void WindowAnnouncement::send(SimLink& link, Sent what, double now) {
    link.fsRequest();
    sent_ = what;
    sentAt_.set(now);
}

}  // namespace zar
