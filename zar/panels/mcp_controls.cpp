#include "zar/panels/mcp_controls.h"

#include <algorithm>
#include <iterator>

#include "zar/base/rounding.h"
#include "zar/data/interface_words.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr PanelControl kMcpControls[] = {
    {"THR", Widget::Button, {60, 49}},
    {"SPD", Widget::Button, {60, 20}, 22, Works::EfisNotEnlarged},
    {"LNAV", Widget::Button, {156, 74}, 27},
    {"VNAV", Widget::Button, {156, 47}},
    {"FLCH", Widget::Button, {156, 20}, 24},
    {"HOLDH", Widget::Button, {210, 20}, 25},
    {"V/S", Widget::Button, {340, 20}, 31},
    {"HOLDA", Widget::Button, {394, 20}, 30},
    {"B/CRS", Widget::Button, {455, 74}},
    {"LOC", Widget::Button, {455, 47}, 28},
    {"APP", Widget::Button, {455, 20}, 29},
    {"CMD", Widget::Button, {492, 74}, 32},
    {"S", Widget::Handle, {5, 95}},   // set-up
    {"M", Widget::Handle, {23, 20}},  // enlarges the page
    {"AT", Widget::Switch, {59, 78}, 19, Works::EfisNotEnlarged},
    {"FD", Widget::Switch, {24, 54}, 37, Works::EfisNotEnlarged},  // the next code is "off"
    {"MACH", Widget::Switch, {91, 52}, 23, Works::EfisNotEnlarged},
    {"IAS", Widget::Knob, {108, 30}},
    {"HDG", Widget::Knob, {210, 48}},
    {"VS", Widget::Knob, {295, 30}},
    {"ALT", Widget::Knob, {394, 48}},
};

constexpr PanelControl kEfisControls[] = {
    {"CTR", Widget::Selector, {-56, 51}},  // ND mode
    {"TFC", Widget::Selector, {-89, 70}},  // ND range
    {"STD", Widget::Selector, {-24, 70}},  // altimeter setting
    {"E", Widget::Handle, {-24, 45}},      // both enlarge the EFIS panel
    {"F", Widget::Handle, {-88, 45}},
    {"WXR", Widget::Key, {-98, 12}, 301, Works::PageNotEnlarged},
    {"NAV AID", Widget::Key, {-77, 12}, 302, Works::PageNotEnlarged},
    {"ARPT", Widget::Key, {-56, 12}, 304, Works::PageNotEnlarged},
    {"RTE DATA", Widget::Key, {-35, 12}, 305, Works::PageNotEnlarged},
    {"WPT", Widget::Key, {-14, 12}, 303, Works::PageNotEnlarged},
};

void registerPanel(Scene& scene, std::span<const PanelControl> panel, Point origin, double scale) {
    constexpr int kMapPosition = 3;
    InputState& input = scene.cockpit.input;

    for (const PanelControl& control : panel) {
        if (input.findClickItem(control.name, control.kind())) continue;

        const int index = static_cast<int>(input.clickItems.size());
        const Point centre = origin + control.place * scale;
        McpButton& item = input.clickItems.emplace_back();
        item.name = control.name;
        item.kind = control.kind();
        item.x = centre.x;
        item.y = centre.y;

        if (item.name == "S") input.clickItemIndex = index;
        if (item.name == "HDG") item.value2 = 1;  // the bank limit's AUTO
        if (item.name == "CTR") {
            input.modeSelectorIndex = index;
            item.value2 = kMapPosition;
            scene.link.WriteSimInt(offset::kMcpCommand, kModeSelectorCommand + kMapPosition);
        }
    }
}

const McpButton* entryOf(const InputState& input, const PanelControl& control) {
    for (const McpButton& item : input.clickItems) {
        if (item.name == control.name && item.kind == control.kind()) return &item;
    }
    return nullptr;
}

}  // namespace

std::span<const PanelControl> mcpControls() { return kMcpControls; }
std::span<const PanelControl> efisControls() { return kEfisControls; }

const PanelControl* controlOf(const McpButton& item) {
    for (const auto panel : {mcpControls(), efisControls()}) {
        for (const PanelControl& control : panel) {
            if (control.name == item.name) return &control;
        }
    }
    return nullptr;
}

bool isEfisControl(const McpButton& item) {
    return std::ranges::any_of(
        kEfisControls, [&](const PanelControl& control) { return control.name == item.name; });
}

bool onEnlargedEfisPanel(const InputState& input, Point point) {
    if (!input.dcpEnlarged) return false;
    // Two of its controls, a row apart, give the panel's place and scale as they were entered.
    const PanelControl& mode = kEfisControls[0];
    const PanelControl& waypoint = std::end(kEfisControls)[-1];
    const McpButton* modeItem = entryOf(input, mode);
    const McpButton* waypointItem = entryOf(input, waypoint);
    if (!modeItem || !waypointItem) return false;
    const double scale = (waypointItem->x - modeItem->x) / (waypoint.place.x - mode.place.x);
    if (!(scale > 0)) return false;
    const Point origin = Point{modeItem->x, modeItem->y} - mode.place * scale;
    const Point local = (point - origin) * (1 / scale);
    return local.x > kDcpFaceLeft && local.x < kDcpFaceRight && local.y > 0 && local.y < 100;
}

bool efisPanelInPlace(const InputState& input) {
    return input.mcpZoomStep == 0 && !input.dcpEnlarged;
}

void registerControls(Scene& scene, Point origin, double scale) {
    const InputState& input = scene.cockpit.input;
    if (efisPanelInPlace(input)) registerPanel(scene, kEfisControls, origin, scale);
    registerPanel(scene, kMcpControls, origin, scale);
    if (input.dcpEnlarged) {
        registerPanel(scene, kEfisControls, origin + kDcpOffset * scale, scale * kDcpScale);
    }
}

bool panelInSetUp(const InputState& input) {
    const McpButton* handle = elementAt(input.clickItems, input.clickItemIndex);
    return input.clickItemIndex != 0 && handle && handle->value != 0;
}

void clearClickItems(InputState& input) {
    input.clickItems.assign(1, {});
    input.clickItemIndex = 0;
    input.modeSelectorIndex = 0;
}

}  // namespace zar
