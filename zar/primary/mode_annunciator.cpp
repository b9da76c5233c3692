#include "zar/primary/mode_annunciator.h"

#include <utility>

#include "zar/base/clock.h"
#include "zar/base/text.h"
#include "zar/draw/painter.h"
#include "zar/draw/palette.h"
#include "zar/draw/scene.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

using enum AnnunciatorStyle;

struct Column {
    double left;
    List box;
    List shortBox;       ///< For the square layout.
    Point classicShift;  ///< On the 737 EFIS and the 767 EADI.
    Point shift767;      ///< On the other 767 display, whose modes stand in its corners.
    double widthFactor767;
};

constexpr Column kSpeedColumn{
    -105, List::ThrottleModeFrame, List::ShortThrottleModeFrame, {-14, -2}, {-64, -253}, 0};
constexpr Column kRollColumn{-35,      List::RollModeFrame, List::ShortRollModeFrame,
                             {55, -2}, {140, -285},         -1};
constexpr Column kPitchColumn{35,        List::PitchModeFrame, List::ShortPitchModeFrame,
                              {-85, -2}, {-205, -285},         0};

constexpr double kSteeringBoxedSeconds = 4;

void updateModes(Cockpit& cockpit, AnnunciatorMemory& memory, double now) {
    const AnnunciatedModes before = std::exchange(memory.modes, annunciateModes(cockpit));
    const auto noteChange = [&](Annunciation AnnunciatedModes::*column, Stamp& changeTime) {
        const std::string& text = (memory.modes.*column).text;
        if (text != (before.*column).text) changeTime.set(now);
        if (text.empty() && cockpit.settings.apElan) changeTime.clear();
    };
    noteChange(&AnnunciatedModes::speed, memory.fmaSpeedChangeTime);
    noteChange(&AnnunciatedModes::roll, memory.fmaRollChangeTime);
    noteChange(&AnnunciatedModes::pitch, memory.fmaPitchChangeTime);

    if (!cockpit.autopilot.cwsRollActive) memory.cwsRollOffTime.set(now);
    if (!cockpit.autopilot.cwsPitchActive) memory.cwsPitchOffTime.set(now);
}

/// One frame of the three columns.
class Columns {
public:
    Columns(Scene& scene, AnnunciatorMemory& memory)
        : cockpit_(scene.cockpit),
          paint_(scene.paint),
          memory_(memory),
          modes_(memory.modes),
          style_(annunciatorStyle(scene.cockpit.aircraft)),
          square_(scene.cockpit.handover.zarTapeShift != 0),
          now_(scene.clock.now()) {}

    void draw() {
        if (style_ == Glass) drawStrip();
        if (style_ == Efis737 || style_ == Eadi767) drawClassicDividers();
        drawSpeed();
        drawPitch();
        drawRoll();
    }

private:
    void drawStrip() {
        const double bottom = square_ ? -8 : -14;
        selectTapeColour(paint_, cockpit_.settings);
        paint_.fillRect({-105, bottom}, {105, 20});
        paint_.glWhite();
        paint_.Mygllinewidth(3);
        paint_.lines({{-35, bottom}, {-35, 20}, {35, bottom}, {35, 20}});
        if (square_) {
            cockpit_.handover.tapeOffset = 3;
        } else if (cockpit_.settings.customerLayout2) {
            paint_.plainColour(Colour::grey(0.7));
            paint_.glBox({-105, bottom}, {105, 20});
        }
    }

    void drawClassicDividers() {
        paint_.glWhite();
        paint_.Mygllinewidth(1.5);
        paint_.lines({{-50, -8}, {-50, 12}, {20, 0}, {20, 12}, {90, 0}, {90, 12}});
    }

    Placement place(const Column& column) {
        if (style_ == Glass) return paint_.saved();
        return paint_.translated(style_ == Efis767 ? column.shift767 : column.classicShift);
    }

    bool highlighted(const Stamp& changeTime) const {
        return (style_ == Glass || style_ == Efis737) && changeTime.within(kHighlightSeconds, now_);
    }

    void drawBox(const Column& column) { paint_.call(square_ ? column.shortBox : column.box); }

    void drawActive(const Column& column, const Annunciation& mode) {
        const double width = style_ == Efis767 ? column.widthFactor767 * mode.width : mode.width;
        paint_.glText(mode.text, {column.left + width, cockpit_.handover.tapeOffset + 5}, 14);
    }

    void drawArmed(const Column& column, const Annunciation& mode, bool above = false) {
        const double line = (square_ ? 6 : 0) + (above ? 20 : -10);
        paint_.glWhite();
        paint_.glText(mode.text, {column.left + mode.width, line}, above ? 14 : 12);
    }

    void drawSpeed() {
        const auto placed = place(kSpeedColumn);
        const Annunciation& mode = modes_.speed;
        const bool customer = cockpit_.settings.customerLayout;
        const bool labelSuffices = mode.text == "ARM" && (customer || style_ == Efis767);
        if (labelSuffices) memory_.fmaSpeedChangeTime.clear();

        paint_.glLightGreen();
        if (customer && !mode.text.empty()) {
            paint_.glGreen();
            paint_.glTextCenter("A/T", {-70, -6}, 14);
        }
        if (style_ == Efis767 && !mode.text.empty()) paint_.glText("A/T", {-85, 20}, 14);
        if (highlighted(memory_.fmaSpeedChangeTime)) {
            paint_.glGreen();
            drawBox(kSpeedColumn);
        }
        if (mode.armed) paint_.glWhite();
        if (!labelSuffices) drawActive(kSpeedColumn, mode);
        drawArmed(kSpeedColumn, modes_.armedSpeed);
    }

    void drawPitch() {
        const auto placed = place(kPitchColumn);
        modes_.pitch.armed ? paint_.glWhite() : paint_.glLightGreen();
        if (highlighted(memory_.fmaPitchChangeTime)) drawBox(kPitchColumn);
        drawActive(kPitchColumn, modes_.pitch);
        drawArmed(kPitchColumn, modes_.armedPitch, style_ == Efis767);
    }

    void drawRoll() {
        const auto placed = place(kRollColumn);
        paint_.glGreen();
        if (style_ == Efis737) modes_.roll.armed ? paint_.glWhite() : paint_.glLightGreen();
        if (highlighted(memory_.fmaRollChangeTime)) drawBox(kRollColumn);
        drawActive(kRollColumn, modes_.roll);
        drawArmed(kRollColumn, modes_.armedRoll, style_ == Efis767);
        if (style_ != Efis737) drawWheelSteering();
    }

    void drawWheelSteering() {
        const auto draw = [this](std::string_view text, Point centre, Rect box, Stamp offTime) {
            paint_.glYellow();
            paint_.glTextCenter(text, centre, 11);
            if (!offTime.within(kSteeringBoxedSeconds, now_)) return;
            paint_.Mygllinewidth(2);
            paint_.glBoxWH(box);
        };
        const bool raised = cockpit_.settings.newPFDNDRatio;
        const Point centre = raised ? Point{20, -15} : Point{19, -22};
        if (cockpit_.autopilot.cwsRollActive) {
            draw("CWS R", {-centre.x, centre.y}, {-34, centre.y - 5, raised ? 30 : 31, 11},
                 memory_.cwsRollOffTime);
        }
        if (cockpit_.autopilot.cwsPitchActive) {
            draw("CWS P", centre, {centre.x - 14, centre.y - 5, 30, 11}, memory_.cwsPitchOffTime);
        }
    }

    Cockpit& cockpit_;
    Painter& paint_;
    AnnunciatorMemory& memory_;
    const AnnunciatedModes& modes_;
    AnnunciatorStyle style_;
    bool square_;  ///< The square layout, whose strip is shallower.
    double now_;
};

Point yawDamperShift(const Cockpit& cockpit) {
    const bool square = cockpit.handover.zarTapeShift != 0;
    if (cockpit.aircraft.efis737) return {65, -10};
    if (cockpit.aircraft.is747) return square ? Point{-17, -14.5} : Point{-15, -10};
    return {cockpit.settings.aoaShow ? -25 : -17, square ? -13 : -9};
}

/// Either a warning that it is off or, in the older style, a sign that it is on.
void drawYawDamper(Painter& paint, const Cockpit& cockpit) {
    if (cockpit.settings.ydDisplay == "off") return;
    const bool warns = cockpit.settings.ydDisplay == "on";
    const bool engaged = hasAny(cockpit.autopilot.simOut4, autopilot_flag::kYawDamper);
    if (warns == engaged) return;

    warns ? paint.glDimmedAmber() : paint.glGreen();
    paint.glText("YD", Point{60, -47} + yawDamperShift(cockpit), 14);
}

}  // namespace

void crtPFDFMA(Scene& scene, AnnunciatorMemory& memory, Point origin) {
    Cockpit& cockpit = scene.cockpit;
    if (!primaryPowered(cockpit)) return;

    const auto placed = scene.paint.translated(origin);
    memory.singleChannelShown = memory.status.draw(scene);
    updateModes(cockpit, memory, scene.clock.now());
    Columns(scene, memory).draw();
    drawYawDamper(scene.paint, cockpit);
    memory.log.record(cockpit, memory.modes, scene.files, scene.log);
}

}  // namespace zar
