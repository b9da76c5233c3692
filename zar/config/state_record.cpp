#include "zar/config/state_record.h"

#include <cstdint>

#include "zar/config/binary_image.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

using std::int16_t;
using std::int32_t;

constexpr std::string_view kStateFile = "zar.set";
constexpr double kDefaultViewDepth = -200;
constexpr double kSmallestStandbyZoom = 0.1;

/// What the record holds besides the fields that are read and written in place.
struct SavedDisplay {
    NdFormat savedNdMode{};
    int savedRouteListState = 0;
    int savedNdRange = 0;  ///< NM; 0 when none was saved.
    int savedEfisSwitchBits = 0;
    int savedLowerEicasPage = 0;
};

/// The file holds a table column by column: this member of every entry, then the next member.
template <typename Stored, typename Image, typename Table, typename... Members>
void columns(Image& image, Table& table, Members... members) {
    for (const auto member : {members...}) {
        for (auto& entry : table) image.template field<Stored>(entry.*member);
    }
}

template <typename Image>
void transferViews(Image& image, LayoutState& layout) {
    using V = LayoutView;
    image.template field<int32_t>(layout.ndEicasOffsetX);
    columns<double>(image, layout.views, &V::modeTransX, &V::modeTransY, &V::modeTransZ,
                    &V::modePanX, &V::modePanY, &V::modeZoom2);
    columns<int32_t>(image, layout.views, &V::modeWinTop, &V::modeWinLeft, &V::modeWinWidth,
                     &V::modeWinHeight);
    image.template field<int32_t>(layout.windowState);
    image.template field<float>(layout.backgroundTint);
}

template <typename Image>
void transferPanes(Image& image, LayoutState& layout) {
    using P = PanePlacement;
    columns<int16_t>(image, layout.panes, &P::paneOffsetX, &P::paneOffsetY, &P::paneOffsetXWin,
                     &P::paneOffsetYWin);
    columns<int32_t>(image, layout.panes, &P::panePosX, &P::panePosY, &P::panePosXWin,
                     &P::panePosYWin);
}

template <typename Image>
void transferStandbyAndBezel(Image& image, LayoutState& layout) {
    image.template field<int16_t>(layout.standbyShown);
    image.skip(32);
    columns<int32_t>(image, layout.standby, &StandbyPlacement::standbyX,
                     &StandbyPlacement::standbyY);
    image.template field<int16_t>(layout.movablePart);
    columns<int32_t>(image, layout.bezelParts, &BezelPart::frameX, &BezelPart::frameY,
                     &BezelPart::frameSize);
    columns<float>(image, layout.views, &LayoutView::modeDepth);
    image.template field<double>(layout.frameZoom);
}

/// The file's 1254 bytes, in their order.
template <typename Image>
void transfer(Image& image, Cockpit& cockpit, SavedDisplay& saved) {
    LayoutState& layout = cockpit.layout;
    DisplayState& display = cockpit.display;

    image.template field<int16_t>(display.displayMode);
    transferViews(image, layout);
    image.template field<int16_t>(saved.savedNdMode);
    image.template field<int16_t>(saved.savedRouteListState);
    transferPanes(image, layout);
    image.template field<int16_t>(saved.savedNdRange);
    image.template field<int16_t>(saved.savedEfisSwitchBits);
    image.template field<int16_t>(display.altReadoutToggle);
    transferStandbyAndBezel(image, layout);
    image.template field<int16_t>(display.efis.tcasMode);
    image.template field<int16_t>(layout.setRecordInitialised);
    image.template field<double>(display.savedBrightness);
    image.template field<int16_t>(saved.savedLowerEicasPage);
    image.skip(100);
    columns<float>(image, layout.standby, &StandbyPlacement::standbyZoom);
}

void restoreDisplay(Cockpit& cockpit, const SavedDisplay& saved) {
    DisplayState& display = cockpit.display;
    // A record that was never started with is marked as started with from now on.
    int& initialised = cockpit.layout.setRecordInitialised;
    display.efis.tcasMode = initialised != 0 ? TcasMode::TaRa : TcasMode::Standby;
    if (initialised == 0) initialised = 1;

    display.lowerEicasPage = saved.savedLowerEicasPage;
    display.efis.ndFormat = saved.savedNdMode;
    cockpit.map.routeListState = saved.savedRouteListState;
    if (!display.captainSide) return;
    if (saved.savedNdRange != 0) display.efis.ndRange = saved.savedNdRange;
    display.efis.efisSwitchBits = saved.savedEfisSwitchBits;
}

/// Where the record does not say how to show a layout, the window starts maximised.
void repair(LayoutState& layout, int& displayMode) {
    for (StandbyPlacement& instrument : layout.standby) {
        if (instrument.standbyZoom < kSmallestStandbyZoom) instrument.standbyZoom = 1;
    }
    if (!within(displayMode, 1, kLastLayout)) {
        displayMode = 1;
        layout.windowState = WindowState::Maximised;
    }
    for (int mode = 1; mode <= kLastLayout; ++mode) {
        for (double* depth : {&layout.view(mode).modeTransZ, &layout.view(mode).modeZoom2}) {
            if (*depth != 0) continue;
            *depth = kDefaultViewDepth;
            layout.windowState = WindowState::Maximised;
        }
    }
    if (!within(static_cast<int>(layout.windowState), 0, 2)) {
        layout.windowState = WindowState::Maximised;
    }
}

}  // namespace

StateRecord restoreStateRecord(const ConfigContext& context) {
    Cockpit& cockpit = context.cockpit;
    const auto bytes = context.readOrReport(kStateFile);
    if (bytes) {
        ImageReader image(*bytes);
        SavedDisplay saved;
        transfer(image, cockpit, saved);
        restoreDisplay(cockpit, saved);
    }
    repair(cockpit.layout, cockpit.display.displayMode);
    if (bytes) return StateRecord::Restored;
    return context.exists(kStateFile) ? StateRecord::Unreadable : StateRecord::Missing;
}

bool saveStateRecord(const ConfigContext& context) {
    Cockpit& cockpit = context.cockpit;
    DisplayState& display = cockpit.display;
    if (display.brightnessExt.over()) display.savedBrightness = display.brightness;

    SavedDisplay saved{
        .savedNdMode = display.efis.ndFormat,
        .savedRouteListState = cockpit.map.routeListState,
        .savedNdRange = display.efis.ndRange,
        .savedEfisSwitchBits = display.efis.efisSwitchBits,
        .savedLowerEicasPage = display.lowerEicasPage,
    };
    return saveImage(context, kStateFile,
                     [&](ImageWriter& image) { transfer(image, cockpit, saved); });
}

}  // namespace zar
