#pragma once

#include "zar/input/keys/key_press.h"

/// What keys do. Which key does it, and when, is the business of `key_map.cpp`.
namespace zar::keys {

/// Which way a pair of keys steps a value.
enum Sense : int { kDown = -1, kUp = 1 };

// placement_keys.cpp: the arrows move, and plus and minus zoom

bool placesCaptainSubItem(const KeyPress& press);
bool placesFirstOfficerSubItem(const KeyPress& press);
bool panelInSetUp(const KeyPress& press);
bool zoomableElementSelected(const KeyPress& press);

void selectSubItem(const KeyPress& press);
void moveCaptainSubItem(const KeyPress& press);
void moveFirstOfficerSubItem(const KeyPress& press);
void closePanelSetUp(const KeyPress& press);
void movePanelInSetUp(const KeyPress& press);
void zoom787(const KeyPress& press);
void keepSelectionShown(const KeyPress& press);
void moveControlPanel(const KeyPress& press);
void moveMenu(const KeyPress& press);
void zoomElement(const KeyPress& press);
void selectNextBezelPart(const KeyPress& press);
void moveBezelPart(const KeyPress& press);
void moveView(const KeyPress& press);
void movePane(const KeyPress& press);
void movePaneInDepth(const KeyPress& press);
void selectNextStandbyInstrument(const KeyPress& press);
void moveStandbyInstrument(const KeyPress& press);
void shiftEnginePanes(const KeyPress& press, Sense sense);
void resetArrangement(const KeyPress& press);
void copyPointerPlace(const KeyPress& press);
void copyPointerPlaceFinely(const KeyPress& press);

// page_keys.cpp: layouts, pages and the menu

void selectLayout(const KeyPress& press);
void nextLayout(const KeyPress& press);
void previousLayout(const KeyPress& press);
void select787Arrangement(const KeyPress& press);
void toggleCustomerLayout(const KeyPress& press);
void toggleCustomerPrimary(const KeyPress& press);
void toggleEnlargedEfisPanel(const KeyPress& press);
void sendPageCommand(const KeyPress& press);
void nextEnginePage(const KeyPress& press);
void nextSynopticPage(const KeyPress& press);
void previousSynopticPage(const KeyPress& press);
void leaveSynopticPages(const KeyPress& press);
void cancelAlerts(const KeyPress& press);
void recallAlerts(const KeyPress& press);
void toggleOverviewPage(const KeyPress& press);
void returnToMainMenu(const KeyPress& press);
void toggleMenu(const KeyPress& press);

// efis_keys.cpp: the navigation display

void selectMapMode(const KeyPress& press);
void selectPlanMode(const KeyPress& press);
void selectVorMode(const KeyPress& press);
void selectApproachMode(const KeyPress& press);
void toggleCentred(const KeyPress& press);
void toggleModeName(const KeyPress& press);
void previousPlanLeg(const KeyPress& press);
void nextPlanLeg(const KeyPress& press);
/// `index` is the cockpit's number for a range: 1 is 10 NM, and each step doubles it.
void presetRange(const KeyPress& press, int index);
void stepRange(const KeyPress& press, Sense sense);
void stepLeftNeedle(const KeyPress& press);
void selectRightNeedle(const KeyPress& press, NeedleSource source);
void stepRmiNeedle(const KeyPress& press, int needle);
void stepTcasMode(const KeyPress& press);
void toggleWeather(const KeyPress& press);
void stepTerrainColour(const KeyPress& press);
void stepTerrainMode(const KeyPress& press);
void stepTerrainSize(const KeyPress& press);

// cockpit_keys.cpp: the primary display's settings, and commands to the simulator

void setStandardPressure(const KeyPress& press);
void togglePressureUnit(const KeyPress& press);
void stepPressure(const KeyPress& press, Sense sense);
void stepMinimums(const KeyPress& press, Sense sense);
void restoreMinimums(const KeyPress& press);
void swapMinimumsReference(const KeyPress& press);
void toggleFlightDirector(const KeyPress& press);
void toggleFlightDirectorStyle(const KeyPress& press);
void toggleFlightPathVector(const KeyPress& press);
void toggleEngineOutSlip(const KeyPress& press);
void stepNav2Course(const KeyPress& press, Sense sense);
void pauseSimulator(const KeyPress& press);
void stepNoSmokingSign(const KeyPress& press);
void stepSeatbeltSign(const KeyPress& press);
void resetFuelUsed(const KeyPress& press);
void showFuelUsed(const KeyPress& press);
void pressChronometer(const KeyPress& press);
void fetchAdvisory(const KeyPress& press);

// picture_keys.cpp

bool bezelFileMissing(const KeyPress& press);

void stepBrightness(const KeyPress& press, Sense sense);
/// The same, but it stops where the displays can still be read.
void dimToLegible(const KeyPress& press);
void resetBrightness(const KeyPress& press);
void stepBackgroundTint(const KeyPress& press, Sense sense);
void stepBezelDarkening(const KeyPress& press, Sense sense);
void toggleBezel(const KeyPress& press);
void toggleBlanking(const KeyPress& press);
void stepFrameRate(const KeyPress& press, Sense sense);
void toggleFrameRateReadout(const KeyPress& press);

// window_keys.cpp: the windows, the settings and the program

void toggleTitleBar(const KeyPress& press);
void toggleBorder(const KeyPress& press);
void maximiseWindow(const KeyPress& press);
void toggleTopmost(const KeyPress& press);
void announceWindow(const KeyPress& press);
void raiseMcduWindow(const KeyPress& press);
void placeMcduWindow(const KeyPress& press);
void showMcduWindow(const KeyPress& press);
void minimiseMcduWindow(const KeyPress& press);
void stopMcduClient(const KeyPress& press);
void clearWarningLights(const KeyPress& press);
void clearCautionLight(const KeyPress& press);
void askForSetting(const KeyPress& press);
void reloadSettings(const KeyPress& press);
void powerOff(const KeyPress& press);
void quit(const KeyPress& press);

}  // namespace zar::keys
