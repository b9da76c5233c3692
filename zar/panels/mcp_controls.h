#pragma once

#include <span>
#include <string_view>

#include "zar/draw/scene.h"
#include "zar/state/input_state.h"

namespace zar {

enum class Widget { Button, Handle, Switch, Knob, Key, Selector };

/// When a click sends a control's command.
enum class Works { Always, PageNotEnlarged, EfisNotEnlarged };

/// A control of the graphical mode control panel or of its EFIS panel.
struct PanelControl {
    std::string_view name;  ///< As in `clickItems`.
    Widget widget;
    Point place;      ///< In its panel's units.
    int command = 0;  ///< To the mode control panel program; 0 none.
    Works works = Works::Always;

    constexpr ControlKind kind() const {
        if (widget == Widget::Knob) return ControlKind::Knob;
        return widget == Widget::Selector ? ControlKind::Selector : ControlKind::Button;
    }
};

/// Plus a position of the mode selector, 1 to 4, this is its command.
inline constexpr int kModeSelectorCommand = 500;

/// Where the enlarged EFIS panel stands on the page.
inline constexpr Point kDcpOffset{100, -100};
inline constexpr double kDcpScale = 2;
/// The EFIS panel's face spans these x of its own units, and y 0 to 100.
inline constexpr double kDcpFaceLeft = -110;
inline constexpr double kDcpFaceRight = -2;

// Where hot spots overlap, the earlier control is hit.
std::span<const PanelControl> mcpControls();
std::span<const PanelControl> efisControls();

/// The control that an entry of `clickItems` stands for, or null.
const PanelControl* controlOf(const McpButton& item);

/// Whether the entry is one of the EFIS panel's controls.
bool isEfisControl(const McpButton& item);

/// Whether the point lies on the enlarged EFIS panel's face, where its hot spots were entered.
bool onEnlargedEfisPanel(const InputState& input, Point point);

/// The EFIS panel stands beside the mode control panel while neither is enlarged.
bool efisPanelInPlace(const InputState& input);

/// Enters the shown controls that `clickItems` lacks. A hot spot stays where it was entered.
void registerControls(Scene& scene, Point origin, double scale);

/// Whether the keys place the page.
bool panelInSetUp(const InputState& input);

/// Forgets all hot spots and states; the next frame enters them afresh.
void clearClickItems(InputState& input);

}  // namespace zar
