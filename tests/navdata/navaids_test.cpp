#include <limits>

#include "tests/navdata/navdata_fixture.h"
#include "tests/support/test_link.h"

namespace zar {
namespace {

using standin::navaidRecord;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> selected(const std::string& file, GeoPoint centre, NavaidFilter filter) {
    const NavaidDatabase database(file);
    std::vector<std::string> idents;
    for (const auto* navaid : selectNavaids(database, centre, filter)) {
        idents.emplace_back(trimmed(navaid->ident()));
    }
    return idents;
}

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(NavaidDatabase, SelectsAcrossTheDateLineAndThePoleAndSkipsWhatIsBroken) {
    // Out of latitude order, and with a record beyond the pole, which is no place on earth.
    const std::string file =
        navaidRecord("FIX", "POLE", {89.8, -100}) + navaidRecord("FIX", "PAST", {90.3, 80}) +
        navaidRecord("FIX", "EAST", {10, -179.9}) + navaidRecord("FIX", "WEST", {10, 179.5}) +
        navaidRecord("FIX", "FAR", {10, 178.5}) + navaidRecord("FIX", "NAN", {10, kNan}) +
        navaidRecord("FIX", "CUT", {10, 179.9}).substr(0, 31);
    EXPECT_THAT(selected(file, {10, 179.9}, {.range = 40}), ElementsAre("EAST", "WEST"));
    EXPECT_THAT(selected(file, {89.5, 80}, {.range = 40}), ElementsAre("POLE"));
    EXPECT_THAT(selected(file, {kNan, 0}, {.range = 40}), IsEmpty());
}

TEST(NavaidDatabase, ThinsOutAsTheRangeGrows) {
    const std::string file = navaidRecord("VOR", "MINOR", {47, 8}, 113, 150) +
                             navaidRecord("VOR", "MAJOR", {47, 8}, 114, 203) +
                             navaidRecord("VOR", "ODD", {47, 8}, 115, kNan) +
                             navaidRecord("ICA", "LONG", {47, 8}, -900) +
                             navaidRecord("ICA", "SHORT", {47, 8}, 600);
    const auto at = [&](NavaidFilter filter) {
        filter.runwayLength = 6000;
        return selected(file, {47, 8}, filter);
    };
    EXPECT_THAT(at({.range = 40}), ElementsAre("MINOR", "MAJOR", "ODD", "LONG"));
    EXPECT_THAT(at({.range = 80}), ElementsAre("MAJOR", "ODD", "LONG"));
    EXPECT_THAT(at({.range = 160}), ElementsAre("MAJOR", "ODD"));
    EXPECT_THAT(at({.range = 160, .airportsAlways = true}), ElementsAre("MAJOR", "ODD", "LONG"));
    EXPECT_THAT(at({.range = 640, .navsAlways = true}),
                ElementsAre("MINOR", "MAJOR", "ODD", "LONG"));
}

TEST(NavaidDatabase, NamesItsCycleUnlessThatIsTheFirstRecord) {
    const std::string cycle = navaidRecord("CYC", "", {0, 2}, 2413, 1);
    EXPECT_EQ(NavaidDatabase(navaidRecord("", "", {}) + cycle).cycleText(), "002413 000001 NF2");
    EXPECT_EQ(NavaidDatabase(cycle).cycleText(), "");
}

TEST(Frequencies, LocalisersHaveOddTenthsBelow112) {
    for (const double ils : {109.3, 111.95, 0.0}) EXPECT_TRUE(ILSFrq(ils)) << ils;
    for (const double other : {110.2, 108.0, 99.5, 112.1}) EXPECT_FALSE(ILSFrq(other)) << other;
}

struct TunedStationsTest : NavDataTest {
    TunedStationsTest() {
        radio.link.fsInitialize();
        cockpit.link.standAloneLatched = true;
    }

    void stations(const std::string& records) {
        navData.navaidList = NavaidDatabase(navaidRecord("", "", {}) + records);
    }
    void receive() {
        FindNavaids(navData, cockpit, radio.link, clock);
        radio.link.fsReadData();
    }
    int word(std::size_t offset) const { return radio.sim.area.get<std::int16_t>(offset); }

    TestLink radio;
    SimNavData& nav = cockpit.nav;
};

TEST_F(TunedStationsTest, HandsAnIlsAndItsNeedlesToTheInterface) {
    const GeoPoint ils = ProjectPoint({47, 8}, 264.5, 10);
    stations(navaidRecord("ILS", "IABC", ils, 110.9, 2635.0123));
    nav.nav1Freq = 0x1090;
    receive();
    EXPECT_EQ(nav.nav1NavaidId, "IABC ");
    EXPECT_EQ(word(0x0C4A), 0x0383);
    EXPECT_EQ(word(0x3300), 4166);
    EXPECT_EQ(word(0x0870), 15201);
    EXPECT_TRUE(cockpit.requests.loadNavaids);

    cockpit.flight.simOut2 = 3243;  // 59 ft below the glide path
    receive();
    EXPECT_EQ(word(0x0C48), -20 * 256 + 36);
    EXPECT_EQ(word(0x0C4C), 1);
}

TEST_F(TunedStationsTest, OnlyNav2HearsAnIlsBeyond28Miles) {
    stations(navaidRecord("ILS", "IABC", {47.5, 8}, 110.9, 2635.0123));
    nav.nav1Freq = nav.nav2Freq = 0x1090;
    receive();
    EXPECT_EQ(nav.nav1NavaidId, "");
    EXPECT_EQ(nav.nav1Flags, 0);
    EXPECT_EQ(nav.nav2Flags, 131);
    EXPECT_EQ(word(0x0C5A), 0x0383);
}

TEST_F(TunedStationsTest, ANearerStationTakesOverAtTheNextCheck) {
    stations(navaidRecord("VOR", "SOUTH", {46.5, 8}, 113.9) +
             navaidRecord("VOR", "NORTH", {48, 8}, 113.9));
    nav.nav1Freq = 0x1390;
    receive();
    cockpit.flight.latitude = 47.8;
    receive();
    EXPECT_EQ(nav.nav1NavaidId, "SOUTH");
    clock.advance(32);
    receive();
    EXPECT_EQ(nav.nav1NavaidId, "SOUTH") << "only once more than 32 s have passed";
    clock.advance(0.05);
    receive();
    EXPECT_EQ(nav.nav1NavaidId, "NORTH");
}

TEST_F(TunedStationsTest, ADatabaseOfTheFirstRecordAloneLeavesEveryRadioAsItWas) {
    nav.nav1Freq = nav.nav2Freq = 0x1390;
    nav.adfFreq = 0x3455;
    nav.standAloneValue4 = 3455;
    nav.nav1NavaidId = nav.nav2NavaidId = "OLD  ";
    nav.nav1Flags = nav.nav2Flags = 128;
    nav.adf2NavaidId = "AB   ";
    nav.adf2StationLat = 47.5;
    radio.sim.area.set<std::int16_t>(0x0C4A, 0x80);
    radio.sim.area.set<std::int16_t>(0x0C5A, 0x80);

    stations("");
    receive();
    findAdf2Station(navData, cockpit);
    EXPECT_EQ(nav.nav1NavaidId, "OLD  ");
    EXPECT_EQ(nav.nav2NavaidId, "OLD  ");
    EXPECT_EQ(nav.nav1Flags, 128);
    EXPECT_EQ(nav.nav2Flags, 128);
    EXPECT_EQ(word(0x0C4A), 0x80);
    EXPECT_EQ(word(0x0C5A), 0x80);
    EXPECT_EQ(nav.adf2NavaidId, "AB   ");
    EXPECT_EQ(nav.adf2StationLat, 47.5);

    // The frequencies still count as new once there are stations.
    stations(navaidRecord("VOR", "NEAR", {47.5, 8}, 113.9) +
             navaidRecord("NDB", "NB", {47.2, 8}, 345.5));
    receive();
    findAdf2Station(navData, cockpit);
    EXPECT_EQ(nav.nav1NavaidId, "NEAR ");
    EXPECT_EQ(nav.adf1NavaidId, "NB   ");
    EXPECT_EQ(nav.adf2NavaidId, "NB   ");
}

TEST_F(TunedStationsTest, OnlyTheSecondAdfIgnoresAFrequencysSign) {
    stations(navaidRecord("NDB", "AB", {47.5, 8}, -345.5));
    nav.adfFreq = 0x3455;
    nav.standAloneValue4 = 3455;
    receive();
    findAdf2Station(navData, cockpit);
    EXPECT_EQ(nav.adf1NavaidId, "");
    EXPECT_EQ(nav.adf2NavaidId, "AB   ");
    EXPECT_EQ(nav.adf2StationLat, 47.5);
}

}  // namespace
}  // namespace zar
