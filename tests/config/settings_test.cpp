#include "tests/config/config_fixture.h"
#include "zar/base/version.h"
#include "zar/config/saved_settings.h"
#include "zar/config/settings_file.h"
#include "zar/config/settings_keys.h"

namespace zar {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

struct SettingsFile : ConfigTest {
    void start() {
        forgetEverything();
        readStartSettings(context);
        DoIni(context);
    }

    void startWith(Lines lines) {
        files.put("zar.ini", textOf(lines));
        start();
    }

    std::string saved() {
        EXPECT_TRUE(SaveIni(context));
        return files.contents("zar.ini");
    }
};

std::string wholeLine(std::string_view line) { return join(kLineEnd, line, kLineEnd); }

TEST_F(SettingsFile, ALineIsSavedAsItWasUnderstood) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"  tcasrange = 90", "TCASRange= 80"},
        {"FontFactor=1,2", "FontFactor= 1"},
        {"FontFactor=abc", "FontFactor= 1"},
        {"FontFactor=0.2", "FontFactor= .2"},
        {"MenuX=-0.25", "MenuX=-.25"},
        {"MinWind=2.5", "MinWind= 2"},
        {"MinWind=1 5", "MinWind= 15"},
        {"MinWind=&h10", "MinWind= 16"},
        {"MinWind=1\t5", "MinWind= 1"},
        {"FontFactor=\t1.2", "FontFactor= 1"},
        {"MinWind=40000", "MinWind= 5"},
        {"MinWind=1e999", "MinWind= 5"},
        {"AoAMax=1e999", "AoAMax= 16"},
        {"MinRadioAlt=99", "MinRadioAlt= 20"},
        {"MinRadioAlt=99999", "MinRadioAlt= 0"},
        {"RefBankClean=25", "RefBankClean= 25 "},
        {"ArincLogSize=12kb", "ArincLogSize= 0"},
        {"SkyRGB=0000ff", "SkyRGB=0000FF"},
        {"SkyRGB=000000", "SkyRGB="},
        {"Title=True", "Title=Off"},
        {"ISIS", "ISIS=On"},
        {";ISIS=On", "ISIS=Off"},
        {"ISIS=so", "ISIS=On"},
        {"NDArc=so", "NDArc=Off"},
        {"CoPilot=", "CoPilot=Off"},
        {"CoPilot=true", "CoPilot=On"},
        {"GreyTape=yes", "GreyTape=Off"},
        {"Quality=Lo", "Quality=Hi"},
        {"Type=B747400", "Type=b747400.txt"},
        {"Type=my.cfg", "Type=my.cfg"},
        {"Type=", "Type=CDU"},
        {"WindowName=Left Seat=1", "WindowName=LEFT SEAT=1"},
        {"SmoothLineWidth=0.05", "SmoothLineWidth= .1"},
        {"SmoothLineWidth=1000.1045", "SmoothLineWidth= 1000.104"},
        {"DrawLineWidth=0.05", "DrawLineWidth= 1"},
        {";DrawLineWidth is not set", "DrawLineWidth= .5"},
        {"FontQuality=80", "FontQuality= 80"},
        {"FontQuality=150", "FontQuality= 100"},
        {"Font=Courier", "Font=qvbjx"},
        {"FDWidth=0", "FDWidth= 10"},
        {"FDFactor=2.5", "FDFactor= 1"},
        {"DH=31999.6", "DH= 32000"},
        {"DH=40000", "DH= 200"},
        {"mda=420", "DH=-420"},
        {"NDMode=mc", "NDMode=MA"},
        {"TerrMode=-3", "TerrMode= 1"},
        {"TCASAltRange=0", "TCASAltRange= 0"},
        {"TCASFontFactor=0", "TCASFontFactor= .8"},
        {"EngineGauges=rounded", "EngineGauges=Norm"},
        {"FrameFile=missing.img", "FrameFile="},
        {"polysmooth=yes", "FontSmoothViaLines=On"},
        {"FlpTA=UP", "FlpTA=up"},
    };
    for (const auto& [read, written] : cases) {
        startWith({read});
        EXPECT_THAT(saved(), HasSubstr(wholeLine(written))) << read;
    }
}

/// A value for a saved line that differs from the one it has.
std::string otherValue(std::string_view key, std::string_view value) {
    const std::map<std::string_view, std::string> words = {
        {"Quality", "Lo"},
        {"Rotate", "Right"},
        {"Horizon", "DBrown"},
        {"Sky", "Light"},
        {"FD", "V"},
        {"EngineGauges", "Vertical"},
        {"Magenta", "Dark"},
        {"Green", "Dark"},
        {"Type", "a.txt"},
        {"FrameFile", "a.img"},
        {"ForceEFIS", "STEAM"},
        {"FrameFileEICAS", "a.img"},
        {"WindowName", "LEFT"},
        {"FDFactor", " .5"},
    };
    if (words.contains(key)) return words.at(key);
    if (key.ends_with("RGB")) return "88FF00";
    if (value == "On" || value == "Off") return std::string(SaveValue(value == "Off"));
    if (value.starts_with(' ') || value.starts_with('-'))
        return value.ends_with(' ') ? " 7 " : " 7";
    return "7";
}

// One key at a time, so that a key which is read into another's field shows.
TEST_F(SettingsFile, EverySavedKeyComesBackAndChangesNoOther) {
    files.put("0.img", "picture");
    files.put("a.img", "picture");
    startWith({"Code=custom2", "Title=Off", "WindowName=Seat", "FlpT1=up"});
    saved();
    start();  // Some values that were not set are filled in on the way back.
    const std::string before = saved();

    int keysTried = 0;
    for (const std::string_view line : splitLines(before)) {
        const auto equals = line.find('=');
        if (equals == std::string_view::npos || line.starts_with(' ')) continue;
        const std::string_view key = line.substr(0, equals);
        if (key == "Font" || key == "ArincOption1") continue;                // never read
        if (key == "DemoFlight" || key == "UseCoPilotOBS") continue;         // its value unread
        if (key == "Code" || key == "NDMode" || key == "NoFrame") continue;  // affect other lines
        if (key == "Quality") continue;  // every reading starts in high quality

        std::string changed = before;
        changed.replace(line.data() - before.data(), line.size(),
                        join(key, "=", otherValue(key, line.substr(equals + 1))));
        ASSERT_NE(changed, before) << key;
        files.put("zar.ini", changed);
        start();
        EXPECT_TRUE(saved() == changed) << key;
        ++keysTried;
    }
    EXPECT_EQ(keysTried, 186);
}

TEST_F(SettingsFile, IsLaidOutWithSectionsAndWrappedRemarks) {
    start();
    const std::string text = saved();
    const std::string indent(30, ' ');
    EXPECT_THAT(text,
                StartsWith(textOf({"[Tarnwell Vistaframe INI file]",
                                   "Build#" + std::to_string(kBuildNumber), "", "[Display]", "",
                                   "Title=On", indent + "/ Enables/Disables Title Bar. "})));
    EXPECT_THAT(text, HasSubstr(textOf({"Type=", indent + "/ Sets the Aircraft Configuration ",
                                        indent + "/ file, set it to CDU if you want ",
                                        indent + "/ to control it from there, otherwise ",
                                        indent + "/ reference a file, such as B747400 ",
                                        indent + "/ for B747400.TXT", "AircraftType="})));
    EXPECT_THAT(text, HasSubstr(textOf({"ArincOption1= 0", "", "[Terrain]", "TerrActive=On"})));
    EXPECT_THAT(text, HasSubstr(textOf({"SAEA=On", "", "[Flaps]", "", "[Menu]"})));
    EXPECT_THAT(text, EndsWith(textOf({"ControlsZ=-400", ""})));
    EXPECT_FALSE(files.has("opfd.ini"));
}

TEST_F(SettingsFile, CaptionFollowsNameTitleBarAndFrame) {
    const auto captionWith = [&](Lines lines) {
        startWith(lines);
        return settings.windowCaption;
    };
    EXPECT_EQ(captionWith({"WindowName="}), productCaption());
    EXPECT_EQ(captionWith({"WindowName=Tarnwell Vistaframe - Build 1"}), productCaption());
    EXPECT_EQ(captionWith({"WindowName=Caf\xE9 Left"}), "CAF\xC9 LEFT");
    EXPECT_EQ(captionWith({"NoFrame=On", "WindowName=Left"}), "Tarnwell Vistaframe");
    EXPECT_THAT(saved(), testing::AllOf(HasSubstr("Title=Off"), HasSubstr("NoFrame=On")));

    startWith({"NoFrame=On", "Title=On"});
    EXPECT_TRUE(settings.titleBar && settings.noFrameActive);
    EXPECT_THAT(saved(), HasSubstr("NoFrame=Off"));
}

TEST_F(SettingsFile, CustomerCodeSelectsItsLayoutUnlessNegated) {
    startWith({"Code=no custom1", "NDMode=PC"});
    EXPECT_FALSE(settings.customerLayout);
    EXPECT_EQ(cockpit.display.efis.ndModeName, "PC");
    EXPECT_THAT(saved(), Not(HasSubstr("MCDU_X")));

    startWith({"Code=Custom1", "NDMode=PC"});
    EXPECT_TRUE(settings.customerLayout && cockpit.display.customerMcpShown);
    EXPECT_EQ(cockpit.display.efis.ndModeName, "MC");
}

/// Any line switches the dimming off, but the "Off" that every exit writes asks for nothing.
TEST_F(SettingsFile, AnyDimmingLineButTheSavedOffSwitchesTheDimmingOff) {
    const std::pair<std::string_view, bool> cases[] = {
        {"NoDimming=On", true}, {"NoDimming", true},      {"NoDimming=No", true},
        {"NoDimming=1", true},  {"NoDimming=Off", false},
    };
    for (const auto& [line, undimmed] : cases) {
        startWith({line});
        EXPECT_EQ(settings.noDimming, undimmed) << line;
    }
    EXPECT_THAT(saved(), HasSubstr(wholeLine("NoDimming=Off")));

    settings.noDimming = true;  // switched in the menu
    DoIni(context);
    EXPECT_TRUE(settings.noDimming);
}

/// The line itself switches the demo flight off, so the menu's choice lasts one run.
TEST_F(SettingsFile, AnyDemoFlightLineKeepsTheDemoFlightOff) {
    for (const char* line : {"DemoFlight=On", "DemoFlight=Off", "DemoFlight="}) {
        startWith({line});
        EXPECT_FALSE(settings.demoFlight) << line;
    }
    startWith({"Kgs=On"});
    EXPECT_TRUE(settings.demoFlight);
}

/// The same for the first officer's course selector, which otherwise only the menu switches on.
TEST_F(SettingsFile, AnyCourseSelectorLineSwitchesItOff) {
    for (const char* line : {"UseCoPilotOBS=On", "UseCoPilotOBS=Off", "UseCoPilotOBS="}) {
        startWith({line});
        EXPECT_FALSE(settings.useCoPilotOBS) << line;
    }
    settings.useCoPilotOBS = true;
    DoIniStuff(context, "usecopilotobs", "on");
    EXPECT_FALSE(settings.useCoPilotOBS);
}

TEST_F(SettingsFile, AReloadSkipsStartKeysAndRestoresItsDefaults) {
    files.put("zar.log", "old");
    startWith({"Benchmark=Off", "Log=Off", "Quality=Lo", "ISIS=On"});
    EXPECT_FALSE(files.has("zar.log"));
    EXPECT_TRUE(std::exchange(cockpit.aircraft.typeReloadPending, false));

    files.put("zar.ini", "Topmost=On\nBenchmark=On\rKgs=On");
    DoIni(context);
    EXPECT_TRUE(settings.logEnabled && settings.qualityHi && settings.isis && settings.kgs);
    EXPECT_TRUE(settings.benchmarkOff);
    EXPECT_EQ(cockpit.display.brightness, 0.8);
    EXPECT_FALSE(settings.topmost || cockpit.aircraft.typeReloadPending);
}

/// The font keeps the quality it was built in until the next start, but the exit saves the quality
/// that the reload read, so that the next start builds the font in it.
TEST_F(SettingsFile, AReloadedFontQualityIsSavedForTheNextStart) {
    startWith({"FontQuality=80"});
    files.put("zar.ini", textOf({"FontQuality=50"}));
    DoIni(context);
    EXPECT_THAT(saved(), HasSubstr(wholeLine("FontQuality= 50")));
}

TEST_F(SettingsFile, ThePromptReachesOnlyLineKeysAsTyped) {
    DoIniStuff(context, "TCASRange", "20");
    DoIniStuff(context, "ap", "elan");
    DoIniStuff(context, "isis", "On");
    EXPECT_EQ(settings, Settings{});

    DoIniStuff(context, "setamber", "ff8");
    EXPECT_THAT(settings.amberRGB, ElementsAre(0, 15, 248));
    DoIniStuff(context, "greytape", "on");
    EXPECT_TRUE(std::exchange(cockpit.requests.relist, false));
    DoIniStuff(context, "greytape", "on");
    EXPECT_FALSE(cockpit.requests.relist);

    // A text keeps the case it was typed in, as the file's lines keep theirs (lower); the yaw
    // damper's word alone is taken in lower case, and saved so.
    DoIniStuff(context, "aircrafttype", "B744");
    DoIniStuff(context, "yddisplay", "On");
    EXPECT_EQ(settings.aircraftType, "B744");
    EXPECT_EQ(settings.ydDisplay, "on");
    EXPECT_THAT(saved(), HasSubstr(wholeLine("YDDisplay=on")));
}

TEST_F(SettingsFile, NoFailureCostsTheOldFile) {
    for (const auto failing : {Operation::Read, Operation::Write, Operation::Rename}) {
        failEvery(failing);
        startWith({"ISIS=On"});
        if (failing == Operation::Read) files.fails = nullptr;
        EXPECT_FALSE(SaveIni(context));
        EXPECT_EQ(files.contents("zar.ini"), "ISIS=On\r\n");
        EXPECT_FALSE(files.has("opfd.ini"));
    }
}

TEST_F(SettingsFile, AFileThatCannotBeSeenAtALaterReadingIsKept) {
    startWith({"ISIS=On"});
    failEvery(Operation::Info);
    DoIni(context);
    files.fails = nullptr;
    EXPECT_FALSE(SaveIni(context));
    EXPECT_EQ(files.contents("zar.ini"), "ISIS=On\r\n");
}

/// The exit saves over the file once every key of it has reached the program: the start keys at
/// the first reading, which no later one repeats, and the others at the last reading.
TEST_F(SettingsFile, IsSavedOverOnceEveryKeyOfItWasRead) {
    struct Case {
        Operation failing;
        bool atTheStart;
        bool savedOver;
    };
    for (const auto [failing, atTheStart, savedOver] : {
             Case{Operation::Info, false, true},  // out of sight at a reload, read at the next
             Case{Operation::Read, true, false},
             Case{Operation::Info, true, false},  // out of sight at the start only
         }) {
        SCOPED_TRACE(atTheStart);
        const std::string file = textOf({"ISIS=On", "Title=Off"});
        files.put("zar.ini", file);
        forgetEverything();
        if (atTheStart) failEvery(failing);
        readStartSettings(context);
        files.fails = nullptr;
        DoIni(context);
        if (!atTheStart) failEvery(failing);
        DoIni(context);
        files.fails = nullptr;
        DoIni(context);
        settings.arc45 = true;

        EXPECT_EQ(SaveIni(context), savedOver);
        if (savedOver) {
            EXPECT_THAT(files.contents("zar.ini"),
                        testing::AllOf(HasSubstr("Arc45=On"), HasSubstr("Title=Off")));
        } else {
            EXPECT_EQ(files.contents("zar.ini"), file);
        }
    }
}

TEST_F(SettingsFile, GarbageChangesNothing) {
    start();
    const Settings defaults = settings;
    files.put("zar.ini", randomBytes(100'000, 1));
    start();
    EXPECT_EQ(settings, defaults);
}

}  // namespace
}  // namespace zar
