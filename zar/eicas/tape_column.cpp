#include "zar/eicas/tape_column.h"

#include <optional>

#include "zar/artwork/builders.h"
#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/data/epr.h"
#include "zar/eicas/egt_dial.h"
#include "zar/eicas/engine_pages.h"
#include "zar/eicas/engine_readings.h"
#include "zar/eicas/lettering.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kTopPercent = 120;
constexpr double kTopEgt = 1000;
constexpr double kHalfWidth = 4;
constexpr double kReadoutSize = 12;
constexpr double kAmberAboveReference = 10;  ///< Percent of N1.

/// A vertical tape on x = 0. Places on it are shares of its height.
struct Tape {
    double bottom;
    double height;

    constexpr double y(double share) const { return bottom + share * height; }

    void fill(Painter& paint, double share) const {
        paint.fillRect({-kHalfWidth, bottom}, {kHalfWidth, y(share)});
    }

    void mark(Painter& paint, double share, double reach) const {
        paint.Mygllinewidth(2);
        paint.glLine({-reach, y(share)}, {reach, y(share)});
    }

    /// White, and open at the top.
    void outline(Painter& paint) const {
        selectWhite(paint, 1.5);
        paint.strip(
            {{-kHalfWidth, y(1)}, {-kHalfWidth, bottom}, {kHalfWidth, bottom}, {kHalfWidth, y(1)}});
    }
};

constexpr Tape kPrimaryTape{10, 70};
constexpr Tape kSecondTape{-62, 50};
constexpr Tape kEgtTape{-133, 50};
constexpr Tape kN2Tape{30, 50};

double eprShare(double epr) { return GaugeSmooth(epr, makeEPR(kTopPercent)); }

/// Draws one engine's column around the origin.
class Column {
public:
    Column(Scene& scene, EngineTapeMemory& memory, int number)
        : scene_(scene),
          cockpit_(scene.cockpit),
          paint_(scene.paint),
          number_(number),
          engine_(engineReadings(scene.cockpit, number)),
          epr_(memory.eprShown[number]),
          revShownSince_(memory.revShownSince[number]),
          ratedInEpr_(scene.cockpit.settings.eprDisplay) {
        if (cockpit_.engines.n1RefTarget > 40) reference_ = cockpit_.engines.n1RefTarget;
    }

    void drawPrimaryPage() {
        drawHead(kPrimaryEnginePage);
        drawThrust(ratedInEpr_ ? passesReference(engine_.n1, 3)
                               : passesReference(engine_.plausibleN1(), 8));
        drawCommand(limited(engine_.lever, 0, 98));
        drawLimits();
        kPrimaryTape.outline(paint_);

        const bool withoutSecondTape = cockpit_.settings.hideN2 && !ratedInEpr_;
        if (ratedInEpr_) {
            drawSecondN1();
        } else if (!withoutSecondTape) {
            drawN2(kSecondTape);
        }
        const auto raised = paint_.translated({0, withoutSecondTape ? 60 : 0});
        drawEgt();
    }

    void drawSecondaryPage() {
        drawN2(kN2Tape);
        for (const int bottom : {-2, -68, -128}) paint_.glBoxWH({-13, bottom, 26, 13});
        drawOilPointer(-85 + engine_.oilPressOrZero() / 350 * 45);
        drawOilPointer(-145 + engine_.oilTemp / 200 * 45);

        if (engine_.n2 > 0) {
            if (engine_.n1 != 0) readout(engine_.fuelFlow, " 0.0", {-11, 0});
            paint_.glText(formatNumber(engine_.oilPressOrZero(), "00"), {-10, -66}, kReadoutSize);
        }
        paint_.glText(formatNumber(engine_.oilTemp, "00"), {-8, -126}, kReadoutSize);
    }

    void drawDigitalPage() {
        drawHead(kDigitalEnginePage);
        drawThrust(false);
        if (reference_) {
            paint_.glRed();
            kPrimaryTape.mark(
                paint_, ratedInEpr_ ? eprShare(proportionalReference()) : shareOfN1(*reference_),
                8);
        }
        if (!ratedInEpr_) {
            drawCommand(within(engine_.lever, 0, 100) ? engine_.lever : 0);
            drawLimits();
        }
        kPrimaryTape.outline(paint_);
        drawDigits();
    }

private:
    /// Where an N1 stands on the primary tape.
    double shareOfN1(double n1) const {
        return ratedInEpr_ ? eprShare(makeEPR(n1)) : n1 / kTopPercent;
    }

    bool passesReference(double n1, double margin) const {
        return reference_ && n1 > *reference_ + margin;
    }

    double proportionalReference() const { return proportionalEPR(cockpit_.engines, *reference_); }

    void readout(double value, std::string_view pattern, Point start, double size = kReadoutSize) {
        drawPaddedReadout(paint_, value, pattern, start, size);
    }

    /// Grows to the left where the value outgrows the pattern.
    void growingReadout(double value, std::string_view pattern, Point start) {
        drawEngineReadout(scene_, value, pattern, start, kReadoutSize);
    }

    /// The box stands above the tape, and the readout in it.
    void drawBoxAbove(const Tape& tape) {
        selectWhite(paint_, 1.5);
        paint_.glBox({-16, tape.y(1) + 4}, {15, tape.y(1) + 17});
    }

    void drawPercent(const Tape& tape, double percent) {
        readout(percent, "  0.0", {-14, tape.y(1) + 6});
        tape.fill(paint_, percent / kTopPercent);
    }

    /// On the primary N1 page, a forward lever of engine 1 takes the legend away after 2 s.
    bool reversing(int page) {
        const bool out = cockpit_.engines.reverserOut(number_);
        if (!out) revShownSince_.clear();
        if (ratedInEpr_ || page != kPrimaryEnginePage) return out;

        const bool forward = cockpit_.engines.throttle1 > 0 && cockpit_.engines.throttle1 < 100;
        return (out && !forward) || revShownSince_.within(2, scene_.clock.now());
    }

    void drawReverseLegend() {
        const double now = scene_.clock.now();
        if (!revShownSince_.isSet()) revShownSince_.set(now);
        if (revShownSince_.within(1.5, now)) paint_.glAmber();
        if (cockpit_.flight.onGround()) paint_.glText("REV", {-8.5, 99}, kReadoutSize);
    }

    void drawHead(int page) {
        drawBoxAbove(kPrimaryTape);
        if (cockpit_.engines.antiIceOn(number_)) {
            paint_.glGreen();
            drawEicasLabels(paint_, {{"N", {-11.5, 55}}, {"A", {-11.5, 46}}, {"I", {-11.5, 37}}});
        }

        paint_.glLightGreen();
        if (reversing(page)) return drawReverseLegend();
        if (!reference_) return;
        if (!ratedInEpr_) return readout(*reference_, "  0.0", {-14, 99});
        if (page == kPrimaryEnginePage) return readout(makeEPR(*reference_), "0.00", {-8, 99}, 10);
        readout(proportionalReference(), "0.00", {-10, 99}, 10);
    }

    void drawThrust(bool exceeded) {
        exceeded ? paint_.glRed() : paint_.glWhite();
        if (!ratedInEpr_) {
            if (engine_.plausibleN1() > 0) drawPercent(kPrimaryTape, engine_.n1);
        } else if (epr_ > 0) {
            readout(epr_, "0.00", {-10, 86});
            kPrimaryTape.fill(paint_, eprShare(epr_));
        }
    }

    /// The thrust that this position of the lever has given before.
    void drawCommand(double lever) {
        const auto percent = static_cast<std::size_t>(nearest(lever));
        const int n1 = std::abs(floorToInt(cockpit_.engines.throttleN1Table[percent]));
        if (n1 == 0 && !ratedInEpr_) return;
        paint_.glWhite();
        kPrimaryTape.mark(paint_, shareOfN1(n1), 8);
    }

    void drawLimits() {
        paint_.glGreen();
        if (reference_) kPrimaryTape.mark(paint_, shareOfN1(*reference_), 10);
        paint_.glRed();
        kPrimaryTape.mark(paint_, 1, 8);
        paint_.glAmber();
        if (reference_) kPrimaryTape.mark(paint_, shareOfN1(*reference_ + kAmberAboveReference), 7);
    }

    void drawSecondN1() {
        drawBoxAbove(kSecondTape);
        if (passesReference(engine_.plausibleN1(), 3)) paint_.glRed();
        drawPercent(kSecondTape, engine_.plausibleN1());
        paint_.glRed();
        if (reference_) kSecondTape.mark(paint_, *reference_ / kTopPercent, 8);
        kSecondTape.outline(paint_);
    }

    /// A limit of 0 or below is none, on either page: no red mark under the tape's zero.
    void drawN2(const Tape& tape) {
        drawBoxAbove(tape);
        if (engine_.n2 > 0) drawPercent(tape, engine_.n2);
        paint_.glRed();
        if (const double limit = cockpit_.aircraft.n2Ref; limit > 0) {
            tape.mark(paint_, limit / kTopPercent, 8);
        }
        tape.outline(paint_);
    }

    void drawEgt() {
        selectWhite(paint_, 1.5);
        paint_.glBox({-10, -79}, {11, -66});
        if (engine_.egt > 0 && engine_.egt <= kTopEgt) {
            growingReadout(engine_.egt, " 00", {-8, -77});
            kEgtTape.fill(paint_, engine_.egt / kTopEgt);
        }

        const auto mark = [&](int entry, double reach) {
            const double rise =
                nearest(cockpit_.engines.egtLimits[entry] / kTopEgt * kEgtTape.height);
            kEgtTape.mark(paint_, rise / kEgtTape.height, reach);
        };
        mark(egt_limit::kStart, 6);
        paint_.glAmber();
        mark(egt_limit::kCaution, 8);
        paint_.glRed();
        if (engine_.n1 < cockpit_.aircraft.n1Stable) mark(egt_limit::kBelowIdle, 8);
        if (engine_.n1 > cockpit_.aircraft.n1Stable) mark(egt_limit::kMaximum, 8);
        kEgtTape.outline(paint_);
    }

    /// Two neighbours point at the scale between them.
    void drawOilPointer(double y) {
        const int side = number_ % 2 == 1 ? 1 : -1;
        paint_.loop({{23 * side, y}, {17 * side, y + 5}, {17 * side, y - 5}});
    }

    void drawDigits() {
        if (ratedInEpr_) {
            paint_.glBox({-13, -16}, {13, -3});
            if (engine_.n1 > 0) growingReadout(engine_.n1, " 0.0", {-11, -13});
        }
        paint_.Mygllinewidth(1.5);  // the N1 readout's outline may have set another
        paint_.glBox({-13, -32}, {13, -19});
        if (engine_.egt > 0) {
            paint_.glText(formatNumber(engine_.egt, "000"), {-8, -29.5}, kReadoutSize);
        }
        if (engine_.n2 > 0) growingReadout(engine_.n2, " 0.0", {-11, -45});
        if (engine_.n1 != 0 && engine_.fuelFlow > 0) readout(engine_.fuelFlow, " 0.0", {-11, -57});

        if (engine_.oilPress > 0)
            paint_.glText(formatNumber(engine_.oilPress, "00"), {-8, -78}, 10);
        paint_.glText(formatNumber(engine_.oilTemp, "00"), {-8, -88}, 10);
        readout(engine_.oilQty, "#0.0", {-8, -98}, 10);
        if (engine_.vibration != 0) readout(engine_.vibration, "0.0", {-8, -108}, 10);
    }

    Scene& scene_;
    const Cockpit& cockpit_;
    Painter& paint_;
    int number_;
    EngineReadings engine_;
    double epr_;
    Stamp& revShownSince_;
    bool ratedInEpr_;
    std::optional<double> reference_;  ///< The N1 of the thrust limit.
};

/// What is left of a stopped engine reads 0, in every column and for all that is drawn after them;
/// so does an N1 that no engine reaches on the page of digits.
void zeroSmallValues(SimEngineData& engines, int page) {
    for (int n = 1; n <= kMaxEngines; ++n) {
        ShownEngine shown = engines.shown(n);
        if (shown.n1 < 0.1) shown.n1 = 0;
        if (shown.n2 < 0.1) shown.n2 = 0;
        if (page == kDigitalEnginePage && shown.n1 > 200) shown.n1 = 0;
        engines.setShown(n, shown);
    }
}

}  // namespace

void crtEnginesGau(Scene& scene, EngineTapeMemory& memory, int engine, Point origin) {
    const int page = scene.cockpit.display.lowerEicasPage;
    zeroSmallValues(scene.cockpit.engines, page);
    const auto placed = scene.paint.translated(origin);
    Column column(scene, memory, engine);
    switch (page) {
        case kPrimaryEnginePage: return column.drawPrimaryPage();
        case kSecondaryEnginePage: return column.drawSecondaryPage();
        case kDigitalEnginePage: return column.drawDigitalPage();
        default: return;
    }
}

}  // namespace zar
