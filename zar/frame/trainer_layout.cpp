#include "zar/frame/trainer_layout.h"

#include "zar/base/text.h"
#include "zar/draw/bezel.h"
#include "zar/frame/layout_view.h"
#include "zar/frame/layouts.h"

namespace zar {
namespace {

View trainerView(const SimLinkState& link) {
    if (!link.trainerPanelA) return {{-466, -140}, -660};
    return link.trainerPanelB ? View{{-251, -80}, -460} : View{{-306, -120}, -510};
}

void latch(Cockpit& cockpit) {
    cockpit.display.ngFmsFlag = true;
    cockpit.display.greyBackground = true;
    cockpit.display.frameVar = false;
}

}  // namespace

bool takeOverForTrainer(Cockpit& cockpit, Window& window) {
    DisplayState& display = cockpit.display;
    if (!display.ngFmsFlag) {
        if (!contains(lowerCase(cockpit.settings.frameFile), "ngfmst")) return false;
        if (cockpit.link.standAloneMode && display.bezelLoaded()) latch(cockpit);
    }

    const bool fullScreen = display.ngFmsFlag || display.controlsShown;
    if (fullScreen && window.state() == WindowState::Normal)
        window.setState(WindowState::Maximised);
    if (!display.ngFmsFlag) return false;

    LayoutState& layout = cockpit.layout;
    const View view = trainerView(cockpit.link);
    display.displayMode = kLayoutZarNd;
    layout.panes[0].paneOffsetX = 10;
    setView(layout.view(kLayoutZarNd), true, view);
    if (!cockpit.link.trainerPanelA) setView(layout.view(kLayoutStandby), true, view);
    return true;
}

void drawTrainerLayout(Displays& displays) {
    Scene& scene = displays.scene;
    // Layout 4 in place of whatever was shown, the six displays too: their selectors no longer
    // choose what the primary display and the map show.
    scene.cockpit.display.expandedF6Active = false;
    const View view = trainerView(scene.cockpit.link);
    scene.paint.translate(view.shift, view.depth);

    doBitmap(scene, 4);
    {
        const auto shifted = scene.paint.translated({10, 0});
        doBitmap(scene, 5);
    }
    displays.LoadNavaids();
    drawNdBesideZar(displays);
    displays.crtZAR({});
}

}  // namespace zar
