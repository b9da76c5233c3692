#include "zar/input/keys/window_announcement.h"

#include <algorithm>
#include <utility>

#include "zar/base/clock.h"
#include "zar/link/sim_link.h"

namespace zar {
namespace {

constexpr int kCommandWord = 0x5552;
constexpr int kWindowHandleWord = 0x5556;
constexpr int kTakeWindowCommand = 10;
constexpr double kStepSeconds = 2;

}  // namespace

void WindowAnnouncement::start(SimLink& link, std::uint32_t windowHandle, double now) {
    windowHandle_ = windowHandle;
    if (underWay()) {
        askedAgain_ = true;
        return;
    }
    sendHandle(link, now);
}

void WindowAnnouncement::update(SimLink& link, double now) {
    if (sent_ == Sent::Nothing || sentAt_.within(kStepSeconds, now)) return;
    if (sent_ == Sent::Handle) {
        link.WriteSimInt(kCommandWord, kTakeWindowCommand);
        send(link, Sent::Command, now);
    } else if (sent_ == Sent::Command) {
        link.WriteSimInt(kCommandWord, 0);
        send(link, Sent::Withdrawal, now);
    } else if (std::exchange(askedAgain_, false)) {
        sendHandle(link, now);
    } else {
        sent_ = Sent::Nothing;
    }
}

void WindowAnnouncement::finish(SimLink& link, Clock& clock) {
    // Not less, lest a rounded sum leave the step a hair short of its end.
    constexpr double kShortestWait = 0.01;
    while (underWay()) {
        clock.sleep(std::max(kStepSeconds - sentAt_.age(clock.now()), kShortestWait));
        update(link, clock.now());
    }
}

void WindowAnnouncement::sendHandle(SimLink& link, double now) {
    link.WriteSimLong(kWindowHandleWord, static_cast<std::int32_t>(windowHandle_));
    send(link, Sent::Handle, now);
}

void WindowAnnouncement::send(SimLink& link, Sent what, double now) {
    link.fsRequest();
    sent_ = what;
    sentAt_.set(now);
}

}  // namespace zar
