#pragma once

#include "zar/frame/displays.h"

namespace zar {

struct DisplayState;

/// All six displays of a two-pilot cockpit in one window.
///
/// The drawers know only one side's selections, so each side's saved ones are loaded before its
/// displays are drawn, and the window's own are put back afterwards.
class SixDisplayLayout {
public:
    void draw(Displays& displays);

    /// Gives the window its configured side back once another layout, or the 787-style screen, is
    /// shown.
    void leaveIfNotShown(Cockpit& cockpit);

private:
    void drawCaptainsSide(Displays& displays);
    void drawFirstOfficersSide(Displays& displays);
    void followBaroUnit(DisplayState& display, bool hectopascals);

    bool shown_ = false;
    bool sidesStarted_ = false;  ///< The sides have had their first selections.
    bool altReadoutSourceLast_ = false;
};

}  // namespace zar
