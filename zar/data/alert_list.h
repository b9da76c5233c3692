#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "zar/state/alert_state.h"

// The crew alerting list. Conditions are stated anew in every frame; the list keeps their order.

namespace zar {

/// Who raises a message. The systems program can suppress ours, but never its own.
enum class MessageSource { Display, SystemsProgram };

/// Raises or clears a message such as "2 ENG # FAIL": the level digit, a blank and the text, in
/// which "#" stands for `engine`. In one frame, only the first call for a text counts.
void MessageHandler(AlertState& alerts, double now, std::string_view text, bool set, int engine = 0,
                    MessageSource source = MessageSource::Display);

enum class AlertListStyle {
    Paged,      ///< Eleven lines a page.
    FirstNine,  ///< The round-dial 737 has no room for more.
};

/// What the message display draws. It points into the list, so it is good for this frame only.
struct AlertPage {
    static constexpr std::size_t kLines = 11;

    std::array<const MessageEntry*, kLines> entries{};
    std::size_t count = 0;
    int pageLabel = 0;  ///< The number after "PG"; 0 while there is only one page.
    bool recallShown = false;

    std::span<const MessageEntry* const> lines() const { return {entries.data(), count}; }
};

/// The page to draw. Also notes that the list is on show, and how many pages it has.
AlertPage showAlertPage(AlertState& alerts, double now, AlertListStyle style);

/// The cancel key: turns the page and, after the last, hides all but the memos.
void cancelMessages(AlertState& alerts, double now);
/// The recall key: lists the cancelled messages again.
void recallMessages(AlertState& alerts, double now);

/// Lets each master light go out once no message of its level is listed.
void updateMasterLights(AlertState& alerts);

}  // namespace zar
