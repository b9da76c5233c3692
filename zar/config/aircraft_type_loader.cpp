#include "zar/config/aircraft_type_loader.h"

#include <algorithm>

#include "zar/base/clock.h"
#include "zar/base/number_text.h"
#include "zar/base/text.h"
#include "zar/config/aircraft_family.h"
#include "zar/config/avionics_file.h"
#include "zar/config/cdu_type_file.h"
#include "zar/config/speed_selection.h"
#include "zar/config/type_file.h"
#include "zar/state/cockpit.h"
#include "zar/state/customer.h"

namespace zar {
namespace {

constexpr double kSecondsBetweenLoads = 5;

/// The copy that is parsed, so that a file in the network folder is not read at every load.
constexpr std::string_view kWorkingCopy = "type.qvd";

/// The last type that was loaded, for a start without the CDU.
constexpr std::string_view kLastTypeFile = "type.txt";

/// Text files of the program's own, which must not be mistaken for a type file.
constexpr std::string_view kOwnTextFiles[] = {
    "sysvar.txt", "messages.txt",   "jxset.txt", "jxset.backup.txt",
    "opengl.txt", "pfdversion.txt", "arinc.txt", "arinclog*.txt",
};

/// A type file of this name is taken from the CDU program when it runs.
bool ownedByCdu(std::string_view typeFile) { return contains(lowerCase(typeFile), "cdu"); }

bool isOwnTextFile(std::string_view name) {
    return std::ranges::any_of(kOwnTextFiles, [&](auto own) { return matchesPattern(name, own); });
}

std::string fallbackTypeFile(const ConfigContext& context) {
    if (context.exists(kLastTypeFile)) return std::string(kLastTypeFile);
    const auto names = context.files.matching("", "*.TXT");
    const auto first = std::ranges::find_if_not(names, isOwnTextFile);
    return first == names.end() ? "" : *first;
}

void checkCduFolder(const ConfigContext& context) {
    Cockpit& cockpit = context.cockpit;
    if (trimmed(cockpit.settings.aircraftType).empty()) cockpit.settings.aircraftType = "CDU";
    ChecknetDir(context, cockpit.link.netDir);
    if (cockpit.link.netDirMissing) {
        context.log.WriteLog(cockpit.link.netDir + ": NetDir not accessible");
    }
}

/// Settles `typeFile`. Where the CDU owns the type, its record is read too.
void chooseTypeFile(const ConfigContext& context) {
    std::string& typeFile = context.cockpit.settings.typeFile;
    typeFile = lowerCase(typeFile);

    if (!context.cockpit.autopilot.cduRunning()) {
        if (!context.exists(typeFile)) typeFile = fallbackTypeFile(context);
        return;
    }
    if (typeFile == "cdu.txt") typeFile = context.cockpit.link.netDir + "cdutype.txt";
    if (!ownedByCdu(typeFile) || !readCduTypeRecord(context)) {
        context.log.WriteLog("Not looking for Binary: Type=" + typeFile);
    }
}

void refreshCopies(const ConfigContext& context, const std::string& typeFile) {
    const auto& [cockpit, files, log] = context;
    const auto modified = files.info(typeFile).value_or(FileInfo{}).modified;
    const std::string origin = join(lowerCase(typeFile), " ", std::to_string(modified));

    if (origin != cockpit.aircraft.workingCopyOrigin || !context.exists(kWorkingCopy)) {
        log.WriteLog("copied type.dat file");
        if (SafeFileCopy(files, log, typeFile, kWorkingCopy)) {
            cockpit.aircraft.workingCopyOrigin = origin;
        }
    }

    // Every flap movement brings a load, inside a frame, which must not wait for a needless write.
    const bool upToDate = origin == cockpit.aircraft.workingCopyOrigin &&
                          context.read(kLastTypeFile) == context.read(kWorkingCopy);
    if (!upToDate) SafeFileCopy(files, log, typeFile, kLastTypeFile);
}

TypeFileResult loadTypeFile(const ConfigContext& context) {
    const std::string typeFile = context.cockpit.settings.typeFile;
    context.log.WriteLog("Loading: " + typeFile);
    if (!context.exists(typeFile)) return {};

    context.log.WriteLog(context.cockpit.autopilot.cduRunning() ? "CDU Detected"
                                                                : "CDU Not Detected");
    refreshCopies(context, typeFile);
    const auto text = context.read(kWorkingCopy);
    return text ? applyTypeFile(context, *text) : TypeFileResult{};
}

void fillInDefaults(Cockpit& cockpit) {
    AircraftType& aircraft = cockpit.aircraft;
    if (aircraft.n1Init == 0 && aircraft.n1StartupDelay != 0) aircraft.n1Init = 5;
    if (aircraft.egtFactor == 0) aircraft.egtFactor = 1;
    if (aircraft.ffFactor == 0) aircraft.ffFactor = 1;
    if (cockpit.settings.fuelFlowMax == 0) cockpit.settings.fuelFlowMax = 15;
}

/// The CDU chooses the barometric unit until the operator does.
void takeBaroUnitFromCdu(Cockpit& cockpit) {
    const int choice = cockpit.cdu.cduAltReadout;
    if (choice > 0 && !cockpit.display.baroUnitByKey)
        cockpit.display.altReadoutToggle = choice == 1;
}

void loadType(const ConfigContext& context) {
    Cockpit& cockpit = context.cockpit;
    presetDisplayStyle(cockpit);
    if (cockpit.autopilot.cduRunning()) checkCduFolder(context);
    chooseTypeFile(context);

    const TypeFileResult file = loadTypeFile(context);
    if (file.switchesProgram) {
        cockpit.requests.exit = true;
        return;
    }

    settleFamilyAndStyle(cockpit, file.normalEicas);
    fillInDefaults(cockpit);
    takeBaroUnitFromCdu(cockpit);
    selectSpeeds(cockpit, file, context.log);
    DoAvionicsBin(context, true);
    if (codeSelects(cockpit.settings.customerCode, kCustomerCode1)) {
        cockpit.settings.customerLayout = cockpit.settings.customerLayout2 = true;
    }
}

}  // namespace

void doType(const ConfigContext& context) {
    AircraftType& aircraft = context.cockpit.aircraft;
    if (!aircraft.typeReloadPending) return;
    // Before the link has settled, neither the CDU program nor its folder is known, and a type
    // that it owns would give way to the last type for the rest of the run.
    const Cockpit& cockpit = context.cockpit;
    if (ownedByCdu(cockpit.settings.typeFile) && !cockpit.link.settled) return;

    const Clock& clock = context.log.clock();
    const double start = clock.now();
    if (aircraft.typeLoadTime && start - *aircraft.typeLoadTime < kSecondsBetweenLoads) return;
    aircraft.typeLoadTime = start;
    aircraft.typeReloadPending = false;
    context.cockpit.requests.rebuildControls = true;

    loadType(context);
    context.log.WriteLog("type processing:" + formatNumber(clock.secondsSince(start), "0.000"));
}

}  // namespace zar
