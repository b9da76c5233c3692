#include "zar/data/radio_feed.h"

#include "zar/base/geodesy.h"
#include "zar/base/number_text.h"
#include "zar/link/sim_link.h"
#include "zar/navdata/navigation_data.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kNeedleDamping = 8;
constexpr int kWellBelowGlideslope = -55;  ///< Needle units, of 127.
constexpr double kDescending = -200;       ///< Ft/min.

double radialFrom(GeoPoint station, const Cockpit& cockpit) {
    return RhumbCourse(station, aircraftPosition(cockpit)) + cockpit.flight.magVar;
}

double relativeBearingTo(GeoPoint station, const Cockpit& cockpit) {
    const SimFlightData& flight = cockpit.flight;
    return RhumbCourse(aircraftPosition(cockpit), station) + flight.magVar - flight.magHeading;
}

/// The station that we have identified ourselves, for want of a simulator; else null.
const NavaidRecord* ownStation(const Cycle& cycle, int index) {
    const bool identified = cycle.cockpit.link.standAloneLatched && index != 0;
    return identified ? cycle.navData.navaidList.at(index) : nullptr;
}

void identifyStations(const Cycle& cycle) {
    Cockpit& cockpit = cycle.cockpit;
    if (cockpit.link.standAloneLatched)
        FindNavaids(cycle.navData, cockpit, cycle.link, cycle.clock);
    if (cockpit.nav.standAloneValue4 != 0) findAdf2Station(cycle.navData, cockpit);
}

void storeReceivers(const Cycle& cycle, const reading::Navs& navs) {
    SimNavData& nav = cycle.cockpit.nav;
    // Without a simulator we identify the stations ourselves, and the flags are our own: the
    // interface's signal word that we write for them reads back as a bare localiser on both.
    if (!cycle.cockpit.link.standAloneLatched) {
        nav.nav1Flags = navs.nav1.flags;
        nav.nav2Flags = navs.nav2.flags;
    }

    nav.nav1Freq = navs.nav1.frequency;
    nav.nav1ToFrom = static_cast<ToFrom>(navs.nav1.toFrom);
    nav.nav1Course = navs.nav1.course;
    nav.dme1Dist = navs.nav1.dme;
    nav.nav1Deviation = navs.nav1Needles.deviation;
    nav.nav1GsDeviation = navs.nav1Needles.glideslopeFlag;

    const reading::Needles nav2Needles = cycle.link.fsLoc2().value_or(reading::Needles{});
    nav.nav2Freq = navs.nav2.frequency;
    nav.nav2ToFrom = static_cast<ToFrom>(navs.nav2.toFrom);
    nav.nav2Course = navs.nav2.course;
    nav.dme2Dist = navs.nav2.dme;
    nav.nav1Ident = nav2Needles.deviation;
    nav.nav1LocFlags = nav2Needles.glideslopeFlag;

    nav.adfFreq = navs.adfFrequency;
    nav.markerBeacon = static_cast<MarkerBeacon>(navs.markerBeacon);
    nav.baroInHg = navs.baroInHg;
}

void readIdents(const Cycle& cycle) {
    const reading::NavIdents idents = cycle.link.fsNavIDs();
    if (cycle.cockpit.link.standAloneMode || cycle.cockpit.link.xpValue1 != 0) return;

    SimNavData& nav = cycle.cockpit.nav;
    nav.nav1NavaidId = identText(idents.nav1);
    nav.nav2NavaidId = identText(idents.nav2);
    nav.adf1NavaidId = identText(idents.adf1);
}

void readOtherRadios(SimLink& link, SimNavData& nav) {
    const reading::ComAndTransponder radios = link.fsComXpdrEx();
    nav.com1Freq = radios.com1;
    nav.xpdrCode = radios.transponder;
    nav.adf2Freq = radios.adf2;

    const int cockpitAdf2 = link.fsStandAlone().value_or(reading::StandAlone{}).adf2Frequency;
    nav.standAloneValue4 =
        cockpitAdf2 != 0 ? cockpitAdf2 : packedDecimal(static_cast<std::uint32_t>(radios.adf2));
}

void judgeApproach(Cockpit& cockpit) {
    const NavReceiver receiver = cockpit.nav.nav1();
    cockpit.nav.ndFlag =
        receiver.verticalNeedle() < kWellBelowGlideslope && cockpit.flight.vs < kDescending;
}

}  // namespace

void RadioFeed::update(const Cycle& cycle) {
    const auto navs = cycle.link.fsNavs();
    if (!navs) return;

    storeReceivers(cycle, *navs);
    readIdents(cycle);
    readOtherRadios(cycle.link, cycle.cockpit.nav);
    identifyStations(cycle);

    easeRadials(cycle, *navs);
    easeAdfNeedles(cycle, *navs);
    judgeApproach(cycle.cockpit);
}

void RadioFeed::easeRadials(const Cycle& cycle, const reading::Navs& navs) {
    SimNavData& nav = cycle.cockpit.nav;
    const auto radial = [&](int stationIndex, double received) {
        const NavaidRecord* station = ownStation(cycle, stationIndex);
        return station ? radialFrom(station->position, cycle.cockpit) : received;
    };
    const double radial1 = radial(nav.nav1StationIndex, navs.nav1.radial);
    const double radial2 = radial(nav.nav2StationIndex, navs.nav2.radial);

    nav.nav1RadialSmoothed = cycle.easeDirection(nav1Radial_, radial1, kNeedleDamping);
    if (nav.nav2Flags != 0) cycle.easeDirection(nav2Radial_, radial2, kNeedleDamping);
    nav.nav2BearingCalc = nav2Radial_;
}

void RadioFeed::easeAdfNeedles(const Cycle& cycle, const reading::Navs& navs) {
    SimNavData& nav = cycle.cockpit.nav;
    const Cockpit& cockpit = cycle.cockpit;
    // Drawers know a needle without a signal by its exact angle, so it must not ease there.
    const auto turn = [&](double& needle, double bearing) {
        return adfHasSignal(bearing) ? cycle.easeDirection(needle, bearing, kNeedleDamping)
                                     : needle = bearing;
    };

    const NavaidRecord* station1 = ownStation(cycle, nav.adf1StationIndex);
    nav.adfNeedle = turn(
        adf1Needle_, station1 ? relativeBearingTo(station1->position, cockpit) : navs.adfBearing);

    const bool identified = !nav.adf2NavaidId.empty();
    const GeoPoint station2{nav.adf2StationLat, nav.adf2StationLon};
    nav.ilsVar =
        turn(adf2Needle_, identified ? relativeBearingTo(station2, cockpit) : kAdfNoSignal);
}

}  // namespace zar
