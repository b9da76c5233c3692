#pragma once

#include "zar/draw/scene.h"
#include "zar/eicas/eicas_memory.h"
#include "zar/eicas/engine_pages.h"
#include "zar/frame/lower_engine_page.h"
#include "zar/nd/nd_memory.h"
#include "zar/panels/panel_memory.h"
#include "zar/primary/primary_memory.h"
#include "zar/standby/standby_memory.h"

namespace zar {

/// What the drawers remember from frame to frame.
struct DisplayMemory {
    PrimaryMemory primary;
    StandbyMemory standby;
    LowerEnginePage lowerEnginePage;
    EicasMemory eicas;
    NdMemory nd;
    PanelMemory panels;
};

/// The displays that a layout can place, each with its origin at the given point.
class Displays {
public:
    explicit Displays(const Scene& surroundings) : scene(surroundings) {}

    /// The primary flight display, in the form that the aircraft and the settings ask for.
    void crtZAR(Point origin, bool inNavDisplay = false);

    /// Brings the map's symbol lists up to date; due before a navigation display is drawn.
    void LoadNavaids();
    /// The navigation display, or what the display selector puts in its place. What comes after
    /// it is not stretched with it: another display, a clock or a band would be oval or pushed
    /// out of its place.
    void crtNDMain(Point origin, bool onLowerDisplay = false);
    /// The same, with the display's vertical stretch left in force until the scope ends, for the
    /// selection box that frames the display.
    Placement crtNDMainStretched(Point origin, bool onLowerDisplay = false);
    /// The same inside the 767 panel, whose clip frame it uses. Its map stays a map where the
    /// selector would put the panel itself there.
    void ndInClassicPanel(Point origin);

    /// The engine display with round dials.
    void crtEngine(Point origin, EicasUnit unit);
    /// The engine display with vertical tapes.
    void crtEngineV(Point origin);
    /// The one of those two that the settings ask for.
    void engines(Point origin, EicasUnit unit);
    /// The information and alert block of the upper EICAS.
    void crtContrA(Point origin);
    /// The engines with that block beside them.
    void upperEicas(Point origin);
    /// The lower engine page, as chosen by the operator or called up by an alert.
    void DoLowerEngine(Point origin, bool alwaysDials);
    /// The engine display in the navigation display's place.
    void NDEicas();
    /// Names the synoptic page that the next engine display is to draw.
    void SelectEnginePages();

    /// The standby instruments, each at its own place.
    void crtStandby();
    void crt767Chrono(Point centre, double scale);

    /// The 787-style screen, which brings its own view.
    void Proc787();

    /// The customer layout's start of both engines, and its graphical mode control panel.
    void DoEngines();
    void AutoPilot(Point origin, double scale);

    // These stand in front of every layout and bring their own views.
    void DoMenu();
    void ControlsProc();
    void glMenuMessage();

    Scene scene;
    DisplayMemory memory;
};

}  // namespace zar
