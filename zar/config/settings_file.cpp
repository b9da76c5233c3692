#include "zar/config/settings_file.h"

#include <optional>
#include <vector>

#include "zar/config/key_value.h"
#include "zar/config/saved_settings.h"
#include "zar/config/settings_keys.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr std::string_view kTemporaryFile = "opfd.ini";

/// Nothing when the file could not be read. `report` has a refused file logged: once for the two
/// readings of the start.
std::optional<std::vector<KeyValue>> readSettingsLines(const ConfigContext& context, bool report) {
    Settings& settings = context.cockpit.settings;
    const auto file = report ? context.readOrReport(kSettingsFile) : context.read(kSettingsFile);
    if (!file) {
        // A file that was there a moment ago is more likely out of sight than gone.
        const bool lost = context.cockpit.program.settingsFileSeen;
        if (context.exists(kSettingsFile) ? !settings.settingsLoaded : lost) {
            settings.settingsUnread = true;
        }
        return std::nullopt;
    }
    context.cockpit.program.settingsFileSeen = true;

    std::vector<KeyValue> lines;
    for (const std::string_view line : splitLines(*file)) {
        if (auto parsed = parseKeyValue(trimmed(line))) lines.push_back(std::move(*parsed));
    }
    return lines;
}

/// These are on after every reading of a file that does not switch them off.
void restorePassDefaults(Settings& settings) {
    settings.qualityHi = true;
    settings.demoFlight = true;
    settings.logEnabled = true;
    settings.benchmark = true;
}

/// A title bar that the file has given no name shows the product's.
void nameWindowByDefault(Settings& settings) {
    const bool unnamed =
        settings.windowCaption.empty() || settings.windowCaption == Settings{}.windowCaption;
    if (unnamed && settings.titleBar && !settings.noFrameActive) {
        settings.windowCaption = productCaption();
    }
}

void completeAircraftType(Cockpit& cockpit) {
    const bool typeFromCdu =
        cockpit.autopilot.cduRunning() && equalsIgnoringCase(cockpit.aircraft.acType, "cdu");
    if (typeFromCdu && cockpit.settings.aircraftType.empty()) cockpit.settings.aircraftType = "CDU";
}

void correctBeforeSaving(Settings& settings) {
    if (settings.titleBar) settings.noFrameActive = false;
    // An unset width is drawn as 0.5, but would be read back as 1.
    if (settings.drawLineWidth < 0.1) settings.drawLineWidth = 0.5;
    if (settings.fontFactor < 0.2) settings.fontFactor = 1;
    if (settings.navFontFactor < 0.2) settings.navFontFactor = 1;
    if (settings.tcasFontFactor < 0.1) settings.tcasFontFactor = 0.8;
    if (settings.tcasAltRange >= kFullTcasAltRange) settings.tcasAltRange = 0;
}

}  // namespace

void readStartSettings(const ConfigContext& context) {
    const bool report = false;
    const auto lines = readSettingsLines(context, report);
    // No later reading applies these keys, so a file that a later reading finds is not saved over.
    if (!lines) context.cockpit.program.startKeysUnread = true;
    for (const auto& [key, value] : lines.value_or(std::vector<KeyValue>{})) {
        applyStartKey(context, key, value);
    }
}

void DoIni(const ConfigContext& context) {
    Cockpit& cockpit = context.cockpit;
    Settings& settings = cockpit.settings;
    const bool firstPass = !settings.settingsLoaded;

    if (firstPass) settings.frameFile = firstBezelPicture(context.files);
    restorePassDefaults(settings);
    const bool report = true;
    const auto lines = readSettingsLines(context, report);
    // A reading of the whole file brings back what an earlier one missed, but for the start keys.
    if (lines) settings.settingsUnread = cockpit.program.startKeysUnread;
    for (const auto& [key, value] : lines.value_or(std::vector<KeyValue>{})) {
        applySettingsLine(context, key, value);
    }
    settings.settingsLoaded = true;

    if (firstPass) {
        cockpit.aircraft.typeReloadPending = true;
        nameWindowByDefault(settings);
    }
    completeAircraftType(cockpit);
    cockpit.requests.rebuildControls = true;
    cockpit.requests.relist = true;
}

bool SaveIni(const ConfigContext& context) {
    Cockpit& cockpit = context.cockpit;
    if (cockpit.settings.settingsUnread) return false;

    correctBeforeSaving(cockpit.settings);
    completeAircraftType(cockpit);
    return context.replace(kSettingsFile, settingsFileText(cockpit), kTemporaryFile);
}

}  // namespace zar
