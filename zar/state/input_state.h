#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zar/state/stamp.h"

namespace zar {

enum class ControlKind { Button, Selector, Knob };

/// A control of the graphical panels: all that its drawer and the mouse know of each other.
struct McpButton {
    std::string name;
    ControlKind kind = ControlKind::Button;
    double x = 0, y = 0;          ///< Centre of the hot spot, drawing units.
    double dragX = 0, dragY = 0;  ///< Where the mouse pressed it.
    bool held = false;
    double value = 0;   ///< Its state as the operator left it.
    double value2 = 0;  ///< Its state as the cockpit reports it.
    Stamp pressTime;
};

enum class GearLever { Unknown = -1, Up = 0, Off = 1, Down = 2 };

/// `menuState` from a key press until the data cycle has seen it.
inline constexpr int kKeyPressed = 10;

/// The operator's mouse, selection, menu and on-screen panels.
// Fields go by topic, not by size: there is one of it.
struct InputState {  // NOLINT(clang-analyzer-optin.performance.Padding)
    // Pointer
    double mouseX = 0, mouseY = 0;  ///< Drawing units of the layout.
    /// The pointer as its read-out shows it: in the units of the control panel while that is
    /// shown, of the menu while that is open. But for the menu's, it stays put during a drag.
    double readoutX = 0, readoutY = 0;
    double lastMouseX = 0, lastMouseY = 0;  ///< Window units, from the top left.
    bool showMouseCoords = false;           ///< The right button is held.
    bool controlsMouseRotated = false;      ///< Over the control panel it is turned by 90 degrees.
    Stamp pointerMoveTime;
    bool pointerHidden = false;

    // Arranging the screen
    int selectedElement = 0;  ///< 0 nothing, 1 to 10 that layout's view, else an element's number.
    int selectedFramePart = 0;  ///< The bezel part that the keys move; 0 none.
    Stamp selectionShownSince;
    Stamp lastInputTime;  ///< Of the last placement key or mouse input.
    bool dragActive = false;
    double dragAnchorX = 0, dragAnchorY = 0;  ///< Of the last drag step; X is 0 before the first.

    // Keys
    int menuState = 0;              ///< See `kKeyPressed`.
    bool efisKeysToStateB = false;  ///< The ND keys act on the first officer's side.

    // Menu
    bool menuOpen = false;
    Stamp menuOpenTime;
    std::string menuPage;     ///< Empty is the main page.
    bool menuClick = false;   ///< A click waits for the menu.
    std::string menuMessage;  ///< The timed message box; anything may raise one.

    // On-screen control panel
    double controlsSlide = 280;  ///< What is left of its slide into view, drawing units.
    GearLever gearLeverState = GearLever::Unknown;
    int flapLeverSetting = -1;  ///< Last clicked; -1 none.

    // Graphical mode control panel: placement
    double itemLayerX = 0, itemLayerY = 0, itemLayerScale = 0;
    int mcpZoomStep = 0;       ///< 0 to 2.
    bool dcpEnlarged = false;  ///< The EFIS control panel is drawn enlarged.
    double dragScale = 0;      ///< 0 or 1; 0 selects the customer's primary display.

    // Graphical mode control panel: controls. Entry 0 belongs to none, so an index of 0 is "none".
    std::vector<McpButton> clickItems = std::vector<McpButton>(1);
    int clickItemIndex = 0;  ///< The set-up handle.
    int modeSelectorIndex = 0;
    bool atArmSwitchOn = false;
    bool fdSwitchOn = false;

    // Graphical mode control panel: selections
    double mcpAirspeed = 0;  ///< Kt.
    double mcpMach = 0;      ///< Mach x 1000.
    bool mcpMachMode = false;
    double mcpHeading = 0;     ///< Degrees.
    double mcpVertSpeed = 0;   ///< Ft/min.
    double mcpAltDisplay = 0;  ///< Ft.
    double baroKnobValue = 0;  ///< InHg.
    Stamp lastKnobMoveTime;    ///< The cockpit's values wait while a knob is being turned.

    /// The entry of `clickItems` with this index, or null.
    McpButton* clickItem(int index);
    /// The control of this name and kind, or null before it was first drawn.
    McpButton* findClickItem(std::string_view name, ControlKind kind);
};

}  // namespace zar
