#include "tests/eicas/eicas_fixture.h"

namespace zar {
namespace {

enum class Family { Narrowbody, Twin, FourEngine };

/// Cruising without any message, past the start delay.
struct Alerting : EicasTest {
    void TestBody() override {}

    explicit Alerting(Family family = Family::Narrowbody) {
        aircraft.non737Type = family == Family::Twin;
        aircraft.is747 = family == Family::FourEngine;
        engines.engineConfig = aircraft.is747 ? 4 : 2;
        engines.n1Eng1 = engines.n1Eng2 = engines.n1Eng3 = engines.n1Eng4 = 80;
        engines.throttle1 = 70;
        flight = {.altitude = 30000, .radioAlt = 30000};
        autopilot.simOut3 = 1;
        autopilot.autothrottleBit = true;
        systems.simOut14 = 4096;
        systems.simOut16 = 1;
        setSysVar("fsstrobe", 1);
        block();
        clock.advance(10.1);
    }

    Alerting& takeOff(double n1 = 45) {
        flight.apFlagBit = true;
        flight.radioAlt = 0;
        engines.n1Eng2Disp = n1;
        return *this;
    }

    Alerting& shortFinal() {
        flight.radioAlt = 799;
        engines.throttle1 = 9;
        return *this;
    }

    void failPumps(std::initializer_list<const char*> names, bool all) {
        for (const char* name : names) setSysVar(name, all || name != *names.begin() ? 1 : 0);
    }

    void shutDown(int engine, double n1) {
        engines.engineShutdown[engine] = true;
        engines.setShown(engine, {.n1 = n1});
    }

    std::vector<std::string> messages() {
        block();
        std::vector<std::string> texts;
        for (const MessageEntry& entry : cockpit.alerts.messageList) {
            texts.push_back(std::to_string(static_cast<int>(entry.level)) + " " + entry.text);
        }
        return texts;
    }

    SimFlightData& flight = cockpit.flight;
    SimAutopilotData& autopilot = cockpit.autopilot;
};

/// `arrange` puts the aircraft just inside the message's condition, or just outside it.
struct Case {
    std::string_view message;
    void (*arrange)(Alerting&, bool on);
    Family family = Family::Narrowbody;
};

using A = Alerting&;
using enum Family;

// clang-format off
const Case kCases[] = {
    {"1 >AUTOPILOT DISC",  [](A a, bool on) { a.autopilot.simOut3 = on ? 0 : 1; }},
    {"1 >AUTOPILOT DISC",  [](A a, bool on) { a.autopilot.simOut3 = 0; a.flight.radioAlt = on ? 100 : 99; }},
    {"2 >AUTOTHROT DISC",  [](A a, bool on) { a.autopilot.autothrottleBit = !on; }},
    {"2 >AUTOTHROT DISC",  [](A a, bool on) { a.autopilot.autothrottleBit = false; a.flight.radioAlt = on ? 100 : 99; }},
    {"1 >CONFIG GEAR",     [](A a, bool on) { a.shortFinal().systems.simOut8 = on ? 15999 : 16000; }},
    {"1 >CONFIG GEAR",     [](A a, bool on) { a.shortFinal().flight.radioAlt = on ? 799 : 800; }},
    {"1 >CONFIG GEAR",     [](A a, bool on) { a.shortFinal().engines.throttle1 = on ? 9 : 10; }},
    {"1 >CONFIG GEAR",     [](A a, bool on) { a.shortFinal().flight.apFlagBit = !on; }},
    {"1 >CONFIG PARK BRK", [](A a, bool on) { a.takeOff(on ? 45 : 38).systems.simOut9 = 32767; }},
    {"1 >CONFIG PARK BRK", [](A a, bool on) { a.takeOff().systems.simOut9 = on ? 51400 : 16383; }},
    {"1 >CONFIG PARK BRK", [](A a, bool on) { a.takeOff().systems.simOut9 = 32768; a.cockpit.link.xpValue1 = on ? 1 : 0; }},
    {"1 >CONFIG PARK BRK", [](A a, bool on) { a.takeOff().systems.simOut9 = 1; a.cockpit.link.xpValue1 = on ? 1 : 0; }},
    {"1 >CONFIG PARK BRK", [](A a, bool on) { a.takeOff(on ? 76 : 75).systems.simOut9 = 32767; }, FourEngine},
    {"1 >CONFIG PARK BRK", [](A a, bool on) { a.takeOff().systems.simOut9 = 32767; a.setSysVar("disablejxmessages", on ? 0 : 1); }},
    {"1 >CONFIG SPOILERS", [](A a, bool on) { a.takeOff().systems.simOut11 = on ? 250 : 249; }},
    {"1 >CONFIG STAB",     [](A a, bool on) { a.takeOff().systems.simOut14 = on ? 8193 : 8192; }},
    {"1 >CONFIG STAB",     [](A a, bool on) { a.takeOff().systems.simOut14 = on ? 2559 : 2560; }},
    {"1 >CONFIG FLAPS",    [](A a, bool on) { a.takeOff().autopilot.cduPresent = 1; a.cockpit.cdu.cduTakeoffFlaps = " 5"; a.cockpit.handover.currentFlapsText = on ? "1" : "5"; }},
    {"2 ENG 2 SHUTDOWN",   [](A a, bool on) { a.engines.n1Eng2 = on ? 11.9 : 12; }},
    {"2 ENG 1 LIM PROT",   [](A a, bool on) { a.engines.n1Limit = 95; a.engines.n1Eng1 = on ? 98.5 : 98; }},
    {"2 ENG 1 LIM PROT",   [](A a, bool on) { a.engines.n1Limit = on ? 21 : 20; }},
    {"2 ENG SHUTDOWN L",   [](A a, bool on) { a.engines.n1Eng1Disp = on ? 9.9 : 10; }, Twin},
    {"2 ENG SHUTDOWN R",   [](A a, bool on) { a.engines.n1Eng2Disp = on ? 9.9 : 10; }, Twin},
    {"3 STROBE LIGHT",     [](A a, bool on) { a.setSysVar("fsstrobe", on ? 0 : 1); }, FourEngine},
    {"2 ENGINE1 SHUTDOWN", [](A a, bool on) { a.shutDown(1, on ? 7.9 : 8); }, FourEngine},
    {"2 ENGINE2 SHUTDOWN", [](A a, bool on) { a.shutDown(2, 0); a.engines.engineShutdown[2] = on; }, FourEngine},
    {"2 ENGINE3 SHUTDOWN", [](A a, bool on) { a.shutDown(3, 0); a.engines.engineConfig = on ? 4 : 2; }, FourEngine},
    {"2 ENGINE4 SHUTDOWN", [](A a, bool on) { a.shutDown(4, on ? 7.9 : 8); }, FourEngine},
    {"2 ENG1 FAIL",        [](A a, bool on) { a.engines.eng1Fail = on; }, FourEngine},
    {"2 ENG2 FAIL",        [](A a, bool on) { a.engines.eng2Fail = true; a.flight.apFlagBit = !on; }, FourEngine},
    {"2 ENG3 FAIL",        [](A a, bool on) { a.setSysVar("Eng3Fail", on ? 1 : 0); }, FourEngine},
    {"2 ENG4 FAIL",        [](A a, bool on) { a.setSysVar("Eng4Fail", on ? 1 : 0); }, FourEngine},
    {"2 FUEL PRESS ENG 1", [](A a, bool on) { a.failPumps({"fwd1pumpfault", "aft1pumpfault"}, true); a.setSysVar("FuelCrossFeed", on ? 0 : 1); }, FourEngine},
    {"2 FUEL PRESS ENG 2", [](A a, bool on) { a.failPumps({"fwd2pumpfault", "fwd2pumpauxfault", "aft2pumpfault", "aft2pumpauxfault"}, on); }, FourEngine},
    {"2 FUEL PRESS ENG 3", [](A a, bool on) { a.failPumps({"aft3pumpauxfault", "fwd3pumpfault", "fwd3pumpauxfault", "aft3pumpfault"}, on); }, FourEngine},
    {"2 FUEL PRESS ENG 4", [](A a, bool on) { a.failPumps({"fwd4pumpfault", "aft4pumpfault"}, true); a.setSysVar("FuelCrossFeed4", on ? 0 : 1); }, FourEngine},
    {"4 PASS SIGNS ON",    [](A a, bool on) { a.systems.noSmokingSign = true; a.systems.seatbeltSign = on; }},
    {"4 NO SMOKE ON",      [](A a, bool on) { a.systems.noSmokingSign = true; a.systems.seatbeltSign = !on; }},
    {"4 SEATBELTS ON",     [](A a, bool on) { a.systems.seatbeltSign = true; a.systems.noSmokingSign = !on; }},
    {"4 SPEEDBRAKE ARM",   [](A a, bool on) { a.systems.simOut11 = on ? 4800 : 4801; }},
    {"4 PARK BRAKE SET",   [](A a, bool on) { a.systems.simOut9 = 65534; a.flight.radioAlt = on ? 99 : 100; }},
    {"4 PARK BRAKE SET",   [](A a, bool on) { a.flight.radioAlt = 0; a.systems.simOut9 = 32768; a.cockpit.link.xpValue1 = on ? 1 : 0; }},
    {"4 AUTOBRAKE RTO",    [](A a, bool on) { a.systems.simOut16 = on ? 0 : 6; }},
    {"4 AUTOBRAKE OFF",    [](A a, bool on) { a.flight.altitude = on ? 11999 : 12000; }},
    {"4 AUTOBRAKE 1",      [](A a, bool on) { a.systems.simOut16 = on ? 2 : 3; }},
    {"4 AUTOBRAKE 2",      [](A a, bool on) { a.systems.simOut16 = on ? 3 : 4; }},
    {"4 AUTOBRAKE 3",      [](A a, bool on) { a.systems.simOut16 = on ? 4 : 5; }},
    {"4 AUTOBRAKE MAX",    [](A a, bool on) { a.systems.simOut16 = on ? 5 : 4; }},
};
// clang-format on

TEST(AlertRules, EveryMessageComesAndGoesAtItsThreshold) {
    for (const auto& [message, arrange, family] : kCases) {
        Alerting alerting(family);
        EXPECT_THAT(alerting.messages(), testing::IsEmpty());
        for (const bool on : {true, false, true}) {
            arrange(alerting, on);
            EXPECT_EQ(std::ranges::count(alerting.messages(), message), on ? 1 : 0) << message;
        }
    }
}

TEST_F(Alerting, WarningsWaitTenSecondsAndThenSoundEvenWithoutTheList) {
    memory = {};
    settings.showControls = true;
    takeOff().systems.simOut9 = 32767;
    block();
    clock.advance(9.9);
    block();
    EXPECT_FALSE(cockpit.alerts.masterWarningOn);

    clock.advance(0.2);
    EXPECT_FALSE(block().text(">CONFIG PARK BRK"));
    EXPECT_TRUE(cockpit.alerts.masterWarningOn);
    settings.showControls = false;
    EXPECT_TRUE(block().text(">CONFIG PARK BRK").in(Hue::Red));
}

// The wait is counted from the first call, not by the time of day: a day later, around the same
// time, the warnings still come and go.
TEST_F(Alerting, TheWarningsKeepComingADayLater) {
    clock.advance(kSecondsPerDay - 15.1);
    for (const bool disengaged : {true, false, true}) {
        autopilot.simOut3 = disengaged ? 0 : 1;
        EXPECT_EQ(std::ranges::count(messages(), "1 >AUTOPILOT DISC"), disengaged ? 1 : 0)
            << clock.now();
        clock.advance(5);
    }
}

TEST_F(Alerting, MessagesOfAnotherAircraftDoNotStayBehind) {
    engines.engineConfig = 4;
    engines.n1Eng4 = engines.n1Eng1Disp = 0;
    EXPECT_THAT(messages(), testing::ElementsAre("2 ENG 4 SHUTDOWN"));
    engines.engineConfig = 2;
    EXPECT_THAT(messages(), testing::IsEmpty());

    aircraft.is767 = true;
    EXPECT_THAT(messages(), testing::ElementsAre("2 ENG SHUTDOWN L"));
    aircraft.is767 = false;
    EXPECT_THAT(messages(), testing::IsEmpty());
}

}  // namespace
}  // namespace zar
