#include "zar/data/alert_list.h"

#include <algorithm>
#include <optional>

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/data/text_hash.h"

namespace zar {
namespace {

constexpr int kLinesPerPage = AlertPage::kLines;
constexpr int kOwnMessagesSuppressed = 1;
constexpr double kRecallSeconds = 1.5;

using TextBuffer = std::array<char, 128>;

/// `text` with the engine number for its first "#". The buffer spares every frame an allocation.
std::string_view withEngine(std::string_view text, int engine, TextBuffer& buffer) {
    const std::size_t mark = text.find('#');
    if (mark >= buffer.size()) return text;

    const std::size_t length = text.copy(buffer.data(), buffer.size());
    buffer[mark] = hexText(static_cast<std::uint32_t>(engine)).back();
    return {buffer.data(), length};
}

std::optional<AlertLevel> levelOf(std::string_view text) {
    if (text.size() <= 2 || text[0] < '1' || text[0] > '4') return std::nullopt;
    return static_cast<AlertLevel>(text[0] - '0');
}

bool firstInThisFrame(AlertState& alerts, std::string_view text) {
    const std::uint64_t hash = caseBlindHash(text);
    if (std::ranges::count(alerts.activeMessages, hash) > 0) return false;
    alerts.activeMessages.push_back(hash);
    return true;
}

bool listedBefore(const MessageEntry& a, const MessageEntry& b) {
    return a.level != b.level ? a.level < b.level : b.raisedAt < a.raisedAt;
}

void raise(AlertState& alerts, std::string_view text, AlertLevel level, double now) {
    MessageEntry entry{std::string(text), level};
    entry.raisedAt.set(now);
    const auto place = std::ranges::upper_bound(alerts.messageList, entry, listedBefore);
    alerts.messageList.insert(place, std::move(entry));

    if (level == AlertLevel::Warning) alerts.masterWarningOn = true;
    if (level == AlertLevel::Caution) alerts.masterCautionOn = true;
}

bool isListed(const AlertState& alerts, const MessageEntry& entry) {
    return entry.level == AlertLevel::Memo || alerts.messageCancelTime < entry.raisedAt;
}

bool anyListed(const AlertState& alerts, AlertLevel level) {
    return std::ranges::any_of(alerts.messageList, [&](const MessageEntry& entry) {
        return entry.level == level && isListed(alerts, entry);
    });
}

int listedCount(const AlertState& alerts) {
    return static_cast<int>(std::ranges::count_if(
        alerts.messageList, [&](const MessageEntry& entry) { return isListed(alerts, entry); }));
}

/// At most `lines` of the listed messages, after the first `skipped`.
AlertPage slice(const AlertState& alerts, int skipped, std::size_t lines) {
    AlertPage page;
    for (const MessageEntry& entry : alerts.messageList) {
        if (page.count == lines) break;
        if (isListed(alerts, entry) && --skipped < 0) page.entries[page.count++] = &entry;
    }
    return page;
}

}  // namespace

void MessageHandler(AlertState& alerts, double now, std::string_view text, bool set, int engine,
                    MessageSource source) {
    TextBuffer buffer;
    const std::string_view message = withEngine(text, engine, buffer);
    const auto level = levelOf(message);
    if (!level || !firstInThisFrame(alerts, message)) return;

    const bool suppressed =
        source == MessageSource::Display && alerts.messageMode == kOwnMessagesSuppressed;
    const bool wanted = set && !suppressed;
    const std::string_view words = message.substr(2);
    const auto entry = std::ranges::find(alerts.messageList, words, &MessageEntry::text);
    const bool raised = entry != alerts.messageList.end();

    if (wanted && !raised) raise(alerts, words, *level, now);
    if (raised && !wanted) alerts.messageList.erase(entry);
}

AlertPage showAlertPage(AlertState& alerts, double now, AlertListStyle style) {
    const int listed = listedCount(alerts);
    alerts.alertListShown = true;
    alerts.activeMessages.clear();
    alerts.messagePageCount = static_cast<double>(listed) / kLinesPerPage;
    const bool recalled = alerts.messageRecallTime.within(kRecallSeconds, now);
    if (style == AlertListStyle::FirstNine) {
        AlertPage page = slice(alerts, 0, 9);
        page.recallShown = recalled;
        return page;
    }

    const int lastPage = std::max(listed - 1, 0) / kLinesPerPage;
    const int shown = std::clamp(alerts.messagePage, 0, lastPage);
    AlertPage page = slice(alerts, shown * kLinesPerPage, AlertPage::kLines);
    page.pageLabel = lastPage > 0 ? shown + 1 : 0;
    page.recallShown = recalled;
    return page;
}

void cancelMessages(AlertState& alerts, double now) {
    const double pages = alerts.messagePageCount;
    if (pages > 1 && alerts.messagePage < floorToInt(pages)) {
        ++alerts.messagePage;
    } else {
        alerts.messagePage = 0;
        alerts.messageCancelTime.set(now);
    }
}

void recallMessages(AlertState& alerts, double now) {
    alerts.messageRecallTime.set(now);
    alerts.messageCancelTime.clear();
    alerts.messagePage = 0;
}

void updateMasterLights(AlertState& alerts) {
    if (!anyListed(alerts, AlertLevel::Warning)) alerts.masterWarningOn = false;
    if (!anyListed(alerts, AlertLevel::Caution)) alerts.masterCautionOn = false;
}

}  // namespace zar
