#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zar/state/stamp.h"

namespace zar {

/// The digit with which a message text begins.
enum class AlertLevel { Warning = 1, Caution = 2, Advisory = 3, Memo = 4 };

/// One raised message.
struct MessageEntry {
    std::string text;  ///< Without its level digit.
    AlertLevel level = AlertLevel::Memo;
    Stamp raisedAt;
};

/// Bits of `vsiState`.
namespace traffic_advisory {
inline constexpr int kUpperZone = 1;  ///< The red pitch zone lies above the aircraft symbol.
inline constexpr int kLowerZone = 2;  ///< It lies below.
inline constexpr int kTraffic = 4;
inline constexpr int kResolution = 8;
}  // namespace traffic_advisory

/// The crew alerting messages, and the warnings that stand on the primary flight display.
struct AlertState {
    // The message list; change it through `zar/data/alert_list.h`
    std::vector<MessageEntry> messageList;      ///< By level, newest first.
    std::vector<std::uint64_t> activeMessages;  ///< Hashes of the texts handled in this frame.
    std::vector<std::string> sysMessages;       ///< The systems program's texts, by their bit.
    int messageMode = 0;                        ///< 1 suppresses the program's own messages.
    bool alertListShown = false;                ///< This window has drawn the list at least once.
    bool masterWarningOn = false;
    bool masterCautionOn = false;

    // Paging, cancel and recall
    int messagePage = 0;          ///< From 0.
    double messagePageCount = 0;  ///< Listed messages / 11, as last drawn.
    Stamp messageCancelTime;      ///< Only memos and later messages are listed.
    Stamp messageRecallTime;

    // Flight path warnings
    bool windshearShown = false;
    Stamp windshearSince;
    bool pullUpShown = false;
    Stamp pullUpSince;
    bool warningTestRequest = false;  ///< Starts the warning test, and stays set while it runs.

    // Traffic
    int vsiState = 0;             ///< See `traffic_advisory`.
    int tcasRaVerticalSpeed = 0;  ///< Limit of the resolution advisory, ft/min; 0 none.
    bool tcasAuralOff = false;
    Stamp tcasTestTime;  ///< Set while the self-test runs.
};

}  // namespace zar
