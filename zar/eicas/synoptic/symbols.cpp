#include "zar/eicas/synoptic/symbols.h"

#include "zar/base/text.h"
#include "zar/data/system_variables.h"
#include "zar/state/cockpit.h"

namespace zar::synoptic {

void drawCaptions(Painter& paint, double size, Several<Caption> captions) {
    for (const auto& [text, at] : captions) paint.glText(text, at, size);
}

void drawCentredCaptions(Painter& paint, double size, Several<Caption> captions) {
    for (const auto& [text, at] : captions) paint.glTextCenter(text, at, size);
}

void drawBoxes(Painter& paint, Several<Box> boxes) {
    for (const auto& [corner, opposite] : boxes) paint.glBox(corner, opposite);
}

void fillBoxes(Painter& paint, Several<Box> boxes) {
    for (const auto& [corner, opposite] : boxes) paint.fillRect(corner, opposite);
}

void drawStrips(Painter& paint, Several<Points> strips) {
    for (const Points& strip : strips) paint.strip(strip);
}

void drawPatches(Painter& paint, Several<Box> boxes) {
    paint.glDefaultColor();
    fillBoxes(paint, boxes);
}

void drawArrowhead(Painter& paint, Point base, Direction direction, double length, Fill fill) {
    paint.Mygllinewidth(1);
    paint.glTriangleOpt(base, direction, fill, 4, length);
    paint.Mygllinewidth(2);
}

void selectFlow(Painter& paint) {
    paint.glGreen();
    paint.ThickLine();
}

void selectGreenOrWhite(Painter& paint, bool live) { live ? paint.glGreen() : paint.glWhite(); }

void selectGreenOrAmber(Painter& paint, bool live) { live ? paint.glGreen() : paint.glAmber(); }

void selectWhiteOrAmber(Painter& paint, bool normal) { normal ? paint.glWhite() : paint.glAmber(); }

Placement mirroredAbout(Painter& paint, double axisX) {
    return paint.translated({2 * axisX, 0}).scaled(-1, 1);
}

double unitValue(Scene& scene, std::string_view prefix, int unit, std::string_view suffix) {
    return scene.sysVars.GetSysVar(join(prefix, std::to_string(unit), suffix));
}

bool unitOn(Scene& scene, std::string_view prefix, int unit, std::string_view suffix) {
    return unitValue(scene, prefix, unit, suffix) != 0;
}

bool engineRunning(const Cockpit& cockpit, int engine) {
    constexpr double kLowestN1 = 8;
    return cockpit.engines.displayedN1(engine) > kLowestN1;
}

}  // namespace zar::synoptic
