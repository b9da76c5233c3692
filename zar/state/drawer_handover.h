#pragma once

#include <string>

namespace zar {

/// `loadFactor625` in level flight.
inline constexpr double kOneG = 625;

/// A pilot's altimeter setting, pre-selected while STD is shown.
struct PreselectedBaro {
    double inHg = 0;       ///< 0 none.
    double wordCopy = 0;   ///< The cockpit's word in the last frame that showed a pressure.
    bool changed = false;  ///< The word has changed since then.
};

/// What one drawer leaves for another. What a drawer keeps for itself is in its own memory.
struct DrawerHandover {
    // Set by a composition around the display that it places
    double zarEicasScale = 1;         ///< Scale of the engine display.
    bool lowerEngineRequest = false;  ///< One-shot: draw the engine display as the lower page.
    double ndGroupScale = 1;          ///< Scale of the ND.
    double ehsiScale = 0;             ///< Scale of the ND in a classic panel.
    bool ndEmbeddedInZar = false;     ///< The ND is being drawn inside the primary display.
    bool ndInLowerPane = false;       ///< The ND is being drawn on the lower display.

    // The primary display's geometry, drawing units
    double zarTapeShift = 0;  ///< Vertical shift of its parts; 0 outside it.
    double tapeOffset = 0;    ///< Vertical offset of the tapes and the ND's information layer.
    double altTapeScale =
        3.4;  ///< Feet to a unit of the altitude tape, as its artwork was compiled.

    // Between attitude indicator and tapes
    double amberLowTop = 0;         ///< Top of the low-speed amber band, kt.
    double loadFactor625 = 0;       ///< Smoothed load factor; 625 is 1 g.
    bool speedBracketMode = false;  ///< The speed bug is drawn as a bracket.
    PreselectedBaro preselCapt;
    PreselectedBaro preselFo;

    // Flaps
    int flapLeverPos = 0;              ///< On the detent table's scale, 0 to 40.
    int flapLeverPosPrev = 0;          ///< Before its last update.
    std::string speedTapeVar;          ///< Setting of the present detent: "UP" or the number.
    std::string currentFlapsText;      ///< The same without leading blanks.
    bool flapIndicationShown = false;  ///< Lets the hidden flaps gauge draw once.

    bool standbyGyroOff = false;

    bool ndTapeShifted() const { return zarTapeShift != 0; }
};

}  // namespace zar
