#include "zar/config/element_positions.h"

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/config/key_value.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr std::string_view kPositionsFile = "jxset.txt";
constexpr std::string_view kBackupFile = "jxset.backup.txt";
constexpr std::string_view kTemporaryFile = "jxset.new";

constexpr int kLastSavedSubItem = 7;
constexpr int kLastStandbyElement = 38;

struct Heading {
    int element;
    std::string_view text;
};

constexpr Heading kHeadings[] = {
    {elChronometer, "/Chronometer"},
    {elStandbyHorizon, "/Standby Horizon"},
    {elStandbyAltimeter, "/Standby Altimeter"},
    {elStandbySpeed, "/Standby Speed"},
    {elStandbyFlapsGauge, "/Standby Flaps Gauge"},
    {elTrimGauge, "/Trim Gauge"},
    {elCaptainZAR, "/Expanded F6 Positions"},
    {elCaptainZAR, "/Captain ZAR"},
    {elCaptainND, "/Captain ND"},
    {elUpperEICAS, "/Upper EICAS"},
    {elLowerEICAS, "/Lower EICAS"},
    {elFirstOfficerND, "/First Officer ND"},
    {elFirstOfficerZAR, "/First Officer ZAR"},
    {elGraphicalUserControls, "/Graphical User Controls"},
    {elArincAutopilot, "/Arinc Autopilot"},
};

struct Axis {
    std::string_view key;  ///< The sub-item's digit follows it.
    double SubItemOffset::*offset;
};

constexpr Axis kAxes[] = {
    {"PlusX", &SubItemOffset::x},
    {"PlusY", &SubItemOffset::y},
    {"PlusZ", &SubItemOffset::z},
};

/// The number that a value begins with. Unlike a setting's, it ends at the first blank and is
/// never hexadecimal, so a hand-edited "1 5" is 1.
double leadingNumber(std::string_view text) {
    const std::string_view number = text.substr(0, text.find_first_of(" \t"));
    return number.starts_with('&') ? 0 : valueOf(number);
}

double zoomOf(std::string value) {
    if (const auto comma = value.find(','); comma != std::string::npos) value[comma] = '.';
    return leadingNumber(value);
}

void applyLine(ElementPlacement& element, const KeyValue& line) {
    const auto& [key, value] = line;
    if (key == "posx") element.PosX = leadingNumber(value);
    if (key == "posy") element.PosY = leadingNumber(value);
    if (key == "zoom") element.Zoom = zoomOf(value);
    if (key == "hide") element.Hide = isYesOn(value);
    if (key == "active") element.Active = isYesOn(value);

    for (const Axis& axis : kAxes) {
        if (!contains(key, lowerCase(axis.key))) continue;
        SubItemOffset* item = elementAt(element.Plus, nearest(leadingNumber(mid(key, 6, 1))));
        if (item != nullptr) item->*axis.offset = leadingNumber(value);
    }
}

std::string subItemLines(const ElementPlacement& element) {
    std::string lines;
    for (unsigned item = 1; item <= kLastSavedSubItem; ++item) {
        for (const Axis& axis : kAxes) {
            const double offset = element.Plus[item].*axis.offset;
            if (offset == 0) continue;
            appendLine(lines, join(axis.key, hexText(item), "=", savedNumber(offset), " "));
        }
    }
    return lines;
}

bool isArranged(const ElementPlacement& element) {
    return nearest(element.PosX) != 0 || nearest(element.PosY) != 0 || element.Zoom != 0 ||
           element.Hide || element.Active || !subItemLines(element).empty();
}

void appendElement(std::string& file, int id, const ElementPlacement& element) {
    for (const Heading& heading : kHeadings) {
        if (heading.element != id) continue;
        appendLine(file);
        appendLine(file, heading.text);
    }

    const bool standby = within(id, elStandbyHorizon, kLastStandbyElement);
    const double zoom = standby && element.Zoom == 0 ? 1 : element.Zoom;
    appendLine(file, join("ID=", savedNumber(id), " "));
    appendLine(file, join("PosX=", savedNumber(element.PosX)));
    appendLine(file, join("PosY=", savedNumber(element.PosY)));
    appendLine(file, join("Zoom=", formatNumber(zoom, "0.000")));
    appendLine(file, join("Hide=", SaveValue(element.Hide)));
    appendLine(file, join("Active=", SaveValue(element.Active)));
    file += subItemLines(element);
}

std::string positionsText(const LayoutState& layout) {
    std::string file;
    appendLine(file, "/element positions");
    for (int id = 1; id <= kLastElement; ++id) {
        if (isArranged(layout.element(id))) appendElement(file, id, layout.element(id));
    }
    return file;
}

}  // namespace

bool readElementPositions(const ConfigContext& context) {
    const auto read = context.readOrReport(kPositionsFile);
    if (!read && context.exists(kPositionsFile)) return false;
    const std::string file = read.value_or("");
    auto& elements = context.cockpit.layout.elements;
    ElementPlacement* current = &elements[elNone];

    for (const std::string_view text : splitLines(file)) {
        const auto line = parseKeyValue(trimmed(text));
        if (!line || line->key.starts_with('/')) continue;
        if (line->key == "id") current = elementAt(elements, nearest(leadingNumber(line->value)));
        if (current != nullptr) applyLine(*current, *line);
    }
    return true;
}

bool saveElementPositions(const ConfigContext& context) {
    // The backup holds the file of the previous exit, also when this one cannot be saved.
    if (context.exists(kPositionsFile)) {
        SafeFileCopy(context.files, context.log, kPositionsFile, kBackupFile);
    }
    return context.replace(kPositionsFile, positionsText(context.cockpit.layout), kTemporaryFile);
}

}  // namespace zar
