#pragma once

#include <string>

#include "zar/state/stamp.h"

namespace zar {

/// `programVersion` once the customer layout's graphical panel has run.
inline constexpr int kCustomerPanelVersion = 233;

/// How far this run of the program has come, and what it has measured.
struct ProgramState {
    std::string commandLine;     ///< In lower case.
    std::string openGlModeText;  ///< The pixel format and acceleration in use.
    Stamp startupTime;

    bool openglReady = false;        ///< From the end of the set-up until the exit.
    bool startDelayDone = false;     ///< More than 25 frames have run.
    bool companionsRunning = false;  ///< The companion programs were started, or tried.
    bool windowMaximised = true;     ///< Chooses between a layout's two views; the shell keeps it.
    double windowOuterAspect = 0;    ///< Width over height of the window with its frame; 0 unknown.
    bool exiting = false;
    bool settingsFileSeen = false;  ///< A reading of this run found the settings file.
    bool startKeysUnread = false;   ///< The first reading did not get the settings file's lines.
    int programVersion = 0;         ///< Not the build number: 0 or `kCustomerPanelVersion`.

    // The driver's switches. They are thrown only at the set-up, by the quality command, by the
    // bezel key when there is no picture to show, (polygons, blending) from the menu, and
    // (blending) by a radar picture's load; a reading of the settings leaves them. Here as the
    // set-up leaves them by default.
    bool lineSmoothing = true;
    bool blending = true;
    bool polygonSmoothing = false;
    /// The glyphs show their soft edges. Thrown with `blending`, but for a radar picture's load,
    /// which blends translucent colours and leaves the text as it was.
    bool textBlending = true;

    // Start-up benchmark
    int scratchLong = 0;           ///< The whole second it started in, then its result.
    int benchmarkSavedLayout = 0;  ///< The layout to return to.

    // Statistics
    double measuredFrameRate = 0;  ///< Frames a second.
    double dataRateShown = 0;      ///< Frames a second that brought new data.

    bool customerPanelStarted() const { return programVersion != 0; }
};

}  // namespace zar
