#include <cstring>
#include <functional>
#include <type_traits>

#include "tests/simtap/bench.h"

namespace simtap {
namespace {

using testing::Each;
using testing::ElementsAre;

using Readers = Bench;

/// Arguments counted from 1.
using ArgumentPairs = std::vector<std::pair<std::size_t, std::size_t>>;

/// Where an export's argument is kept in a test; text and buffers get room to spare.
template <class Pointee>
struct ArgumentSlot {
    using type = std::remove_const_t<Pointee>;
};
template <>
struct ArgumentSlot<char> {
    using type = std::array<char, 64>;
};
template <>
struct ArgumentSlot<const void> {
    using type = std::array<std::byte, 64>;
};

/// Variables of one kind can stand for each other.
template <class Pointee>
constexpr int outputKind() {
    if constexpr (std::is_const_v<Pointee> || !std::is_arithmetic_v<Pointee> ||
                  std::is_same_v<Pointee, char>) {
        return 0;
    } else {
        return std::is_floating_point_v<Pointee> ? 100 + int{sizeof(Pointee)}
                                                 : int{sizeof(Pointee)};
    }
}

/// The pairs of outputs for which passing one variable twice does not leave the
/// output written later in it. Outputs are written in the order of the arguments, except that
/// argument `writtenFirst` (counted from 1) goes before all others.
template <class... Pointees>
ArgumentPairs misorderedOutputs(std::int32_t(SIMTAP_CALL* function)(Pointees*...),
                                std::size_t writtenFirst = 0) {
    constexpr std::size_t kCount = sizeof...(Pointees);
    const auto writtenLater = [&](std::size_t earlier, std::size_t later) {
        return later + 1 == writtenFirst ? earlier : later;
    };
    using Storage = std::tuple<typename ArgumentSlot<Pointees>::type...>;
    constexpr std::array<int, kCount> kind{outputKind<Pointees>()...};
    constexpr std::array<std::size_t, kCount> size{
        sizeof(typename ArgumentSlot<Pointees>::type)...};

    const auto places = [](Storage& storage) {
        return std::apply([](auto&... each) { return std::array<void*, kCount>{&each...}; },
                          storage);
    };
    // Argument `to` is given the variable of argument `from`.
    const auto call = [&](Storage& storage, std::size_t from, std::size_t to) {
        std::array<void*, kCount> at = places(storage);
        at[to] = at[from];
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            function(static_cast<Pointees*>(at[I])...);
        }
        (std::make_index_sequence<kCount>());
    };

    Storage apart{};
    call(apart, 0, 0);
    ArgumentPairs misordered;
    for (std::size_t later = 1; later < kCount; ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            if (kind[earlier] == 0 || kind[earlier] != kind[later]) continue;
            Storage shared{};
            call(shared, earlier, later);
            const std::size_t last = writtenLater(earlier, later);
            if (std::memcmp(places(shared)[earlier], places(apart)[last], size[last]) != 0) {
                misordered.emplace_back(earlier + 1, later + 1);
            }
        }
    }
    return misordered;
}

TEST_F(Readers, NavigationValuesComeOnePollLate) {
    std::array<double, 14> out{};
    const auto readNavs = [&out] {
        std::int32_t unused = 0;
        fsNavs(&out[0], &out[1], &unused, &unused, &out[2], &out[3], &out[4], &out[5], &out[6],
               &out[7], &unused, &unused, &out[8], &out[9], &out[10], &out[11], &out[12], &out[13]);
    };
    setWord(0x3300, 0x1046);
    setWord(0x0356, 0x0105);
    setWord(0x034C, 0x0034);
    setWord(0x0BAC, 1);
    setWord(0x0BAE, 1);

    readNavs();
    EXPECT_THAT(out, Each(0));
    poll();
    readNavs();
    EXPECT_THAT((std::array{out[0], out[6], out[10], out[12]}), ElementsAre(129, 129, 66373, 2));
}

TEST_F(Readers, StationsLieOnTheRightSideOfEquatorAndDateLine) {
    const std::tuple<std::uint32_t, double, std::uint32_t, double> cases[] = {
        {5000875, 45.00000035, 0x80000000, 179.9999956},
        {4294967196, -0.00089984, 0x81000000, -178.5937545},
        {4294967295, -0.000009, 0, 0},
    };
    for (const auto& [latitudeWord, latitude, longitudeWord, longitude] : cases) {
        sim.area.set(0x085C, latitudeWord);
        sim.area.set(0x0864, longitudeWord);
        const auto station = fetched<5>(fsILS);
        EXPECT_NEAR(station[0], latitude, 1e-7);
        EXPECT_NEAR(station[1], longitude, 1e-6);
    }
}

TEST_F(Readers, WordsTurnNegativeAtTheirOwnThresholds) {
    setGroups(1);
    const auto reading = [this](std::size_t offset, int word, auto read) {
        setWord(offset, word);
        return read();
    };
    const auto temperature = [this] { return fetched<13>(fsEngines)[12]; };
    const auto oil = [this] { return fetched<8>(fsOils)[0]; };
    const auto wind = [this] { return fetched<2>(fsWind)[1]; };
    const auto climb = [this] { return fetched<8>(fsAutoPilotRead)[4]; };

    EXPECT_EQ(reading(0x11D0, 32768, temperature), 128);
    EXPECT_EQ(reading(0x11D0, 33024, temperature), -127);
    EXPECT_EQ(reading(0x08B8, 32768, oil), 32768);
    EXPECT_EQ(reading(0x08B8, 32769, oil), -32767);
    EXPECT_EQ(reading(0x0E90, 60000, wind), 60000);
    EXPECT_EQ(reading(0x0E90, 60001, wind), 5534);
    EXPECT_EQ(reading(0x07F2, 32000, climb), 32000);
    EXPECT_EQ(reading(0x07F2, 32001, climb), -33535);
}

TEST_F(Readers, WordsOfOtherProgramsOverrideTheSimulators) {
    setGroups(1);
    setWord(0x08BA, 100);
    setWord(0x5852, 500);
    EXPECT_EQ(fetched<8>(fsOils)[1], 100);
    outputs<11>(fsOverrides);
    EXPECT_EQ(fetched<8>(fsOils)[1], 500);

    setWord(0x08D8, 3000);
    EXPECT_EQ(fetched<8>(fsHydraulics)[0], 3000);
    setWord(0x55E6, 7);
    EXPECT_THAT(fetched<8>(fsHydraulics), ElementsAre(0, 0, 0, 7, 0, 0, 0, 0));
}

TEST_F(Readers, OutputsAreWrittenInTheOrderOfTheArguments) {
    // A caller may pass one variable for several outputs it does not want: the last one counts.
    setGroups(1);
    setWord(0x08BE, 3812);
    sim.area.set<std::uint32_t>(0x0B94, 8388608);
    setWord(0x56D8, 4);
    setWord(0x56DA, 1);
    double shared = 0;
    std::array<double, 11> other{};
    const auto readEngines = [&] {
        fsEngines(&other[0], &other[1], &other[2], &other[3], &other[4], &other[5], &other[6],
                  &shared, &other[7], &shared, &other[8], &other[9], &other[10]);
    };
    const auto readSystems = [&] { sysHyd(&shared, &other[0], &other[1], &shared); };
    readEngines();
    readSystems();
    poll();

    readEngines();
    EXPECT_NEAR(shared, 100, 1e-4);  // the right main tank's level, not the EGT
    readSystems();
    EXPECT_EQ(shared, 4);
}

TEST_F(Readers, EveryReaderWritesItsOutputsInTheOrderOfItsArguments) {
    // A caller may pass one variable for several outputs it does not want: the last one counts.
    // Every byte of the area differs from its neighbours, so that most outputs differ too.
    for (std::size_t offset = 0; offset < 0x10000; ++offset) {
        sim.area.set(offset, static_cast<std::uint8_t>(offset * 151 + (offset >> 8) * 23 + 1));
    }
    // Without a weather layer at the aircraft, the layer's values are only zeros written first.
    for (const std::size_t layerLimit : {0x0EE2, 0x0ED6, 0x0ECA}) setWord(layerLimit, 0);
    setGroups(1 + 2 + 4 + 64);
    const std::pair<const char*, std::function<ArgumentPairs()>> readers[] = {
    // clang-format off
#define READER(name) {#name, [] { return misorderedOutputs(name); }}
            READER(fsEngines), READER(fsEngines34), READER(fsEnginesRJ), READER(fsEnginesRJ34),
            READER(fsOils), READER(fsOilsExtra), READER(fsEPR), READER(fsEnginesFlags),
            READER(fsStarterFlags), READER(fsThrottles), READER(fsProp), READER(fsPropRpm),
            READER(fsPropRpmPct), READER(fsFuelTanks), READER(fsFuelEx), READER(fsFuelExEx),
            READER(fsRealThrottles), READER(ExtThrottle), READER(fsHydraulics), READER(sysHyd),
            READER(fsAxisExtra),
            READER(fsWind), READER(LayerTop), READER(fsWX), READER(fsWXLayer), READER(fsWXCheck),
            READER(fsReadTime), READER(fsTime), READER(fsTick), READER(fsTickMenu),
            READER(fsCheckMessage), READER(fsGround), READER(fsSlipAoA), READER(fsAngles),
            READER(fsAnglesEx), READER(fsdAngles), READER(fsExtras), READER(fsExtrasEx),
            READER(fsAccel), READER(fsRates), READER(fsAllGears), READER(fsWeights),
            READER(fsCopilotAlt), READER(fsStbyGauges), READER(fsTemp), READER(fsElectrical),
            READER(fsLEFlaps), READER(fsControls), READER(fsControlsIn), READER(fsAxis),
            READER(fsTrimEx), READER(fsRudderEx),
            READER(fsNavs), READER(fsComXpdr), READER(fsComXpdrEx), READER(fsAdf2),
            READER(fsNavIDs), READER(fsLoc2), READER(fsNavss), READER(Vor0Sim), READER(Vor0),
            READER(fsILS), READER(fsILSEx), READER(fsILS2Ex),
            {"fsGPSData", [] { return misorderedOutputs(fsGPSData, 7); }},
            READER(fsAutoPilotRead), READER(fsAPModesRead), READER(fsMCPModes), READER(fsThrust),
            READER(fsModesRead), READER(fsEnginesWarn), READER(fsMCPFlags), READER(fsCDUModes),
            READER(fsCDUData), READER(fsCDUExtras), READER(fsCDUPath), READER(fsPanelRead),
            READER(fsPanelReadEx), READER(fsRemoteCDU), READER(fsQVSpeeds), READER(qvCDUValues),
            READER(fsMCPFlips), READER(fsMCPInputs), READER(fsMCPSwitch), READER(MCPFlowRead),
            READER(qvGetFix), READER(qvFBW), READER(qvFailures), READER(qvFailFlags),
            READER(getSimulator), READER(getSimulator2), READER(FBWCtrls), READER(qvMip),
            READER(qvMipFBW), READER(qvTempQNH), READER(qvSoundsData), READER(qvSystemsData),
            READER(qvInstData), READER(qvDimmer), READER(qvDimmer2), READER(qvKeyIn),
            READER(qvVersions), READER(qvSelex), READER(qvBrakes), READER(qvAutopilot),
            READER(qvFDValues), READER(fsOverrides), READER(fsInterOthers), READER(AirbusExtra),
            READER(AirbusExtraEx),
            READER(getTCASHeader), READER(getTCAS), READER(getTCASclose), READER(xpAI),
            READER(fsExtendXP), READER(xpAutopilot), READER(fsStandAlone), READER(fsStandby),
            READER(CasaKeys), READER(CasaBits), READER(CasaCLS), READER(CasaEngine),
            READER(getVAVIWaypoint), READER(getVAVISettings), READER(getVAVIFlags),
            READER(fsGAStuff), READER(fsGAStuffEx), READER(fsGAStuffEx2), READER(fsxNew),
            READER(callActiveSky),
#undef READER
        // clang-format on
    };
    // Twice, as the extension's traffic follows a word that the first poll brings.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [name, misordered] : readers) misordered();
        poll();
    }
    for (const auto& [name, misordered] : readers) {
        EXPECT_THAT(misordered(), testing::IsEmpty()) << name;
    }
}

TEST_F(Readers, EngineFlagsHaveABitAnEngine) {
    EXPECT_EQ(outputs<3>(fsEnginesFlags)[0], 3840);
    setWord(0x088C, 16384);
    setWord(0x0924, 16385);
    setWord(0x09E2, 1);
    setWord(0x0A58, 1);
    EXPECT_EQ(fetched<3>(fsEnginesFlags)[0], 2 + 64 + 256 + 512 + 1024);

    setWord(0x0892, 2);
    setWord(0x092A, 1);
    setWord(0x09C4, 1);
    EXPECT_THAT((fetched<3, std::int16_t>(fsStarterFlags)), ElementsAre(8, 2, 4));
}

TEST_F(Readers, TheWeatherLayerIsTheFirstAboveTheAircraft) {
    sim.area.set(0x0020, 256);
    sim.area.set(0x0574, 23782);  // a height word of 1000
    for (const auto& [offset, value] : {Seen{0x0EE2, 1000},
                                        {0x0ED6, 1001},
                                        {0x0EDC, 11},
                                        {0x0EDA, 12},
                                        {0x0ECA, 5000},
                                        {0x0ED0, 21}}) {
        setWord(offset, static_cast<int>(value));
    }
    EXPECT_THAT(fetched<2>(fsWX), ElementsAre(11, 12));

    std::array<double, 3> out{};
    std::int32_t index = 3;
    for (int call = 0; call < 2; ++call) {
        fsWXCheck(&out[0], &out[1], &out[2], &index);
        EXPECT_THAT(out, ElementsAre(21, 0, 5000));
        EXPECT_EQ(index, 4);
    }

    setWord(0x5BC2, 1);
    sim.area.set(0x5BCC, 4'000'000);  // the extension's height wins: above all layers
    fetched<3>(fsExtendXP);
    fsWXLayer(&out[0], &out[1], &out[2], &index);
    EXPECT_THAT(out, Each(0));
    EXPECT_EQ(index, 4);
}

TEST_F(Readers, SomeStatusesCarryValues) {
    setWord(0x3308, 1);
    setWord(0x0888, 7);
    EXPECT_THAT(fetched<4>(fsAccel), Each(-1));
    EXPECT_EQ(status, 1);
    outputs<3>(qvVersions);
    EXPECT_EQ(status, 101);
    fetched<4>(fsRealThrottles);
    EXPECT_EQ(status, 7);
}

TEST_F(Readers, SomeOutputsAreAlsoInputs) {
    setWord(0x0AEC, 2);
    sim.area.set<std::uint8_t>(0x0609, 1);
    poll();
    for (const auto& [given, engines] : {std::pair{10, 2}, {11, 12}}) {
        std::int32_t unused = 0;
        std::int32_t word = given;
        fsCheck(&unused, &word, &unused);
        EXPECT_EQ(word, engines);
    }

    for (const auto& [request, steering, wanted] :
         {std::tuple{0.9, 0, false}, {1.0, 0, true}, {0.0, 1, true}}) {
        double unused = 0;
        sim.area.set(0x132C, steering);
        poll();
        fsGPSData(&unused, &unused, &unused, &request, &unused, &unused, &unused);
        poll();
        EXPECT_EQ(wasRead(0x60AC, 8), wanted);
    }
}

TEST_F(Readers, TheCockpitInterfaceCheckAnswersFromTheCacheWhileTheLinkIsDown) {
    setWord(0x0510, 5);
    setWord(0x0AEC, 2);
    poll();
    sim.behaviour = standin::Behaviour::Gone;
    poll();
    EXPECT_THAT(outputs<3>(fsAPModesRead), Each(-1));
    EXPECT_EQ(status, SIMTAP_NOT_CONNECTED);

    std::int32_t power = -1;
    std::int32_t engines = 3;
    std::int32_t unused = -1;
    EXPECT_EQ(fsCheck(&power, &engines, &unused), SIMTAP_DONE);
    EXPECT_EQ(power, 5);
    EXPECT_EQ(engines, 2);
}

TEST_F(Readers, TrafficRecordsComeOneCallBehind) {
    std::array<std::byte, 22> record{};
    pack(record.data(), 77, 47.5F, -8.25F, 9000.0F, std::uint16_t{100}, std::uint16_t{65535},
         std::int16_t{-1});
    sim.area.set(0xF0A8, record);
    sim.area.setText(0xF0A8 + 22, "EIGHTEEN-CHARACTERS");

    std::array<std::int32_t, 4> words{};
    std::array<double, 3> place{};
    const auto ask = [&](auto* function, int offset) {
        function(&offset, &words[0], &place[0], &place[1], &place[2], &words[1], &words[2],
                 &words[3]);
    };
    ask(getTCAS, 40);
    EXPECT_THAT(words, Each(0));
    ask(getTCASclose, 80);
    poll();

    ask(getTCAS, 0);
    EXPECT_THAT(words, ElementsAre(77, 100, 65535, -1));
    EXPECT_THAT(place, ElementsAre(47.5, -8.25, 9000));
    std::string label(20, '#');
    getTCASLabel(label.data());
    EXPECT_EQ(label, std::string("EIGHTEEN-CHARACTER\0#", 20));
}

}  // namespace
}  // namespace simtap
