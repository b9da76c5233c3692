#include <array>
#include <limits>

#include "tests/config/config_fixture.h"
#include "tests/support/scratch_folder.h"
#include "zar/base/bytes.h"
#include "zar/config/aircraft_type_loader.h"
#include "zar/config/avionics_file.h"
#include "zar/config/cdu_type_file.h"
#include "zar/config/settings_keys.h"
#include "zar/config/weight_tables.h"
#include "zar/platform/disk.h"

namespace zar {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

struct TypeLoad : ConfigTest {
    AircraftType& aircraft = cockpit.aircraft;

    void reload() {
        clock.advance(5);
        aircraft.typeReloadPending = true;
        doType(context);
    }

    void load(Lines lines) {
        files.put("plane.txt", textOf(lines));
        settings.typeFile = "plane.txt";
        reload();
    }

    void connectCdu() {
        cockpit.link.settled = true;
        cockpit.autopilot.cduPresent = 1;
        cockpit.link.netDir = "net\\";
        settings.typeFile = "cdu.txt";
    }

    void publishRecord(std::map<std::size_t, int> words, std::size_t size = 10509) {
        std::string bytes(size, '\0');
        for (const auto& [offset, word] : words) {
            storeField(bytes, offset, static_cast<std::int16_t>(word));
        }
        files.put("net\\cdutype.bin", bytes);
    }

    std::array<double, 4> vSpeeds() const {
        const SimAutopilotData& shown = cockpit.autopilot;
        return {shown.v1Speed, shown.vrSpeed, shown.v2Speed, shown.vrefSpeed};
    }

    /// The family and style flags that are set.
    std::string flags() const {
        const auto name = [](bool set, const char* text) { return set ? text : ""; };
        const AircraftType& a = aircraft;
        return join(name(a.is737, "737 "), name(a.is747, "747 "), name(a.is767, "767 "),
                    name(a.is777, "777 "), name(a.non737Type, "non737 "),
                    name(a.efis737, "efis737 "), name(a.efis767, "efis767 "),
                    name(a.efisEADI, "eadi "), name(a.eicas767, "eicas767 "),
                    name(a.steamGauges, "steam "));
    }
};

TEST(WeightTables, TakeoffSpeedsAreInterpolatedAndHeldAtTheEnds) {
    const auto at = [](double weight, Lines rows) { return takeoffSpeedsAt(rows, weight); };
    const Lines table = {"50000   120 125 130", "60000\t130\t135\t140 9"};
    EXPECT_THAT(at(45000, table), FieldsAre(120, 125, 130));
    EXPECT_THAT(at(52500, table), FieldsAre(122, 128, 132));
    EXPECT_THAT(at(70000, table), FieldsAre(130, 135, 140));
    EXPECT_THAT(at(50000, {"50000 120  125 130"}), FieldsAre(120, 0, 125));
    EXPECT_THAT(at(50000, {"", "50000 120 125 130"}), FieldsAre(0, 0, 0));
    EXPECT_THAT(at(50000, {"\t50000 120 125 130"}), FieldsAre(120, 125, 130));
}

TEST_F(TypeLoad, ReadsTheFileAndKeepsCopies) {
    load({"AircraftType=B737-800", "mmo=0,85", "netweight=55000", "vr", "50000 120 125 130",
          "60000 130 135 140", "vrend", "egtref=300", "trimscalemin=10", "trimscalemax=10",
          "fdwidth=12", "ffmax=20", "ffmax=30", "ahdg03=loc", "ahdg06=rwy", "ahdg16=none"});
    EXPECT_EQ(aircraft.acType, "b737-800");
    EXPECT_EQ(aircraft.mmo, 0.85);
    EXPECT_THAT(vSpeeds(), ElementsAre(125, 130, 135, 0));
    EXPECT_EQ(aircraft.egtRef, 500);
    EXPECT_EQ(aircraft.trimScaleMin, -10);
    EXPECT_EQ(settings.fdWidth, 12);
    EXPECT_EQ(settings.fuelFlowMax, 20);
    EXPECT_EQ(aircraft.fmaTexts.at(FmaColumn::Roll, 3).text, "LOC");
    EXPECT_EQ(files.contents("type.txt"), files.contents("plane.txt"));
    EXPECT_EQ(files.contents("type.qvd"), files.contents("plane.txt"));

    load({"aircrafttype=777"});
    EXPECT_EQ(aircraft.fmaTexts.at(FmaColumn::Roll, 3).text, "VOR/LOC");
    EXPECT_EQ(aircraft.fmaTexts.at(FmaColumn::Roll, 6).text, "RWY");  // it has no default
    EXPECT_EQ(aircraft.mmo, 0.85);
    EXPECT_EQ(aircraft.trimScaleMin, -40);
}

// An annunciator text is shown, so its accented letters take their capitals too.
TEST_F(TypeLoad, AnnunciatorTextsAreInTheCapitalsOfTheCodePage) {
    load({"aircrafttype=B737-800", "ahdg03=d\xE9p"});
    EXPECT_EQ(aircraft.fmaTexts.at(FmaColumn::Roll, 3).text, "D\xC9P");
}

TEST_F(TypeLoad, FamilyAndStyleFollowTheNameUnlessForced) {
    struct Case {
        std::string_view type, line, flags;
    };
    const Case cases[] = {
        {"B737-800", "", "737 "},
        {"737-400", "efis=yes", "737 efis737 "},
        {"B747-400", "", "747 "},
        {"777-200", "", "777 non737 "},
        {"673", "efis=yes", "767 non737 efis767 eicas767 "},
        {"767-400", "efis=yes", "767 non737 efis767 "},
        {"757", "efis=yes\nnormeicas=yes\neadi=yes\neadi=no", "767 non737 efis767 eadi "},
        {"757", "efis=yes\nforceefis=737efis", "767 non737 efis737 "},
        {"B737-800", "forceefis=767eadi", "737 efis767 eadi eicas767 "},
        {"B737-800", "forceefis=steam", "737 efis767 steam "},
    };
    for (const auto& [type, line, expected] : cases) {
        forgetEverything();
        cockpit.engines.engineConfig = 2;
        load({join("aircrafttype=", type), line});
        EXPECT_EQ(flags(), expected) << type << ' ' << line;
    }
}

TEST_F(TypeLoad, FlapSpeedsFollowWeightAndSetting) {
    aircraft.grossWeight = 52500;
    cockpit.handover.speedTapeVar = " 5";
    load({"vref=30",   "50000 130", "60000 140",      "vrefend",        "vref=25", "60000 150",
          "vrefend",   "vref=40",   "50000 125",      "60000 135",      "vrefend", "vss=0",
          "60000 100", "vssend",    "vss=5",          "vss0 1.2",       "vssend",  "flppos=0",
          "flppos=8",  "flpset=5",  "vmax=vref30+80", "vmin=vref15+10", "vext=190"});
    EXPECT_EQ(aircraft.flapCount, 2);
    EXPECT_THAT(aircraft.flapDetent(2), FieldsAre(8, 5, 0, 0, 190, 212));
    EXPECT_EQ(aircraft.stallSpeed, 120);
    EXPECT_EQ(vSpeeds()[3], 150);
    EXPECT_EQ(aircraft.vref40, 130);

    cockpit.handover.speedTapeVar = "UP";
    aircraft.grossWeight = 40000;
    reload();
    EXPECT_EQ(aircraft.stallSpeed, 100);
    EXPECT_EQ(aircraft.vref40, 130) << "no row set it, so it must not grow";

    cockpit.handover.speedTapeVar = " 30";
    reload();
    EXPECT_EQ(vSpeeds()[3], 130);
}

TEST_F(TypeLoad, OverlongAndCutFilesDoNoHarm) {
    std::string detents;
    for (int i = 1; i <= 12; ++i) appendLine(detents, join("flppos=", std::to_string(i)));
    load({detents, "flpset=99", randomBytes(20'000, 2), "vr", "1e300 1e300 120 130"});
    EXPECT_EQ(aircraft.flapCount, 10);
    EXPECT_THAT(aircraft.flapDetent(10), FieldsAre(10, 0, 0, 0, 0, 0));
    EXPECT_EQ(vSpeeds()[2], 130);
}

TEST_F(TypeLoad, ANumberNoRealHoldsLeavesDetentsAndStallSpeedsAsTheyWere) {
    aircraft.grossWeight = 50000;
    load({"flppos=1", "flpset=5", "vmax=250", "flpset=1e999", "vmax=-1e400", "vss=1", "50000 100",
          "vssend", "vss=2", "50000 110", "vss1 1e999", "vssend", "vss=3", "50000 120",
          "vss1 1e307", "vssend"});
    EXPECT_THAT(aircraft.flapDetent(1), FieldsAre(1, 5, 0, 0, 0, 250));
    EXPECT_THAT(aircraft.vssTable,
                ElementsAre(FieldsAre("1", 100), FieldsAre("2", 110), FieldsAre("3", 120)));
}

TEST_F(TypeLoad, WaitsFiveSecondsBetweenLoads) {
    load({"mmo=80"});
    files.put("plane.txt", "mmo=90");
    aircraft.typeReloadPending = true;
    clock.advance(3);
    doType(context);
    EXPECT_EQ(aircraft.mmo, 0.8);
    clock.advance(2);
    doType(context);
    EXPECT_EQ(aircraft.mmo, 0.9);
}

TEST_F(TypeLoad, OnlyATypeThatTheCduOwnsWaitsForTheLinkToSettle) {
    files.put("type.txt", "aircrafttype=737-800");
    settings.typeFile = "type.txt";
    reload();
    EXPECT_EQ(aircraft.acType, "737-800");

    // Loaded before, it would give way to the last type for good.
    files.put("net\\cdutype.txt", "aircrafttype=767-300");
    settings.typeFile = "cdu.txt";
    reload();
    EXPECT_TRUE(aircraft.typeReloadPending);
    EXPECT_EQ(aircraft.acType, "737-800");
    connectCdu();
    doType(context);
    EXPECT_EQ(aircraft.acType, "767-300");
}

TEST_F(TypeLoad, TheFallbackSkipsTheProgramsOwnFiles) {
    files.put("arinclog-1.txt", "log");
    files.put("sysvar.txt", "variables");
    aircraft.flapCount = 3;
    reload();
    EXPECT_EQ(aircraft.flapCount, 3);
    EXPECT_FALSE(files.has("type.txt"));

    files.put("Wide.TXT", "aircrafttype=777");
    reload();
    EXPECT_TRUE(aircraft.is777);
}

TEST_F(TypeLoad, TheWorkingCopyFollowsTheFileAndAFailedCopyIsRetried) {
    load({"aircrafttype=777"});
    files.put("other.txt", "aircrafttype=747");
    files.attributes("other.txt").modified = files.attributes("plane.txt").modified;
    settings.typeFile = "other.txt";

    failEvery(Operation::Copy, "type.qvd");
    reload();
    EXPECT_EQ(aircraft.acType, "777");
    files.fails = nullptr;
    reload();
    EXPECT_EQ(aircraft.acType, "747");
}

TEST_F(TypeLoad, AnUnchangedFileIsNotCopiedAgain) {
    load({"aircrafttype=777"});
    const auto copiedAt = files.attributes("type.txt").modified;
    reload();
    EXPECT_EQ(files.attributes("type.txt").modified, copiedAt);

    files.put("type.txt", "aircrafttype=747");
    reload();
    EXPECT_EQ(files.contents("type.txt"), files.contents("plane.txt"));
}

TEST_F(TypeLoad, LoadSwitchesProgramOnlyWithANetworkFolder) {
    load({"load=other.exe"});
    cockpit.link.netDir = "net\\";
    load({"load=c:\\ZAR.exe"});
    EXPECT_FALSE(cockpit.requests.exit);

    load({"load=other.exe", "mmo=90"});
    EXPECT_TRUE(cockpit.requests.exit);
    EXPECT_EQ(aircraft.loadProgram, "other.exe");
    EXPECT_EQ(aircraft.mmo, 0.82);
}

TEST_F(TypeLoad, TheCduSuppliesTypeAndSpeeds) {
    connectCdu();
    reload();
    EXPECT_TRUE(cockpit.link.netDirMissing);
    EXPECT_THAT(files.contents("zar.log"), HasSubstr("net\\: NetDir not accessible"));

    files.put("net\\cdutype.txt", textOf({"aircrafttype=737", "vr", "1 110 115 120", "end",
                                          "vref=30", "1 133", "end"}));
    publishRecord({{67, -142}, {71, 145}, {187, 1}, {193, 1}, {215, 300}, {217, 1}});
    reload();
    EXPECT_THAT(vSpeeds(), ElementsAre(142, 0, 0, -133));
    EXPECT_TRUE(aircraft.is737 && settings.kgs && cockpit.display.altReadoutToggle);
    EXPECT_EQ(cockpit.cdu.transitionAlt, 250);
    EXPECT_FALSE(cockpit.link.netDirMissing || files.has("net\\test.zar"));

    publishRecord({{67, -142}, {71, 145}, {73, -138}}, 2001);
    reload();
    EXPECT_THAT(vSpeeds(), ElementsAre(110, 145, 120, 138));
}

TEST_F(TypeLoad, TheNetworkFolderIsProbedWithItsPathAsGivenNoSeparatorAdded) {
    struct Case {
        std::string_view netDir, file;
        bool usable;
    };
    const Case cases[] = {
        {"net\\", "net\\sysvar.bin", true},
        {"net", "net\\sysvar.bin", false},
        {"net", "NetNames.txt", true},
        {"", "zar.ini", true},
    };
    for (const auto& [netDir, file, usable] : cases) {
        files.put(file, "x");
        ChecknetDir(context, netDir);
        EXPECT_EQ(cockpit.link.netDirMissing, !usable) << netDir << ' ' << file;
        EXPECT_EQ(contains(files.contents("zar.log"), "NetDir Folder not found"), !usable);
        EXPECT_FALSE(files.has(join(netDir, "test.zar")));
        files.remove(file);
        files.remove("zar.log");
    }
}

// The probe writes a file of its own, never through what stands at its name: the folder is usable
// when a file can be made there, whatever a link left at the name leads to, and nothing outside
// the folder is touched. What cannot be cleared away from the name makes the folder unusable.
TEST(NetworkFolderProbe, WritesAFileOfItsOwnAndNothingWhereALinkAtItsNameLeads) {
    namespace fs = std::filesystem;
    const ScratchFolder folder;
    const ScratchFolder outside;
    const fs::path writable = outside.path() / "writable";
    const fs::path readOnly = outside.path() / "read-only";
    const fs::path nowhere = outside.path() / "nowhere";
    const fs::path probe = folder.path() / "net" / "test.zar";
    Disk disk(folder.path().string());
    fs::create_directory(folder.path() / "net");
    disk.write("net/sysvar.bin", "x");
    disk.write(readOnly.string(), "kept");
    fs::permissions(readOnly, fs::perms::owner_read);

    enum class Planted { SymbolicLink, HardLink, File, ReadOnlyFile, Folder };
    struct Case {
        Planted planted;
        fs::path target;
        bool usable;
    };
    const Case cases[] = {
        {Planted::SymbolicLink, writable, true},
        {Planted::SymbolicLink, readOnly, true},
        {Planted::SymbolicLink, nowhere, true},
        {Planted::HardLink, writable, true},
        {Planted::File, {}, true},
        {Planted::ReadOnlyFile, {}, false},
        {Planted::Folder, {}, false},
    };
    for (const auto& [planted, target, usable] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(planted) << ' ' << target);
        disk.write(writable.string(), "kept");
        std::error_code error;
        fs::remove(nowhere, error);
        if (planted == Planted::SymbolicLink) fs::create_symlink(target, probe, error);
        if (planted == Planted::HardLink) fs::create_hard_link(target, probe, error);
        if (planted == Planted::File || planted == Planted::ReadOnlyFile)
            disk.write(probe.string(), "left");
        if (planted == Planted::ReadOnlyFile) fs::permissions(probe, fs::perms::owner_read);
        if (planted == Planted::Folder) fs::create_directory(probe);
#ifdef _WIN32
        if (error && planted == Planted::SymbolicLink) continue;  // this system makes none
#endif
        ASSERT_FALSE(error) << error.message();
        Cockpit cockpit;
        const SteppedClock clock;
        Log log(disk, clock, cockpit.settings.logEnabled);
        ChecknetDir({cockpit, disk, log}, "net/");

        EXPECT_EQ(cockpit.link.netDirMissing, !usable);
        EXPECT_EQ(fs::exists(fs::symlink_status(probe)), !usable);
        EXPECT_EQ(disk.read(writable.string()), "kept");
        EXPECT_EQ(disk.read(readOnly.string()), "kept");
        EXPECT_FALSE(fs::exists(nowhere));
        fs::permissions(probe, fs::perms::owner_all, error);
        fs::remove_all(probe, error);
    }
    fs::permissions(readOnly, fs::perms::owner_all);
}

TEST_F(TypeLoad, TheCduRecordIsRetriedAfterAFailedReadButAStubIsIgnored) {
    connectCdu();
    publishRecord({{67, 141}});
    failEvery(Operation::Read, "net\\cdutype.bin");
    reload();
    files.fails = nullptr;
    reload();
    EXPECT_EQ(cockpit.cdu.cduV1, 141);

    publishRecord({{67, 150}}, 2000);
    reload();
    EXPECT_EQ(cockpit.cdu.cduV1, 141);
}

TEST_F(TypeLoad, ACduRecordRewrittenWithinTheSameSecondIsReadAgain) {
    connectCdu();
    publishRecord({{67, 141}});
    reload();
    const auto firstWrite = files.attributes("net\\cdutype.bin").modified;
    publishRecord({{67, 150}});
    files.attributes("net\\cdutype.bin").modified = firstWrite + 400;
    reload();
    EXPECT_EQ(cockpit.cdu.cduV1, 150);
}

TEST(CduTypeRecord, NumbersThatAreNotFiniteReadAsZero) {
    constexpr double kNotFinite[] = {std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity()};
    for (const double number : kNotFinite) {
        std::string bytes(10509, '\0');
        for (const std::size_t offset : {147, 10409, 10417, 10437, 10445}) {
            storeField(bytes, offset, number);
        }
        const CduTypeRecord record = decodeCduTypeRecord(bytes);
        EXPECT_THAT((std::array{record.cduWeightNoFuel, record.cduRunwayLat, record.cduRunwayLon,
                                record.cduTimeValue, record.cduSpeedValue}),
                    testing::Each(0.0))
            << number;
    }
}

TEST(CduTypeRecord, ZeroBytesInItsTextsReadAsBlanks) {
    // A text that the CDU program has not filled holds zero bytes. Kept as they are, they would
    // survive the trimming of blanks, and the speed tape would write "/138" beside REF.
    std::string bytes(10509, '\0');
    bytes.replace(177, 4, "KJFK");
    bytes[195] = '5';
    const CduTypeRecord record = decodeCduTypeRecord(bytes);
    EXPECT_THAT((std::array{record.cduRunwayIdent, record.cduTakeoffFlaps, record.cduLandingFlaps}),
                ElementsAre("KJFK     ", "5 ", "  "));
}

TEST_F(TypeLoad, EachLoadRepeatsTheCustomerCodesTestNegationsIncluded) {
    const std::pair<std::string_view, bool> cases[] = {
        {"custom1", true}, {"no custom1", false}, {"custom1 off", false}, {"custom2", false}};
    for (const auto& [code, customer] : cases) {
        forgetEverything();
        settings.customerCode = code;
        load({"aircrafttype=777"});
        EXPECT_EQ(settings.customerLayout, customer) << code;
    }
}

TEST_F(TypeLoad, TheAvionicsFileAppliesOnceEnabledAndWinsOverTheType) {
    cockpit.link.netDir = "net\\";
    files.put("net\\avionics_b.bin", textOf({"arc45=no", "ENABLED = ON", "fdwidth=12"}));
    load({"fdwidth=5"});
    EXPECT_TRUE(settings.arc45 && cockpit.requests.relist);
    EXPECT_EQ(settings.fdWidth, 12);
    EXPECT_FALSE(aircraft.typeReloadPending);

    files.put("plane.txt", "mmo=90");
    DoAvionicsBin(context, false);
    doType(context);
    EXPECT_EQ(aircraft.mmo, 0.9) << "the remote code loads without the wait";
}

/// Only the settings file's own "Off", which every exit writes, leaves the dimming switch alone.
TEST_F(TypeLoad, EveryOtherReaderTakesAnyDimmingLineAsTheSwitch) {
    load({"nodimming=off"});
    EXPECT_TRUE(settings.noDimming) << "type file";

    settings.noDimming = false;
    cockpit.link.netDir = "net\\";
    files.put("net\\avionics_b.bin", textOf({"enabled=on", "nodimming=off"}));
    DoAvionicsBin(context, false);
    EXPECT_TRUE(settings.noDimming) << "avionics file";

    settings.noDimming = false;
    DoIniStuff(context, "nodimming", "off");
    EXPECT_TRUE(settings.noDimming) << "prompt";
}

}  // namespace
}  // namespace zar
