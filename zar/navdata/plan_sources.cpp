#include "zar/navdata/plan_sources.h"

#include "zar/base/clock.h"
#include "zar/config/config_context.h"
#include "zar/navdata/cdu_route.h"
#include "zar/navdata/plan_text.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr std::string_view kActivePlan = "zar.pln";
constexpr std::string_view kActivePlanCopy = "wpfd.pln";
constexpr std::string_view kModifiedPlan = "tmp.pln";
constexpr std::string_view kModifiedPlanCopy = "ptmp.pln";
constexpr std::string_view kArincRoute = "arinc.txt";

constexpr std::uint64_t kLargestCduPlan = kMostPlanLegs * kPlanRecordSize;
constexpr std::uint64_t kLargestTextPlan = 1 << 20;

/// The newest of the files that it has been shown; of equals, the first.
struct NewestFile {
    std::string path;
    std::int64_t modified = 0;

    /// True when `candidate` is now the newest. An empty file counts too: it shows no route.
    bool consider(FileSystem& files, const std::string& candidate) {
        const auto info = files.info(candidate);
        if (!info || info->modified <= modified) return false;
        *this = {candidate, info->modified};
        return true;
    }

    bool considerAll(FileSystem& files, std::string_view folder,
                     const std::vector<std::string>& names) {
        bool found = false;
        for (const auto& name : names) found = consider(files, joinPath(folder, name)) || found;
        return found;
    }
};

std::string sharedFile(const Cockpit& cockpit, std::string_view name) {
    return join(cockpit.link.netDir, name);
}

bool acceptableSize(const ConfigContext& context, std::string_view path, std::uint64_t largest) {
    const auto info = context.files.info(path);
    if (!info || info->size <= largest) return true;
    context.log.WriteLog(join(path, " is too long for a flight plan"));
    return false;
}

std::string readPlanFile(const ConfigContext& context, std::string_view path,
                         std::uint64_t largest) {
    return acceptableSize(context, path, largest) ? context.read(path).value_or("") : "";
}

/// Reads a plan of the CDU by way of its local copy, which stays when the original cannot be had.
std::vector<PlanLeg> fetchCduPlan(const ConfigContext& context, std::string_view source,
                                  std::string_view copy) {
    std::string bytes = readPlanFile(context, copy, kLargestCduPlan);
    // Mostly nothing has changed, and waiting for the disk to take a copy would show as a stutter.
    if (acceptableSize(context, source, kLargestCduPlan) && context.files.read(source) != bytes &&
        SafeFileCopy(context.files, context.log, source, copy)) {
        bytes = readPlanFile(context, copy, kLargestCduPlan);
    }
    return decodePlan(bytes);
}

void notePlanFileTime(const ConfigContext& context, std::string_view path) {
    if (const auto info = context.files.info(path)) {
        context.cockpit.map.lastPlanFileTime = dateTimeText(dateTimeAt(info->modified / 1000));
    }
}

/// Looks in "fsplans" on the simulator's drive or share.
bool searchSimulatorDrive(NewestFile& newest, FlightPlan& plan, const ConfigContext& context) {
    const SimLinkState& link = context.cockpit.link;
    const auto rootEnd = link.fsPath.find('\\', 2);
    if (!link.connected || rootEnd == std::string::npos || plan.fsplansMissing) return false;

    const std::string folder = link.fsPath.substr(0, rootEnd + 1) + "fsplans";
    const auto names = context.files.matching(folder, "*.pln");
    plan.fsplansMissing = names.empty();
    if (plan.fsplansMissing) context.log.WriteLog("FSPLANS not defined");
    return newest.considerAll(context.files, folder, names);
}

NewestFile searchSources(FlightPlan& plan, const ConfigContext& context) {
    const Cockpit& cockpit = context.cockpit;
    FileSystem& files = context.files;
    const bool cduRunning = cockpit.autopilot.cduRunning();
    NewestFile newest;
    if (cockpit.link.connected && cduRunning && plan.planSourceKind == PlanSource::Cdu) {
        return newest;
    }

    plan.planSourceKind = PlanSource::Cdu;
    if (const auto active = sharedFile(cockpit, kActivePlan);
        cduRunning && !cockpit.link.netDir.empty() && context.exists(active)) {
        newest.consider(files, active);
    }
    if (newest.considerAll(files, "", files.matching("", "*.sbp"))) {
        plan.planSourceKind = PlanSource::SbpFile;
    }
    if (searchSimulatorDrive(newest, plan, context)) plan.planSourceKind = PlanSource::Simulator;
    return newest;
}

/// Only the first of the simulator's own folders that holds any plan counts.
void searchSimulatorFolder(NewestFile& newest, const ConfigContext& context) {
    for (const std::string_view subfolder : {"pilots", "flights\\myflts"}) {
        const std::string folder = join(context.cockpit.link.fsPath, subfolder);
        const auto names = context.files.matching(folder, "*.pln");
        newest.considerAll(context.files, folder, names);
        if (!names.empty()) return;
    }
}

void addLineThrough(RouteDrawing& drawing, const PlanLegs& legs, RouteStroke stroke) {
    drawing.beginLine(stroke);
    for (const PlanLeg& leg : legs) drawing.lineTo(leg.position);
}

RouteDrawing readPlainPlan(FlightPlan& plan, NewestFile newest, const ConfigContext& context) {
    const bool fromSimulator = plan.planSourceKind == PlanSource::Simulator;
    if (fromSimulator) searchSimulatorFolder(newest, context);
    const std::string text = readPlanFile(context, newest.path, kLargestTextPlan);
    plan.planLegs = fromSimulator ? parseSimulatorPlan(text) : parseSbpPlan(text);

    RouteDrawing drawing;
    for (const PlanLeg& leg : plan.planLegs) {
        drawing.label(RouteMark::ActiveWaypoint, leg.ident, leg.position);
    }
    addLineThrough(drawing, plan.planLegs,
                   fromSimulator ? RouteStroke::PlainRoute : RouteStroke::ThinRoute);
    return drawing;
}

void readArincRoute(FlightPlan& plan, const ConfigContext& context) {
    MapState& map = context.cockpit.map;
    notePlanFileTime(context, kArincRoute);
    ArincRoute route = parseArincRoute(readPlanFile(context, kArincRoute, kLargestTextPlan));
    plan.planLegsAux = std::move(route.legs);
    map.planReloadCount = route.markedLeg;
    if (const PlanLeg* marked = plan.planLegsAux.at(route.markedLeg)) {
        map.markedWaypointIndex = route.markedLeg;
        map.markedWaypointName = marked->ident;
    }
}

void addArincRoute(RouteDrawing& drawing, const PlanLegs& legs, int activeLeg) {
    for (const PlanLeg& leg : legs) {
        RouteMark mark =
            &leg == legs.at(activeLeg) ? RouteMark::ActiveWaypoint : RouteMark::Waypoint;
        if (leg.name() == "TOC" || leg.name() == "TOD") mark = RouteMark::PlainProfileTop;
        drawing.label(mark, leg.ident, leg.position);
    }
    addLineThrough(drawing, legs, RouteStroke::PlainRoute);
}

RouteDrawing readSharedPlans(FlightPlan& plan, const ConfigContext& context) {
    Cockpit& cockpit = context.cockpit;
    RouteDrawing drawing;
    if (const auto modified = sharedFile(cockpit, kModifiedPlan); context.exists(modified)) {
        addModifiedRoute(drawing, fetchCduPlan(context, modified, kModifiedPlanCopy), plan,
                         cockpit);
    }

    const bool arincRoute = cockpit.autopilot.telegramActive && context.exists(kArincRoute);
    if (arincRoute) readArincRoute(plan, context);

    if (const auto active = sharedFile(cockpit, kActivePlan); context.exists(active)) {
        cockpit.link.netDirMissing = false;
        notePlanFileTime(context, active);
        auto records = fetchCduPlan(context, active, kActivePlanCopy);
        const RouteOutline outline = addRouteLabels(drawing, records, plan, cockpit);
        addRouteLines(drawing, records, outline, plan.planLegs, cockpit.flight.magVar);
    } else if (arincRoute) {
        addArincRoute(drawing, plan.planLegsAux, cockpit.map.planReloadCount);
    }
    return drawing;
}

}  // namespace

RouteDrawing readFlightPlan(FlightPlan& plan, const ConfigContext& context) {
    plan.planLegs.clear();
    plan.planViewLegs.clear();
    plan.tempPlanLegs.clear();

    const NewestFile newest = searchSources(plan, context);
    if (plan.planSourceKind == PlanSource::Cdu || context.cockpit.autopilot.cduRunning()) {
        return readSharedPlans(plan, context);
    }
    return readPlainPlan(plan, newest, context);
}

}  // namespace zar
