#include "tests/primary/primary_stage.h"
#include "zar/base/text.h"
#include "zar/draw/font.h"

namespace zar {
namespace {

struct AnnunciatorTest : PrimaryStage {
    Frame annunciator(int frames = 2) {
        return after(frames, [&] { crtPFDFMA(scene, memory.annunciator, {}); });
    }

    void logLines(int count) {
        cockpit.program.programVersion = kCustomerPanelVersion;
        for (int line = 0; line < count; ++line) {
            clock.advance(0.5);
            annunciator(1);
        }
    }
};

TEST_F(AnnunciatorTest, TheSimulatorsFlagsBecomeModes) {
    using namespace autopilot_flag;
    const struct {
        int flags;
        double feetToGo;
        std::string_view roll, pitch;
    } cases[] = {
        {kHeadingSelect | kAltitude, 1000, "HDG SEL", "V/S"},
        {kAltitude, 100, "", "ALT ACQ"},
        {kNav | kAltitude, 99, "VOR/LOC", "ALT"},
        {kApproach | kHeadingSelect | kAltitude, 0, "LOC ARM", "GS ARM"},
        {kApproach, 0, "APP LOC", "GS LOCK"},
    };
    for (const auto& [flags, feetToGo, roll, pitch] : cases) {
        autopilot.simOut4 = flags;
        autopilot.apAltitude = flight.altitude + feetToGo;
        const AnnunciatedModes modes = annunciateModes(cockpit);
        EXPECT_EQ(modes.roll.text, roll);
        EXPECT_EQ(modes.pitch.text, pitch);
    }
}

TEST_F(AnnunciatorTest, AChangeIsBoxedForTenSeconds) {
    autopilot.simOut3 = 1;
    autopilot.simOut4 = 3;
    autopilot.simOut5 = 2;
    EXPECT_EQ(annunciator().texts().in(Hue::Green).strings(),
              (std::vector<std::string>{"CMD", "SPD", "V/S", "HDG SEL"}));
    EXPECT_EQ(annunciator(245).lines().in(Hue::Green).count(), 4 * 4);
    EXPECT_FALSE(annunciator(10).lines().in(Hue::Green));

    flight.rawIas = 44;
    EXPECT_TRUE(annunciator().text("CMD").in(Hue::Amber));
}

// On the primary display amber dims with the brightness like the other colours.
TEST_F(AnnunciatorTest, ItsAmberDimsWithTheRestOfTheDisplay) {
    cockpit.display.brightness = 0.5;
    autopilot.simOut3 = 1;
    autopilot.simOut4 = 3;
    flight.rawIas = 44;
    const Frame frame = annunciator();
    EXPECT_TRUE(frame.text("CMD").in(Colour{0.5, 0.4, 0.1}));
    EXPECT_TRUE(frame.text("HDG SEL").in(Colour::bytes(41, 126, 25)));
}

// The 737 EFIS boxes a changed status with the roll column's frame, in line with the modes: the
// status stands in it, not on its lower edge.
TEST_F(AnnunciatorTest, On737EfisTheStatusStandsInItsChangeBox) {
    cockpit.aircraft.efis737 = true;
    autopilot.simOut3 = 1;
    const Frame frame = annunciator();
    const Rect box{127 - 33, 47 - 49 + 2, 66, 16};
    EXPECT_TRUE(frame.lines().in(Hue::Green).inside(box));
    EXPECT_TRUE(frame.text("CMD").inside(box));
}

TEST_F(AnnunciatorTest, ThePanelsModesAreWordedForTheAircraft) {
    settings.apElan = true;
    autopilot.fmaApMode = AutopilotStatus::NoAutoland;
    autopilot.fmaSpeedMode = SpeedMode::Thrust;
    autopilot.fmaPitchMode = PitchMode::VnavSpeed;
    autopilot.fmaArmedRollMode = ArmedRollMode::Localiser;
    EXPECT_TRUE(annunciator().text("THR REF"));
    EXPECT_TRUE(annunciator().text("VOR/LOC").in(Hue::White));
    EXPECT_TRUE(annunciator().text("NO AUTOLAND").in(Hue::Red));

    cockpit.aircraft.acType = "737-800";
    autopilot.cduState = 1;
    autopilot.fmaArmedPitchMode = static_cast<ArmedPitchMode>(11);
    const Frame frame = annunciator();
    EXPECT_TRUE(frame.text("SINGLE").in(Hue::Amber));
    EXPECT_TRUE(frame.text("FAC"));
    EXPECT_TRUE(frame.text("G/P"));
    EXPECT_TRUE(memory.annunciator.singleChannelShown);
    autopilot.fmaApMode = AutopilotStatus::Land3;
    annunciator();
    EXPECT_FALSE(memory.annunciator.singleChannelShown);
}

// The customer's words replace the table's until a type file puts the defaults back, so what a
// later frame reads in the table depends on whether they were ever shown.
TEST_F(AnnunciatorTest, TheCustomersWordsStayInTheTableOnceShown) {
    settings.apElan = true;
    settings.customerLayout = true;
    // The panel sends its codes again before every frame.
    const auto onThrust = [&](PitchMode pitch) {
        autopilot.fmaPitchMode = pitch;
        Frame frame;
        for (int frames = 0; frames < 2; ++frames) {
            autopilot.fmaSpeedMode = SpeedMode::Thrust;
            frame = annunciator(1);
        }
        return frame;
    };
    autopilot.fmaPitchMode = PitchMode::VnavSpeed;
    autopilot.fmaSpeedMode = SpeedMode::FmcSpeed;
    annunciator(1);
    EXPECT_TRUE(onThrust(PitchMode::VnavSpeed).text("THR REF"));
    EXPECT_TRUE(onThrust(PitchMode::AltitudeHold).text("FL CH"));
    EXPECT_TRUE(onThrust(PitchMode::VnavSpeed).text("FL CH"));
    cockpit.aircraft.fmaTexts.InitFMATexts();
    EXPECT_TRUE(onThrust(PitchMode::VnavSpeed).text("THR REF"));

    // Both sides in one window: the first officer's own flight director reads the captain's word.
    autopilot.fmaApMode = AutopilotStatus::FlightDirector;
    autopilot.fdOn = true;
    EXPECT_TRUE(annunciator(1).text("FD"));
    cockpit.display.captainSide = false;
    settings.coPilotFD = true;
    EXPECT_TRUE(annunciator(1).text("FD"));
}

// The rows that the defaults leave empty, and those filled before a type file is read, are
// measured as well: a text at the very edge of its column would stand on the divider. The indent
// is kept in whole units.
TEST_F(AnnunciatorTest, EveryRowIsCentredInItsColumn) {
    settings.apElan = true;
    cockpit.aircraft.fmaTexts.setText(FmaColumn::Roll, 13, "LNAV");
    autopilot.fmaRollMode = static_cast<RollMode>(13);
    autopilot.fmaPitchMode = static_cast<PitchMode>(12);
    autopilot.fmaSpeedMode = SpeedMode::Speed;
    const Frame frame = annunciator();
    EXPECT_TRUE(frame.text("LNAV").at({-35 + 23, 5}, 0.01));
    EXPECT_TRUE(frame.text("FLARE").at({35 + 20, 5}, 0.01));
    EXPECT_TRUE(frame.text("SPD").at({-105 + 27, 5}, 0.01));
}

TEST_F(AnnunciatorTest, TheLogHasAHeaderAfterEveryTenLines) {
    clock.set(14 * 3600 + 7 * 60 + 9);
    flight.magHeading = autopilot.hdgBugVar = 90;
    flight.groundSpeed = 280;
    flight.tas = 290;
    autopilot.apAltitude = 10000;
    autopilot.simOut3 = 1;
    autopilot.simOut4 = 0x83;
    autopilot.simOut5 = 2;
    annunciator();
    EXPECT_FALSE(files.has("arinclog.txt"));

    logLines(11);
    const std::string text = files.contents("arinclog.txt");
    EXPECT_TRUE(text.starts_with(
        "03-05-24 14:07:09,250.0,090.0,10000.0, 0000.0,280.0,290.0,On ,On ,On ,Off       ,"
        "SPD       ,HDG SEL  ,ALT       ,250,090,10000, 0000\r\n"))
        << text;
    EXPECT_TRUE(splitLines(text).at(10).starts_with("timestamp        ,ias  ,"));

    flight.vs = autopilot.apVs = -500;
    EXPECT_TRUE(contains(flightDataLine(cockpit, {}, {}), ",-0500.0,"));
}

TEST_F(AnnunciatorTest, ALineIsWrittenWhenMoreThanHalfASecondHasPassed) {
    cockpit.program.programVersion = kCustomerPanelVersion;
    const auto linesAfter = [&](double step, int calls) {
        files.remove("arinclog.txt");
        for (int call = 0; call < calls; ++call) {
            clock.advance(step);
            crtPFDFMA(scene, memory.annunciator, {});
        }
        return splitLines(files.contents("arinclog.txt")).size();
    };
    EXPECT_EQ(linesAfter(0.5, 4), 2U);

    // A line that could not be written is tried again in the next frame, and not counted.
    clock.advance(1);
    files.fails = [](MemoryFileSystem::Operation operation, std::string_view) {
        return operation == MemoryFileSystem::Operation::Append;
    };
    linesAfter(0.04, 1);
    files.fails = nullptr;
    EXPECT_EQ(linesAfter(0.04, 1), 1U);
    EXPECT_EQ(linesAfter(0.6, 6), 6U);
}

TEST_F(AnnunciatorTest, AFailedRotationLosesNoLog) {
    settings.arincLogSize = 10;
    settings.arincLogN = 3;
    files.put("arinclog-1.txt", "newer");
    files.put("arinclog-2.txt", "older");
    files.fails = [](MemoryFileSystem::Operation operation, std::string_view path) {
        return operation == MemoryFileSystem::Operation::Rename && contains(path, "-1");
    };
    logLines(3);
    EXPECT_TRUE(files.has("arinclog.txt"));

    files.fails = nullptr;
    logLines(1);
    EXPECT_FALSE(files.has("arinclog.txt"));
    EXPECT_EQ(splitLines(files.contents("arinclog-1.txt")).size(), 4U);
    EXPECT_EQ(files.contents("arinclog-2.txt"), "newer");
    EXPECT_EQ(files.contents("arinclog-3.txt"), "older");
}

// A rotation stops at a copy that fails and takes it up there next time: moving the files above
// it once more would overwrite the oldest with their neighbours.
TEST_F(AnnunciatorTest, AFailedRotationGoesOnWhereItStopped) {
    settings.arincLogSize = 10;
    settings.arincLogN = 4;
    files.put("arinclog-1.txt", "newest");
    files.put("arinclog-2.txt", "newer");
    files.put("arinclog-3.txt", "older");
    files.fails = [](MemoryFileSystem::Operation operation, std::string_view path) {
        return operation == MemoryFileSystem::Operation::Rename && contains(path, "-2");
    };
    logLines(1);
    EXPECT_TRUE(files.has("arinclog.txt"));

    files.fails = nullptr;
    logLines(1);
    EXPECT_FALSE(files.has("arinclog.txt"));
    EXPECT_EQ(splitLines(files.contents("arinclog-1.txt")).size(), 2U);
    EXPECT_EQ(files.contents("arinclog-2.txt"), "newest");
    EXPECT_EQ(files.contents("arinclog-3.txt"), "newer");
    EXPECT_EQ(files.contents("arinclog-4.txt"), "older");
}

// Each rotation looks for every numbered file, so a huge count would hold up the display.
TEST_F(AnnunciatorTest, AtMostAThousandNumberedLogsAreKept) {
    settings.arincLogSize = 10;
    settings.arincLogN = 1001;
    files.put("arinclog-1000.txt", "oldest");
    logLines(1);
    EXPECT_TRUE(files.has("arinclog-1.txt"));
    EXPECT_FALSE(files.has("arinclog-1001.txt"));
    EXPECT_EQ(settings.arincLogN, 1001);
}

}  // namespace
}  // namespace zar
