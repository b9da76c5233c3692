#include "zar/data/system_messages.h"

#include <algorithm>

#include "zar/base/file_tools.h"
#include "zar/base/text.h"
#include "zar/data/alert_list.h"
#include "zar/data/interface_words.h"
#include "zar/data/system_variables.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr std::size_t kMessageBits = 128;

/// Every line takes a bit, even an empty one. A line feed alone ends no line.
std::vector<std::string> messageLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < kMessageBits) {
        const std::string_view line = text.substr(0, text.find('\r'));
        lines.push_back(capitals(line));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

}  // namespace

void ResetSysMessages(const DataContext& context) {
    AlertState& alerts = context.cockpit.alerts;
    alerts.messageList.clear();
    if (!alerts.alertListShown) return;

    // A list that cannot be read raises nothing, rather than the texts of the last one.
    alerts.sysMessages.clear();
    if (!FileExists(context.files, context.log, kMessageFile)) return;
    if (const auto text = context.files.read(kMessageFile)) {
        alerts.sysMessages = messageLines(*text);
    }
}

void raiseSystemMessages(const Cycle& cycle) {
    AlertState& alerts = cycle.cockpit.alerts;
    int bit = 0;
    for (const std::string& text : alerts.sysMessages) {
        const double set =
            cycle.sysVars.BytesToValue(offset::kSystemMessages + bit / 8, bitField(bit % 8));
        MessageHandler(alerts, cycle.now, text, set != 0, 0, MessageSource::SystemsProgram);
        ++bit;
    }
}

}  // namespace zar
