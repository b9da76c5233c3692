#include "tests/fuzz/readers.h"

#include <cstring>

#include "simtap/export_table.h"
#include "simtap/simtap.h"
#include "standin/in_process.h"
#include "standin/nav_files.h"
#include "standin/presets.h"
#include "tests/support/memory_file_system.h"
#include "tests/support/stage.h"
#include "zar/base/bytes.h"
#include "zar/base/text.h"
#include "zar/config/avionics_file.h"
#include "zar/config/cdu_type_file.h"
#include "zar/config/config_context.h"
#include "zar/config/element_positions.h"
#include "zar/config/key_value.h"
#include "zar/config/settings_file.h"
#include "zar/config/state_record.h"
#include "zar/config/type_file.h"
#include "zar/data/cycle.h"
#include "zar/data/system_messages.h"
#include "zar/data/system_variables.h"
#include "zar/draw/bezel.h"
#include "zar/link/sim_link.h"
#include "zar/navdata/navaid_database.h"
#include "zar/navdata/navigation_data.h"
#include "zar/navdata/plan_sources.h"
#include "zar/navdata/plan_text.h"
#include "zar/navdata/terrain.h"
#include "zar/navdata/weather_radar.h"
#include "zar/platform/disk.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

std::string stageFile(std::string_view name) {
    return Disk(ZAR_STAGE_FOLDER).read(name).value_or("");
}

/// A program that has just started, on an empty disk.
struct Start {
    Start() {
        cockpit.link.netDir = "net\\";
        cockpit.flight.latitude = 47;
        cockpit.flight.longitude = 8;
        cockpit.display.efis = {.ndModeName = "MA", .ndRange = 40};
    }

    MemoryFileSystem files;
    SteppedClock clock;
    Cockpit cockpit;
    Log log{files, clock, cockpit.settings.logEnabled};
    ConfigContext context{cockpit, files, log};
};

/// Each input meets a program that has just started.
template <bool (*readWith)(Start&, std::string_view)>
struct Fresh final : InputReader {
    bool read(std::string_view bytes) override {
        Start start;
        return readWith(start, bytes);
    }
    static std::unique_ptr<InputReader> make() { return std::make_unique<Fresh>(); }
};

std::string settingsSample() { return stageFile("zar.bni"); }
bool readSettings(Start& start, std::string_view bytes) {
    start.files.put(kSettingsFile, bytes);
    readStartSettings(start.context);
    DoIni(start.context);
    return start.cockpit.settings.settingsLoaded;
}

std::string typeSample() { return stageFile("types/quad.txt"); }
bool readType(Start& start, std::string_view bytes) {
    applyTypeFile(start.context, bytes);
    return !start.cockpit.aircraft.acType.empty();
}

std::string cduRecordSample() {
    std::string bytes(10509, '\0');
    storeField(bytes, 0, std::int16_t{140});
    storeField(bytes, 2, std::int16_t{145});
    storeField(bytes, 4, std::int16_t{150});
    return bytes;
}
bool readCduRecord(Start& start, std::string_view bytes) {
    start.cockpit.autopilot.cduPresent = 1;
    start.files.put("net\\cdutype.bin", bytes);
    return readCduTypeRecord(start.context);
}

std::string avionicsSample() {
    return "arc45=no\r\nENABLED = ON\r\nfdwidth=12\r\nTCASRange=20\r\n";
}
bool readAvionics(Start& start, std::string_view bytes) {
    start.files.put("net\\avionics_b.bin", bytes);
    DoAvionicsBin(start.context, false);
    return start.cockpit.requests.relist;
}

std::string stateSample() {
    Start start;
    start.cockpit.settings.tcasRange = 20;
    saveStateRecord(start.context);
    return start.files.contents("zar.set");
}
bool readState(Start& start, std::string_view bytes) {
    start.files.put("zar.set", bytes);
    return restoreStateRecord(start.context) == StateRecord::Restored;
}

std::string elementsSample() {
    Start start;
    for (int id = 1; id <= kLastElement; ++id) start.cockpit.layout.element(id).PosX = id;
    saveElementPositions(start.context);
    return start.files.contents("jxset.txt");
}
bool readElements(Start& start, std::string_view bytes) {
    start.files.put("jxset.txt", bytes);
    readElementPositions(start.context);
    return start.cockpit.layout.element(kLastElement).PosX == kLastElement;
}

/// A link to a stand-in simulator in the air.
struct Linked {
    Linked() { sim.load(standin::cruise()); }

    Start start;
    standin::Simulator sim;
    standin::InProcessLink transport{sim};
    SimLink link{simtap::findExport, start.clock, start.log};
    SystemVariables sysVars{link, start.log};
    NavigationData navData;
    Cycle cycle{{start.cockpit, link, sysVars, navData, start.clock, start.files, start.log}, 1, 1};
};

std::string sysVarSample() { return "5600 2 HydPress1\r\n5602 1 Flag .5\r\n5603 8 Wide 1e3\r\n"; }
bool readSysVars(std::string_view bytes) {
    Linked rig;
    rig.start.files.put(kSysVarFile, bytes);
    if (!rig.sysVars.load(rig.start.files)) return false;
    rig.link.fsReadData();
    double sum = 0;
    for (const std::string_view name : {"HydPress1", "Flag", "Wide"}) {
        sum += rig.sysVars.GetSysVar(name);
        rig.sysVars.SetSysVar(name, 1e300);
    }
    rig.link.fsReadData();
    return sum == 0;
}

std::string messagesSample() { return "2 ENGINE FIRE #\r\n3 HYD PRESS\r\nCABIN ALT\r\n"; }
bool readMessages(std::string_view bytes) {
    Linked rig;
    rig.start.cockpit.alerts.alertListShown = true;
    rig.start.files.put(kMessageFile, bytes);
    ResetSysMessages(rig.cycle);
    rig.link.fsReadData();
    raiseSystemMessages(rig.cycle);
    return !rig.start.cockpit.alerts.sysMessages.empty();
}

std::string navaidSample() {
    return standin::navaidRecord("", "", {}) + standin::navaidRecord("CYC", "", {0, 2}, 2413, 1) +
           standin::navaidRecord("VOR", "ZUE", {47.6, 8.8}, 110.05, 150) +
           standin::navaidRecord("ILS", "IZH", {47.4, 8.5}, 108.3, 1600.0142) +
           standin::navaidRecord("NDB", "ZH", {47.3, 8.4}, -345.5) +
           standin::navaidRecord("APT", "LSZH", {47.45, 8.56}, 0, 12000);
}
bool readNavaids(Start&, std::string_view bytes) {
    NavaidDatabase database(bytes);
    const auto near = selectNavaids(database, {47, 8}, {.range = 160, .navsAlways = true});
    database.cycleText();
    return database.size() > 0 && !near.empty();
}

PlanLeg leg(std::string_view ident, GeoPoint position) {
    PlanLeg leg{.position = position, .legAltitude = 5000};
    leg.ident.replace(0, ident.size(), ident);
    return leg;
}
std::string cduPlanSample() {
    PlanLeg runway = leg("RW14", {47.45, 8.55});
    runway.legType = " RW";
    runway.runwayHeading = 140;
    runway.legDistance = 3300;
    PlanLeg hold = leg("HOLDA", {47.2, 8.3});
    hold.legFlags = leg_flag::kHold;
    hold.holdCourse = 90;
    hold.holdSpeed = 220;
    hold.holdTime = 1;
    const PlanLeg legs[] = {runway, leg("ALPHA", {47.3, 8.4}), hold, leg("BRAVO", {46.9, 8})};
    return standin::planFile(legs);
}
/// Reads the plan that lies at `paths`; true when it has legs.
bool readPlan(Start& start, std::initializer_list<std::string_view> paths, std::string_view bytes) {
    for (const std::string_view path : paths) start.files.put(path, bytes);
    FlightPlan plan;
    readFlightPlan(plan, start.context);
    return !plan.planLegs.empty() || !plan.planLegsAux.empty();
}

/// The plan of the CDU, active and as modified.
bool readCduPlan(Start& start, std::string_view bytes) {
    start.cockpit.autopilot.cduPresent = 1;
    return readPlan(start, {"net\\zar.pln", "net\\tmp.pln"}, bytes);
}

std::string arincSample() { return "ALPHA 47.25 8.0 *\r\nTOD 47.1 8.2\r\nBRAVO 47.0 8.5\r\n"; }
bool readArinc(Start& start, std::string_view bytes) {
    start.cockpit.autopilot.cduPresent = 1;
    start.cockpit.autopilot.telegramActive = true;
    return readPlan(start, {"arinc.txt"}, bytes);
}

std::string sbpSample() { return "1:ALPHA:47.25:8.0:\r\n2:BRAVO:47.0:8.5:\r\n"; }
bool readSbp(Start& start, std::string_view bytes) { return readPlan(start, {"route.sbp"}, bytes); }

std::string simulatorPlanSample() {
    return "waypoint.0=AB, A, N47* 30.00', E8* 15.00', +001000.00,\n"
           "waypoint.1=K2SEA, V, N47* 0', E8* 0',\n"
           "<ATCWaypoint id=\"ALPHA\">\n<WorldPosition>N47\xC2\xB0 29' 60.00\",E8\xC2\xB0 15' "
           "0.00\",+001000.00</WorldPosition>\n";
}
bool readSimulatorPlan(Start& start, std::string_view bytes) {
    start.cockpit.link.connected = true;
    start.cockpit.link.fsPath = "C:\\sim\\";
    return readPlan(start, {"C:\\fsplans\\trip.pln", "C:\\sim\\pilots\\trip.pln"}, bytes);
}

std::string terrainSample() {
    const GeoBox box{46, 48, 7, 9};
    return standin::terrainFile({{.grid = box,
                                  .cover = box,
                                  .tileCols = 24,
                                  .tileRows = 24,
                                  .tileElevMax = 2000,
                                  .tileElevMin = 100,
                                  .tileSpacing = 10},
                                 std::string(24 * 24, '\x80')});
}
/// Either way of storing the samples.
bool readTerrain(Start&, std::string_view bytes) {
    bool taken = false;
    for (const std::string_view name : {"terrain\\tile.de1", "terrain\\tile.de2"}) {
        Start fresh;
        fresh.files.put(name, bytes);
        NavigationData navData;
        for (int frame = 0; frame == 0 || (frame < 100 && navData.terrain.terrainBusy); ++frame) {
            IndexTerrainFiles(navData.terrain, fresh.context);
        }
        BuildTerrainView(navData.terrain, fresh.cockpit);
        taken = taken || navData.terrain.available();
    }
    return taken;
}

std::string weatherSample() {
    WeatherPicture picture{.wxrRef = {47, 8}, .wxrHeading = 90, .wxrCode = 10105};
    picture.raster.assign(static_cast<std::size_t>(3 * picture.width() * picture.height()), '\x40');
    return standin::weatherFile(picture);
}
bool readWeather(Start& start, std::string_view bytes) {
    start.cockpit.display.efis.wxrOn = true;
    start.files.put("qvwx.dat", bytes);
    WeatherRadar radar;
    LoadWeatherPicture(radar, start.context);
    return radar.wxrPictureLoaded;
}

/// The drawing machinery is made once: it takes long.
struct BezelReader final : InputReader {
    BezelReader() {
        stage.cockpit.settings.framed = stage.cockpit.settings.framedVar = true;
        stage.cockpit.settings.benchmarkOff = true;
        stage.cockpit.settings.frameFile = "bezel.img";
    }
    bool read(std::string_view bytes) override {
        stage.files.put("bezel.img", bytes);
        stage.cockpit.display.frameVar = false;
        stage.render([&] {
            LoadFrameImage(stage.scene);
            doBitmap(stage.scene, 4);
            for (int piece = 0; piece <= 10; ++piece) doBitmap767(stage.scene, piece, {}, 1);
        });
        return stage.cockpit.display.frameImageWidth > 0;
    }
    static std::unique_ptr<InputReader> make() { return std::make_unique<BezelReader>(); }

    Stage stage;
};

std::string bezelSample() {
    std::string bytes;
    for (int pixel = 0; pixel < 16 * 16; ++pixel) bytes += "\xFF\x80";
    return bytes + std::string(16 * 16, '\x10');
}

int poll() {
    std::array<double, 13> values{};
    return std::apply([](auto&... each) { return fsReadData(&each...); }, values);
}

/// What a hostile server writes over the block in place of its answer to a connection's second
/// poll; a byte beyond the block is the reply value.
struct ReplyReader final : InputReader {
    ReplyReader() { sim.load(standin::cruise()); }
    bool read(std::string_view bytes) override {
        const double on = 1;
        fsInitialize(&on);
        poll();
        sim.tamper = [&](std::span<std::byte> block, int& reply) {
            std::memcpy(block.data(), bytes.data(), std::min(block.size(), bytes.size()));
            if (bytes.size() > block.size()) reply = static_cast<signed char>(bytes[block.size()]);
        };
        const bool done = poll() == 0;
        sim.tamper = nullptr;
        return done;
    }
    static std::unique_ptr<InputReader> make() { return std::make_unique<ReplyReader>(); }

    standin::Simulator sim;
    standin::InProcessLink transport{sim};
};

std::string replySample() {
    ReplyReader reader;
    std::string answer;
    const double on = 1;
    fsInitialize(&on);
    poll();
    reader.sim.tamper = [&](std::span<std::byte> block, int&) {
        answer.assign(reinterpret_cast<const char*>(block.data()), block.size());
    };
    poll();
    return answer;
}

template <bool (*readWith)(std::string_view)>
struct Linking final : InputReader {
    bool read(std::string_view bytes) override { return readWith(bytes); }
    static std::unique_ptr<InputReader> make() { return std::make_unique<Linking>(); }
};

constexpr ReaderEntry kReaders[] = {
    {"settings", settingsSample, Fresh<readSettings>::make},
    {"type", typeSample, Fresh<readType>::make},
    {"cdu_record", cduRecordSample, Fresh<readCduRecord>::make},
    {"avionics", avionicsSample, Fresh<readAvionics>::make},
    {"state_record", stateSample, Fresh<readState>::make},
    {"elements", elementsSample, Fresh<readElements>::make},
    {"system_variables", sysVarSample, Linking<readSysVars>::make},
    {"messages", messagesSample, Linking<readMessages>::make},
    {"navaids", navaidSample, Fresh<readNavaids>::make},
    {"cdu_plan", cduPlanSample, Fresh<readCduPlan>::make},
    {"arinc_plan", arincSample, Fresh<readArinc>::make},
    {"sbp_plan", sbpSample, Fresh<readSbp>::make},
    {"simulator_plan", simulatorPlanSample, Fresh<readSimulatorPlan>::make},
    {"terrain", terrainSample, Fresh<readTerrain>::make},
    {"weather", weatherSample, Fresh<readWeather>::make},
    {"bezel", bezelSample, BezelReader::make},
    {"reply_block", replySample, ReplyReader::make},
};

}  // namespace

std::span<const ReaderEntry> readerEntries() { return kReaders; }

const ReaderEntry* readerNamed(std::string_view name) {
    for (const ReaderEntry& entry : kReaders) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace zar
