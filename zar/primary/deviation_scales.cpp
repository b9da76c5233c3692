#include "zar/primary/deviation_scales.h"

#include <algorithm>

#include "zar/base/clock.h"
#include "zar/base/smoothing.h"
#include "zar/draw/painter.h"
#include "zar/draw/palette.h"
#include "zar/draw/scene.h"
#include "zar/link/sim_link.h"
#include "zar/navdata/navaid_database.h"
#include "zar/primary/pitch_scale.h"
#include "zar/primary/receiver.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kNeedleLimit = 128;
constexpr double kExcessiveNeedle = 18;
constexpr double kScaleDistance = 90;  // from the attitude centre, less the gap
constexpr double kLateralFactor = 1.5;
constexpr double kExpandedFactor = 6;
constexpr double kExpandedEnd = 10;
constexpr double kExpandedBelow = 1000;  // ft
constexpr double kHeldBelow = 250;       // ft
constexpr int kNoDeviationWord = 8;

/// A value of the CDU program: a needle's deflection or, with 100000 added, a path deviation.
struct Guidance {
    explicit Guidance(double sent) : isPath(sent > 90000), value(isPath ? sent - 100000 : sent) {}

    bool isPath;
    double value;
};

/// Filled while the deviation is on the scale.
void drawDiamond(Painter& paint, Point centre, Point half, bool filled) {
    const Point corners[] = {centre + Point{0, half.y}, centre + Point{half.x, 0},
                             centre - Point{0, half.y}, centre - Point{half.x, 0}};
    paint.glMagenta();
    if (filled) {
        paint.polygon(corners);
        paint.myglColor5f(Colour::grey(0.1));
    }
    paint.Mygllinewidth(2.5);
    paint.loop(corners);
}

/// Upright, to the right of the origin; `zeroEnd` is the outer end of its centre mark.
void drawPathScale(Painter& paint, double deviation, double zeroEnd) {
    paint.glWhite();
    paint.Mygllinewidth(2);
    for (const int side : {-1, 1}) {
        paint.fillRect({85, side * 56}, {88, side * 68});
        paint.fillRect({85, side * 59}, {93, side * 61});
    }
    paint.glBox({85, 2.5}, {zeroEnd, -2.5});
    paint.glMagenta();
    paint.glTriangle({89, deviation}, {99, deviation + 3}, {99, deviation - 3});
}

/// One frame of one side's scales.
class Scales {
public:
    Scales(Scene& scene, DeviationMemory& memory, const DeviationInputs& inputs)
        : cockpit_(scene.cockpit),
          paint_(scene.paint),
          memory_(memory),
          pointers_(memory.pointers.of(scene.cockpit.display.captainSide)),
          inputs_(inputs),
          gap_(scene.cockpit.aircraft.is747 ? 2 : 16),
          lit_(scene.clock.inFirstHalfSecond()) {}

    void draw(Guidance vertical, Guidance lateral) {
        const int cduState = cockpit_.autopilot.cduState;
        if (vertical.isPath && cduState < kCduGivesDeviations) drawVerticalPath(vertical.value);
        if (cduState == kCduGivesDeviations) drawFromCdu(vertical.value, lateral.value);
        if (cduState == 0) drawFromReceiver(lateral);
    }

private:
    void drawFromCdu(double vertical, double lateral) {
        {
            const auto placed = verticalFrame();
            paint_.glWhite();
            paint_.Mygllinewidth(1.6);
            paint_.call(List::GlideslopeDots);
        }
        const bool onScale = moveVerticalPointer(vertical);
        drawDiamond(paint_, {gap_ + 83, pointers_.vertDevSmoothed}, {5, 7}, onScale);
        drawLateral(lateral, true);
    }

    void drawFromReceiver(Guidance lateral) {
        const NavReceiver& receiver = inputs_.receiver;
        const bool ilsTuned = ILSFrq(navFrequency(receiver.frequency));
        const int word = ilsTuned && receiver.hasGlideslope ? heldWord() : receiver.needleWord;

        if (ilsTuned) drawGlideslope(word);
        if (cockpit_.nav.glideslopeFailed()) drawGlideslopeFlag();
        if (lateral.isPath) drawLateralPath(lateral.value);

        drawLocaliserGround(receiver.isLocaliser(), ilsTuned);
        if (receiver.isLocaliser()) {
            const int needle = word == kNoDeviationWord ? 0 : localiserNeedle(word);
            drawLateral(needle, !cockpit_.nav.localiserFailed(), ilsTuned);
            if (runwayRises()) drawRisingRunway();
        } else if (ilsTuned) {
            drawLateralScale();
        }
        if (cockpit_.nav.localiserFailed()) drawLocaliserFlag();
    }

    bool panelKeepsLive() const {
        return cockpit_.autopilot.panelFlagB0 || cockpit_.autopilot.panelFlagB2;
    }

    /// The beam is too narrow to follow on short final, so the needles stay where they were.
    int heldWord() {
        const int word = inputs_.receiver.needleWord;
        if (cockpit_.flight.onGround()) return word;
        if (cockpit_.flight.radioAlt > kHeldBelow) pointers_.heldDeviationWord = word;
        return panelKeepsLive() ? word : pointers_.heldDeviationWord;
    }

    /// A scale's dots, which flash amber while the autoland tests itself near 1500 ft.
    void drawDots(List dots) {
        const double height = cockpit_.flight.radioAlt;
        if (inputs_.singleChannel && cockpit_.autopilot.engaged() && height > 1350 &&
            height < 1510) {
            if (!lit_) return;
            paint_.glDimmedAmber();
        }
        paint_.call(dots);
    }

    // The vertical scale

    Placement verticalFrame() {
        return paint_.translated({gap_, 0}).scaled(inputs_.stretch.x, inputs_.stretch.y);
    }

    /// False when the deviation lies beyond the scale.
    bool moveVerticalPointer(double needle) {
        const double target = limited(needle, kNeedleLimit) / 110 * -60;
        cockpit_.nav.deviationExcess = std::abs(needle) > kExcessiveNeedle;
        pointers_.vertDevSmoothed = eased(pointers_.vertDevSmoothed, target, 10);
        return std::abs(target) <= 60;
    }

    void drawGlideslope(int word) {
        const auto placed = verticalFrame();
        paint_.myglColor5f(kWhite);
        drawDots(List::GlideslopeDots);
        if (!inputs_.receiver.hasGlideslope) return;

        const bool onScale = moveVerticalPointer(glideslopeNeedle(word));
        if (cockpit_.nav.glideslopeFailed()) return;
        drawDiamond(paint_, {kScaleDistance, pointers_.vertDevSmoothed}, {5, 7}, onScale);
    }

    void drawGlideslopeFlag() {
        paint_.glDefaultColor();
        paint_.fillRect({93, -90}, {105, 90});
        const auto placed = paint_.translated({gap_ + 83, 0});
        paint_.glDimmedAmber();
        paint_.Mygllinewidth(2);
        paint_.glBox({-6, -30}, {6, 30});
        paint_.glTextCenter("G", {0, 15}, 16);
        paint_.glTextCenter("/", {0, 0}, 16);
        paint_.glTextCenter("S", {0, -15}, 16);
    }

    void drawVerticalPath(double deviation) {
        memory_.pathDevVertSmoothed = eased(memory_.pathDevVertSmoothed, deviation, 10);
        const auto placed = verticalFrame();
        drawPathScale(paint_, memory_.pathDevVertSmoothed, 94);
    }

    // The lateral scale

    Placement lateralFrame() {
        const bool squeezed = cockpit_.handover.zarTapeShift != 0;
        return paint_.translated({0, -gap_}).scaled(1, squeezed ? inputs_.stretch.y : 1);
    }

    bool expanded() const {
        return cockpit_.flight.radioAlt <= kExpandedBelow &&
               cockpit_.autopilot.fmaRollMode == RollMode::ApproachLocaliser;
    }

    double latDevShown() const {
        const double deviation = pointers_.latDevSmoothed;
        return expanded() ? limited(deviation, kExpandedEnd + 1) : deviation;
    }

    bool beyondExpandedScale() const { return std::abs(pointers_.latDevSmoothed) > kExpandedEnd; }

    /// The 747's scale lies on the horizon, so the ladder is painted out behind it. Both patches
    /// go down before the scale, whose pointer and runway the second would otherwise cover.
    void drawLocaliserGround(bool received, bool ilsTuned) {
        if (!cockpit_.aircraft.is747 || cockpit_.flight.pitch >= 10) return;
        selectGroundColour(paint_, cockpit_.settings);
        if (received) {
            const auto lifted = paint_.translated({0, cockpit_.settings.newPFDNDRatio ? 6 : 0});
            paint_.fillRect({-60, -100}, {60, -80});
        }
        if (ilsTuned) paint_.fillRect({-60, -98}, {60, -78});
    }

    void drawLateralScale() {
        const auto placed = lateralFrame();
        paint_.glWhite();
        if (!expanded()) return drawDots(List::LocaliserDots);
        if (beyondExpandedScale()) paint_.glDimmedAmber();
        paint_.call(List::ExpandedLocaliserMarks);
    }

    /// An ILS draws its scale once more, before the pointer: over it the scale's centre mark would
    /// cut the diamond in two.
    void drawLateral(double needle, bool withPointer, bool scaleTwice = false) {
        const double target = limited(needle, kNeedleLimit) / 127 * 42;
        if (std::abs(needle) > kExcessiveNeedle) cockpit_.nav.deviationExcess = true;
        pointers_.latDevSmoothed = eased(pointers_.latDevSmoothed, target, 10);
        drawLateralScale();
        if (scaleTwice) drawLateralScale();

        const bool onFinal = expanded() && cockpit_.flight.radioAlt < kExpandedBelow;
        const bool onScale = onFinal ? !beyondExpandedScale() : std::abs(target) < 40;
        if (!withPointer || (onFinal && !onScale && !lit_)) return;

        const auto placed = lateralFrame();
        const double factor = expanded() ? kExpandedFactor : kLateralFactor;
        drawDiamond(paint_, {factor * latDevShown(), -kScaleDistance}, {7, 5}, onScale);
    }

    void drawLocaliserFlag() {
        const auto lifted = paint_.translated({0, cockpit_.settings.newPFDNDRatio ? 5 : 0});
        paint_.glDefaultColor();
        paint_.fillRect({-100, -100}, {100, -112});
        paint_.glDimmedAmber();
        paint_.Mygllinewidth(2);
        paint_.glBox({-20, -84 - gap_}, {20, -96 - gap_});
        paint_.glTextCenter("LOC", {0, -91 - gap_}, 16);
    }

    void drawLateralPath(double deviation) {
        memory_.pathDevLatSmoothed = eased(memory_.pathDevLatSmoothed, deviation, 10);
        const auto placed = paint_.scaled(inputs_.stretch.x, inputs_.stretch.y).rotated(-90);
        drawPathScale(paint_, memory_.pathDevLatSmoothed, 95);
    }

    // The runway symbol

    bool runwayRises() const {
        const SimFlightData& flight = cockpit_.flight;
        const bool approaching =
            flight.radioAlt < 2500 && hasToFrom(inputs_.receiver.toFrom) && flight.ias > 100;
        return flight.pitch < 7 && flight.vs < 300 && (approaching || panelKeepsLive());
    }

    /// It climbs over the last 200 ft, to meet the horizon at touchdown. Where the square layout
    /// squeezes the lateral scale, the runway is squeezed with it, about the scale's own line.
    void drawRisingRunway() {
        const SimFlightData& flight = cockpit_.flight;
        const auto placed = lateralFrame().translated({0, gap_});
        const double x = kLateralFactor * latDevShown();
        const double y = pitchHeight(0, flight.pitch) - std::min(flight.radioAlt, 200.0) / 5;

        cockpit_.aircraft.is737 ? paint_.glGreen() : paint_.glDimmedAmber();
        paint_.loop({{x - 30, y}, {x + 30, y}, {x + 40, y - 20}, {x - 40, y - 20}});
        if (cockpit_.aircraft.is737) {
            paint_.glLine({x, y}, {x, y - 20});
            paint_.glMagenta();
            paint_.lines({{x + 2, y - 20}, {x + 2, -100}, {x - 2, y - 20}, {x - 2, -100}});
        }
        paint_.glWhite();
    }

    Cockpit& cockpit_;
    Painter& paint_;
    DeviationMemory& memory_;
    DeviationPointers& pointers_;
    const DeviationInputs& inputs_;
    double gap_;  ///< Moves the scales outwards, off the horizon.
    bool lit_;    ///< The visible phase of what blinks.
};

}  // namespace

void drawDeviationScales(Scene& scene, DeviationMemory& memory, const DeviationInputs& inputs) {
    const reading::Guidance sent = scene.link.qvFDValues().value_or(reading::Guidance{});
    Scales(scene, memory, inputs).draw(Guidance(sent.vertical), Guidance(sent.lateral));
}

}  // namespace zar
