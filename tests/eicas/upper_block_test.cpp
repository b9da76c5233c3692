#include "tests/eicas/eicas_fixture.h"
#include "zar/base/bytes.h"
#include "zar/config/cdu_type_file.h"
#include "zar/data/alert_list.h"
#include "zar/eicas/flap_detents.h"
#include "zar/eicas/gear_indication.h"
#include "zar/eicas/info_787.h"
#include "zar/eicas/thrust_reference.h"

namespace zar {
namespace {

using UpperBlock = EicasTest;

TEST_F(UpperBlock, ThrustReferenceFollowsTheCdu) {
    struct Case {
        int mode, selection, assumed;
        bool goAround;
        std::string_view text;
    };
    const Case cases[] = {
        {1, 1, 125, false, "D-TO 1  +25\260C"},
        {1, 0, 100, false, "D-TO  0\260C"},  // an assumed 0 keeps its digit
        {1, 1, 125, true, "GA"},
        {1, 2, 50, false, "TO 2"},
        {2, 1, 125, false, "CLB1"},
        {6, 0, 0, false, "CLB1"},
        {-1, 0, 0, false, "CLB1"},
    };
    for (const auto& [mode, selection, assumed, goAround, text] : cases) {
        cockpit.autopilot.thrustRefMode = mode;
        cockpit.autopilot.mcpFlagBit = goAround;
        cockpit.cdu.cduClimbSelect = cockpit.cdu.cduTakeoffDerate = selection;
        cockpit.cdu.cduAssumedTemp = assumed;
        EXPECT_TRUE(block().text(text).in(Hue::Green));
    }
    EXPECT_EQ(thrustModeText(10, "", "some airline", "AIRLINE"), "R-TO 2");
    EXPECT_EQ(thrustModeText(10, "", "some airline", ""), "D-TO 2");
}

/// The record holds the take-off selection at 191, which the annunciator reads too, and the climb
/// selection at 209.
TEST_F(UpperBlock, ClimbAndTakeOffEachReadTheirOwnSelectionOfTheCduRecord) {
    std::string record(10509, '\0');
    storeField(record, 191, std::int16_t{1});
    storeField(record, 209, std::int16_t{2});
    cockpit.cdu = decodeCduTypeRecord(record);
    cockpit.autopilot.thrustRefMode = 2;
    EXPECT_TRUE(block().text("CLB2").in(Hue::Green));
    cockpit.autopilot.thrustRefMode = 1;
    EXPECT_TRUE(block().text("TO 1").in(Hue::Green));
}

TEST_F(UpperBlock, InformationLinesKeepLeadingZeros) {
    settings.showControls = true;
    cockpit.flight = {.tas = 300, .engineValue13 = 10, .simTimeWord = 0x0509};
    cockpit.nav.com1Freq = 0x0850;
    cockpit.nav.xpdrCode = 0x0200;
    systems.simOut11 = 16383;
    systems.simOut14 = 8192;
    setSysVar("qvautobrake", 6);

    const Frame frame = block();
    for (const char* text : {"737-800", "TAT 10.0", "OAT -1.9", "COM 108.50", "XPDR 0200", "0905Z",
                             "TRIM 20.0", "SPL 100%", "PITOT HEAT OFF"}) {
        EXPECT_TRUE(frame.text(text));
    }
    EXPECT_TRUE(frame.text("AUTOBRAKE RTO").in(Hue::Green));
}

// The type file's name keeps its accented letters, in their capitals, which the font has.
TEST_F(UpperBlock, TheTypeShowsInTheCapitalsOfTheCodePage) {
    settings.showControls = true;
    aircraft.acType = "a\xE9ro-\x9A";
    EXPECT_TRUE(block().text("A\xC9RO-\x8A"));
}

// Green tells the crew that the trim is set for take-off, whichever scale the type reads it on.
TEST_F(UpperBlock, TheTrimLineIsGreenOnTheGroundOnlyInsideTheBand) {
    settings.showControls = true;
    const AircraftType linear = aircraft;
    AircraftType offset = aircraft;
    offset.trimBase = -3617;
    offset.trimScaleMax = 20;
    const struct {
        const AircraftType& type;
        int word;
        bool onGround;
        std::string_view text;
        Hue hue;
    } cases[] = {
        {linear, 4096, true, "TRIM 10.0", Hue::Green},
        {linear, 4096, false, "TRIM 10.0", Hue::White},
        {linear, 8192, true, "TRIM 20.0", Hue::White},
        {offset, 6383, true, "TRIM 10.0", Hue::Green},
        {offset, 16383, true, "TRIM 20.0", Hue::White},
        {offset, -3617, true, "TRIM 0.0", Hue::White},
    };
    for (const auto& [type, word, onGround, text, hue] : cases) {
        aircraft = type;
        systems.simOut14 = word;
        cockpit.flight.apFlagBit = onGround;
        EXPECT_TRUE(block().text(text).in(hue)) << word << " on the ground " << onGround;
    }
}

// The flag follows the simulator's word on every poll, so it does not need the round dials to
// have been drawn: with tapes beside the block an armed speed brake still reads as armed.
TEST_F(UpperBlock, AnArmedSpeedBrakeIsShownBesideTheTapesToo) {
    settings.showControls = true;
    settings.engineGaugesRound = false;
    engines.engineFlags3 = 1;
    systems.simOut11 = 3000;
    const Frame frame = draw([&] {
        crtEngineV(scene, memory, {});
        crtContrA(scene, memory.upperBlock, {0, -20});
    });
    EXPECT_TRUE(frame.text("SPL ARM").in(Hue::Green));

    engines.engineFlags3 = 0;
    EXPECT_FALSE(block().text("SPL ARM"));
}

// A message read before the setting went off is never refreshed, so it is not shown either.
TEST_F(UpperBlock, TheSimulatorsMessageGoesWithItsSetting) {
    settings.showControls = settings.advDisp = true;
    sim.area.setText(0x3380, "Wind shear ahead");
    link.fsReadData();
    EXPECT_TRUE(block().text("WIND SHEAR AHEAD").at({-220, 205}));
    settings.advDisp = false;
    EXPECT_FALSE(block().text("WIND SHEAR AHEAD"));
}

// X-Plane gives 1 for a set parking brake; once the lines have shown it, later displays of the
// frame read it as the other simulators give it.
TEST_F(UpperBlock, XPlanesParkingBrakeIsSetForTheRestOfTheFrameOnceTheLinesShowIt) {
    cockpit.link.xpValue1 = 1;
    cockpit.flight.rawIas = 50;
    for (const bool lines : {false, true}) {
        settings.showControls = lines;
        systems.simOut9 = 1;
        cockpit.display.mfdPageSelect = MfdPage::Blank;
        block();
        dials(EicasUnit::Lower);
        EXPECT_EQ(systems.simOut9, lines ? 32768 : 1);
        EXPECT_EQ(cockpit.display.mfdPageSelect, lines ? MfdPage::Status : MfdPage::Blank);
    }
}

// The setting takes the list off the display and nothing more: it is still kept, and comes back
// whole when the setting is switched off.
TEST_F(UpperBlock, WithoutMessagesTheListIsKeptButNotShown) {
    settings.engineGaugesRound = false;  // the style that pages the list
    settings.noMessages = true;
    for (int n = 1; n <= 12; ++n) {
        MessageHandler(cockpit.alerts, clock.now(), "2 CAUTION " + std::to_string(n), true);
    }
    MessageHandler(cockpit.alerts, clock.now(), "4 PARKED MEMO TEXT", true);
    recallMessages(cockpit.alerts, clock.now());

    const Frame hidden = block();
    for (const char* text : {"CAUTION", "PARKED MEMO TEXT", "RECALL", "PG"}) {
        EXPECT_FALSE(hidden.textContaining(text)) << text;
    }
    EXPECT_TRUE(hidden.text("TAT"));
    EXPECT_TRUE(cockpit.alerts.alertListShown);
    const double pages = cockpit.alerts.messagePageCount;
    EXPECT_GT(pages, 1);

    settings.noMessages = false;
    const Frame shown = block();
    for (const char* text : {"CAUTION 1", "RECALL", "PG 1"}) {
        EXPECT_TRUE(shown.text(text)) << text;
    }
    EXPECT_EQ(cockpit.alerts.messagePageCount, pages);
}

TEST_F(UpperBlock, GearShowsUpForEightSeconds) {
    systems.gearShown = true;
    systems.simOut8 = 16383;
    EXPECT_TRUE(block().text("DOWN").in(Hue::Green));
    systems.simOut8 = 8000;
    EXPECT_EQ(block().lines().in(Hue::Red).count(), 7);

    systems.simOut8 = 0;
    clock.advance(7.9);
    EXPECT_TRUE(block().text("UP"));
    clock.advance(0.2);
    EXPECT_FALSE(block().text("GEAR"));

    // Counted from the moment it came up, not by the time of day: the same time a day later the
    // gear has not just come up.
    clock.advance(kSecondsPerDay - 8.1);
    EXPECT_FALSE(block().text("GEAR"));
}

TEST_F(UpperBlock, TheGearBoxIsDrawnInTheWidthOfEachState) {
    // Each text's outline sets a width of its own, so the order of box and text matters.
    settings.fontLineSmoothOff = false;
    settings.smoothLineWidth = 1.5;
    const auto boxWidth = [&](double gear, bool smoothed) {
        settings.fontLineSmoothOff = !smoothed;
        systems.simOut8 = gear;
        Stamp changed;
        changed.set(clock.now());
        return draw([&] {
                   paint.Mygllinewidth(5);
                   drawGearIndication(scene, changed);
               })
            .line({2, -30}, {27, -30})
            .first()
            .ink.lineWidth;
    };
    EXPECT_EQ(boxWidth(16383, true), pixelsOfWidth(2));
    EXPECT_EQ(boxWidth(8000, true), pixelsOfWidth(2));
    EXPECT_EQ(boxWidth(0, false), pixelsOfWidth(5));  // the width in force
    EXPECT_EQ(boxWidth(0, true), 1.5);                // that of the text
}

struct Flaps : EicasTest {
    Flaps() {
        for (const double angle : {0, 1, 5, 15, 20, 25, 30}) {
            aircraft.flapTable.at(static_cast<std::size_t>(++aircraft.flapCount)) = {angle, angle};
        }
        systems.flapsShown = true;
    }

    void restAt(int detent) {
        systems.ctrlIn1 = 16383.0 * (detent - 1) / 6;
        systems.simOut1 = aircraft.flapDetent(detent).flppos / 40 * 16383;
    }

    FlapReading passingTenDegrees() {
        systems.simOut1 = 4096;
        systems.flapsMoving = true;
        return updateFlapReading(cockpit);
    }
};

TEST_F(Flaps, BeforeLearningTheMarkerShowsWhereTheyAreGoing) {
    EXPECT_THAT(passingTenDegrees(), testing::FieldsAre(18, 26, "15", false));
    systems.flapsRetracting = true;
    EXPECT_THAT(passingTenDegrees(), testing::FieldsAre(18, 9, "5", false));
}

TEST_F(Flaps, RestingAtEveryDetentCalibratesTheTape) {
    for (int detent = 1; detent <= 7; ++detent) {
        restAt(detent);
        EXPECT_TRUE(block().text("UNCALIB"));
    }
    EXPECT_FALSE(block().text("UNCALIB"));

    restAt(4);
    const FlapReading reading = passingTenDegrees();
    EXPECT_NEAR(reading.tape, 29.17, 0.01);
    EXPECT_EQ(reading.marker, 35);
    EXPECT_EQ(reading.markerText, "15");
}

// The lever's marker reads the detent learned in the same frame; the tape what was learned before.
TEST_F(Flaps, TheLeversMarkerTakesTheDetentLearnedInTheSameFrame) {
    for (int detent = 1; detent <= 7; ++detent) {
        restAt(detent);
        updateFlapReading(cockpit);
    }
    // Detent 4 as an earlier calibration left it: the lever further up, and another name.
    settings.flapDetentPos[4] = 18;
    settings.flapDetentDeg[4] = 12;
    settings.flapDetentText[4] = "10";
    restAt(4);
    const FlapReading reading = updateFlapReading(cockpit);
    EXPECT_EQ(reading.marker, 35);
    EXPECT_EQ(reading.markerText, "15");
    EXPECT_EQ(cockpit.handover.speedTapeVar, "15");
    EXPECT_NEAR(reading.tape, 39.37, 0.01);  // flaps at 15 beyond the old angle of 12
    EXPECT_NEAR(updateFlapReading(cockpit).tape, 35, 0.01);
}

TEST_F(UpperBlock, WithoutDetentsTheTapeStillEndsAtFullTravel) {
    systems.simOut1 = 20000;
    EXPECT_EQ(updateFlapReading(cockpit).tape, 70);
}

// The start model keeps its moments as times of day in single precision.
TEST_F(UpperBlock, StartReadoutsShowTimesOfDayInSinglePrecision) {
    cockpit.display.engineStartDebugShown = true;
    EngineStartModel& model = engines.startModel[1];
    model.n2StartupTime.set(clock.now() - 12.3456789);
    EXPECT_TRUE(block().text("21 12.34375"));

    clock.set(kSecondsPerDay + 3600);
    model.n1ShutdownTime.set(clock.now());
    model.n2StartupTime.set(clock.now() - 3610);  // before midnight: the time runs on across it
    const Frame frame = block();
    EXPECT_TRUE(frame.text("10 3600"));
    EXPECT_TRUE(frame.text("21 3610"));
}

TEST_F(UpperBlock, StartReadoutsTimeTheRunningSpools) {
    engines.startModel[1].n2StartupTime.set(clock.now() - 12.5);
    EXPECT_FALSE(block().text("21 12.5"));
    cockpit.display.engineStartDebugShown = true;
    EXPECT_TRUE(block().text("21 12.5").at({-140, 170}));
    EXPECT_EQ(block().text("N1R  0.0   22.0").count(), 2);

    // Each value fills its own field, so a minus leads the three blanks of the shown value.
    engines.n1Eng1Disp = -3;
    EXPECT_TRUE(block().text("N1R  0.0-   3.0"));
}

TEST_F(UpperBlock, The787PanelShowsTimeAndDate) {
    clock.set(2 * kSecondsPerDay + 9 * 3600 + 5 * 60 + 3);
    EXPECT_TRUE(draw([&] { Info787(scene, {}); }).text("09:05:03   07 MAR 24    00:00"));
}

/// Two hours ahead of UTC, and already the next day there.
class ZonedClock final : public Clock {
public:
    double now() const override { return 0; }
    DateTime localTime() const override { return {2000, 1, 1, 1, 0, 0}; }
    DateTime utcTime() const override { return {1999, 12, 31, 23, 0, 0}; }
    void sleep(double) override {}
};

TEST_F(UpperBlock, The787PanelShowsTheUniversalTimeThatItsHeadingAndZoneLetterName) {
    const ZonedClock zoned;
    Scene zonedScene{cockpit, paint, link, sysVars, navData, zoned, files, log};
    EXPECT_TRUE(draw([&] { Info787(zonedScene, {}); }).text("23:00:00   31 DEC 99    00:00"));
}

// With the 767's dials a 737 type's list cannot take the place beside the 737's dials: the N1
// caption stands there.
TEST_F(UpperBlock, TheAlertListKeepsClearOfThe767sDials) {
    aircraft.eicas767 = true;
    MessageHandler(cockpit.alerts, clock.now(), "4 PARKED MEMO TEXT", true);
    for (const int shown : {kPrimaryEnginePage, kSecondaryEnginePage, kDigitalEnginePage}) {
        SCOPED_TRACE(shown);
        page = shown;
        const Frame frame = draw([&] {
            crtEngine(scene, memory, {}, EicasUnit::Upper);
            crtContrA(scene, memory.upperBlock, {70, -80});
        });
        const Rect memo = frame.text("PARKED MEMO TEXT").first().box();
        for (const Mark& other : frame.all().where(
                 "the rest", [](const Mark& mark) { return mark.text != "PARKED MEMO TEXT"; })) {
            const Rect both = overlap(memo, other.box());
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << other.text;
        }
    }
}

// The pages that the upper display takes while the lower one shows something else have no dial
// where a 737's list begins, so there it stays where it is without the 767's dials.
TEST_F(UpperBlock, ElsewhereA737TypesAlertListKeepsItsPlaceBesideThe767sDials) {
    settings.engineTab = false;
    cockpit.display.mfdPageSelect = MfdPage::Blank;
    MessageHandler(cockpit.alerts, clock.now(), "4 PARKED MEMO TEXT", true);
    for (const bool onGround : {true, false}) {
        cockpit.flight.apFlagBit = onGround;
        std::optional<Point> places[2];
        for (const bool style767 : {false, true}) {
            aircraft.eicas767 = style767;
            page = kPrimaryEnginePage;
            const Frame frame = draw([&] {
                crtEngine(scene, memory, {}, EicasUnit::Upper);
                crtContrA(scene, memory.upperBlock, {70, -80});
            });
            EXPECT_EQ(page, onGround ? kDigitalEnginePage : kReducedEnginePage);
            places[style767] = frame.text("PARKED MEMO TEXT").first().start();
        }
        EXPECT_EQ(places[true], places[false]) << onGround;
    }
}

}  // namespace
}  // namespace zar
