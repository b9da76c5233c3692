#pragma once

#include "zar/frame/benchmark.h"
#include "zar/frame/desktop.h"
#include "zar/frame/displays.h"
#include "zar/frame/frame_time_indicator.h"
#include "zar/frame/six_displays.h"
#include "zar/frame/warning_test.h"
#include "zar/panels/dialogs.h"

namespace zar {

/// One picture of the main window: the current layout, and what stands in front of it.
class FrameComposer {
public:
    FrameComposer(const Scene& scene, const Desktop& desktop)
        : displays_(scene), desktop_(desktop), dialogs_(scene.clock) {}

    /// Once, after the first attempt to open the link.
    void startBenchmark();

    /// Decides what the frame shows and asks for new artwork where that has become stale. The
    /// shell carries out the requests between this and `myForm_Paint`.
    void prepare();

    /// Draws the frame. The buffer swap comes next.
    void myForm_Paint();

    Displays& displays() { return displays_; }
    Dialogs& dialogs() { return dialogs_; }

private:
    void watchWeight();
    void watchLayout();
    void watchZoom();
    void watchShade();
    void releaseSuppression();
    void drawDisplays();
    void decideControlPanel();
    void drawOverlays();

    Displays displays_;
    Desktop desktop_;

    SixDisplayLayout sixDisplays_;
    Benchmark benchmark_;
    WarningTest warningTest_;
    FrameTimeIndicator frameTime_;
    Dialogs dialogs_;

    int lastGrossWeight_ = 0;  ///< lb
    int lastBuiltLayout_ = 0;
    double lastViewDistance_ = 0;
    Stamp viewDistanceChangedAt_;
    /// The brightness that the map's lists were last seen drawn at.
    double lastBrightness_ = 0;
    bool wasBlanked_ = false;
    Stamp suppressedSince_;
    bool standAlonePanelOffered_ = false;
};

}  // namespace zar
