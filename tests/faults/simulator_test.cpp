#include <gmock/gmock.h>

#include <bit>
#include <sstream>

#include "tests/support/attack.h"
#include "tests/support/test_cockpit.h"
#include "zar/base/text.h"

namespace zar {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::size_t kAreaSize = 0x10000;

/// The remote key, exit and command words may end the program, and that is their job.
constexpr std::pair<std::size_t, std::size_t> kSpared[] = {{0x5428, 16}, {0x5550, 8}};

struct Cabin {
    const char* type;
    int engines;
    const char* setting;
};

constexpr Cabin kCabins[] = {
    {"737-800", 2, "ExpandedF6=On"},
    {"737-300", 2, "ForceEFIS=737EFIS"},
    {"747-400", 4, "EngineGauges=Vertical"},
    {"767-300", 2, "ForceEFIS=767EFIS"},
    {"777-200", 2, "HUDMode=On"},
    {"727-200", 3, "ISIS=On"},
    {"737-800", 2, "Code=custom1"},
};

struct HostileSimulator : testing::TestWithParam<Cabin>, TestCockpit, Attack {
    HostileSimulator() {
        files.append("type.txt", join("AircraftType=", GetParam().type, kLineEnd));
        ini(GetParam().setting);
        ini("Overview=Off");
        sane.engineCount = GetParam().engines;
        hold(sane);
        skip(21);
        run(0.5);
    }

    /// Overwrites one word in `sparseness` with what `word` gives.
    template <class Word>
    void spoil(int sparseness, Word word) {
        for (std::size_t at = 0; at < kAreaSize; at += sizeof(word())) {
            if (below(sparseness) == 0) sim.area.set(at, word());
        }
        for (const auto& [first, size] : kSpared) {
            for (std::size_t at = first; at < first + size; ++at) sim.area.set<char>(at, 0);
        }
    }

    void heal() {
        sim.area = {};
        hold(sane);
    }

    void showAnything() {
        DisplayState& display = cockpit().display;
        display.displayMode = 1 + below(kLastLayout);
        display.display787 = below(10) == 0;
        display.fKeySelect = 1 + below(4);
        display.lowerEicasPage = below(6);
        display.enginePageIndex = below(9);
        for (EfisState* efis : display.everyEfis()) {
            efis->ndModeName = oneOf({"MA", "MC", "PA", "PC", "AA", "AC", "VA", "VC"});
        }
    }

    /// No flag of a lost or failed source, and no number that is not one.
    void expectSaneDisplay() {
        EXPECT_FALSE(frame().text("S").in(Hue::Amber)) << "the speed flag";
        for (const std::string& text : frame().texts().strings()) {
            std::istringstream words(lowerCase(text));
            for (std::string word; words >> word;) {
                if (word.starts_with('-')) word.erase(0, 1);
                EXPECT_TRUE(word != "nan" && word != "inf") << text;
            }
        }
    }

    standin::FlightState sane = standin::cruise();
};

TEST_P(HostileSimulator, NothingCrashesAndNoFilterKeepsTheDamage) {
    constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};  // which is also not a number
    constexpr auto kInfinity = std::bit_cast<std::uint64_t>(HUGE_VAL);

    for (int round = 0; round < rounds(40); ++round) {
        heal();
        const int sparseness = oneOf({1, 3, 20});
        const std::uint64_t fixed =
            oneOf({kAllOnes, kInfinity, std::bit_cast<std::uint64_t>(-HUGE_VAL)});
        round % 2 == 0 ? spoil(sparseness, [&] { return bits(); })
                       : spoil(sparseness, [&] { return fixed; });
        for (int view = 0; view < 4; ++view) {
            showAnything();
            run(0.1, view == 0 && round % 5 == 0 ? Look::Pixels : Look::Marks);
        }
        ASSERT_TRUE(running()) << "round " << round;
    }
    EXPECT_THAT(logText(), Not(HasSubstr(" gle ")));

    heal();
    cockpit().display.displayMode = 1;
    run(10);
    expectSaneDisplay();
    cockpit().display.displayMode = 2;
    run(1);
    expectSaneDisplay();
    EXPECT_FALSE(frame().text("NO POS"));

    const SimFlightData& flight = cockpit().flight;
    EXPECT_NEAR(flight.ias, sane.ias, 1);
    EXPECT_NEAR(flight.pitch, sane.pitch, 0.1);
    EXPECT_NEAR(cockpit().engines.displayedN1(1), sane.engines[0].n1, 1);
    for (const double value : {flight.altitude, flight.radioAlt, flight.magHeading, flight.vs}) {
        EXPECT_TRUE(std::isfinite(value));
    }
}

INSTANTIATE_TEST_SUITE_P(Cabins, HostileSimulator, testing::ValuesIn(kCabins));

TEST(Midnight, TimeOutsAndBlinkingGoOn) {
    TestCockpit rig;
    rig.clock.set(kSecondsPerDay - 10);
    rig.run(12);
    ASSERT_EQ(rig.clock.localTime().day, 6);
    EXPECT_NEAR(rig.cockpit().display.brightness, 0.6, 0.01);

    rig.sim.area.set<std::uint16_t>(0x0264, 1);  // paused
    rig.run(1);
    const auto bannerHue = [&] { return hueOf(rig.frame().text("FREEZE").first().ink.colour); };
    const Hue first = bannerHue();
    rig.run(0.5);
    EXPECT_NE(bannerHue(), first);
}

TEST(Midnight, TheChronometerAndTheWarningsCountOn) {
    TestCockpit rig;
    rig.hold(standin::takeoff());
    rig.clock.set(kSecondsPerDay - 30);
    rig.skip(21);
    rig.run(1);
    rig.cockpit().display.displayMode = 3;

    rig.press(Key::T, Modifiers::CtrlShift);
    rig.sim.area.set<std::uint16_t>(0x0BC8, 32767);  // the parking brake, for take-off thrust
    rig.run(9);
    EXPECT_FALSE(rig.cockpit().alerts.masterWarningOn);
    EXPECT_LT(rig.clock.localTime().hour, 1);  // past midnight

    rig.run(2);
    EXPECT_TRUE(rig.cockpit().alerts.masterWarningOn);
    EXPECT_TRUE(rig.frame().text(">CONFIG PARK BRK").in(Hue::Red));
    EXPECT_NEAR(rig.cockpit().display.trimKeyValue.elapsed(rig.clock.now()), 11, 0.1);

    // Stopped after midnight, it holds the time it ran, not the distance between two clock times.
    rig.press(Key::T, Modifiers::CtrlShift);
    rig.run(5);
    EXPECT_FALSE(rig.cockpit().display.trimKeyValue.running());
    EXPECT_NEAR(rig.cockpit().display.trimKeyValue.elapsed(rig.clock.now()), 11, 0.1);
}

}  // namespace
}  // namespace zar
