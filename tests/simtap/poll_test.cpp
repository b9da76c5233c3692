#include <set>

#include "tests/simtap/bench.h"

namespace simtap {
namespace {

using testing::ElementsAre;

enum Output {
    kLat,
    kLon,
    kAltitude,
    kHeading,
    kPitch,
    kBank,
    kIas,
    kTas,
    kVs,
    kRadioAlt,
    kMach,
    kThrottle,
    kMagVar
};

using Poll = Bench;

TEST_F(Poll, ConvertsTheMainValues) {
    sim.area.set(0x0564, 5000875);
    sim.area.set(0x056C, 0x40000000);
    sim.area.set(0x02BC, 32000);
    sim.area.set(0x31A0, 300.0);
    sim.area.set(0x0574, 1000);
    setWord(0x11C6, 10239);
    setWord(0x0EC6, 16211);
    setWord(0x0330, 16051);

    const auto values = poll();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(values[kLat], 45);
    EXPECT_EQ(values[kLon], 90);
    EXPECT_EQ(values[kIas], 250);
    EXPECT_EQ(values[kVs], 15000);
    EXPECT_EQ(values[kMach], 0.5);
    EXPECT_NEAR(values[kAltitude], 2985.8, 0.05);
}

TEST_F(Poll, KeepsTheRulesForOddValues) {
    struct Case {
        std::vector<std::pair<std::size_t, std::int64_t>> words;  // 32 bits each
        Output output;
        double full;
        double reduced;
    };
    const Case cases[] = {
        {{{0x0560, 0x80000000}, {0x0564, -2}}, kLat, -2.5 * 90 / 10001750, -2.5 * 90 / 10001750},
        {{{0x02BC, 1280000}}, kIas, 10000, 10000},
        {{{0x02BC, 1280128}}, kIas, 0, 10001},
        {{{0x31E4, 50000LL << 16}}, kRadioAlt, 0, 164050},
        {{{0x02C8, 65536 - 256}}, kVs, 0, -196.86},
        {{{0x0574, 40000}, {0x3324, 123}}, kAltitude, 123, 123},
        {{{0x0574, 1000}, {0x0EC6, 100}, {0x0B66, 1}}, kAltitude, 3281, 3281 - 184.5},
        {{{0x0580, 0xFF000000}, {0x02A0, 65536 - 910}}, kHeading, 363.584, 363.584},
        {{{0x088C, 65536 - 4096}}, kThrottle, 375.023, 375.023},
    };
    for (const auto& [words, output, full, reduced] : cases) {
        sim.area = {};
        for (const auto& [offset, value] : words)
            sim.area.set(offset, static_cast<std::uint32_t>(value));
        const double tolerance = output == kLat ? 1e-12 : 0.01;
        EXPECT_NEAR(poll()[output], full, tolerance) << output;
        EXPECT_NEAR(outputs<13>(fsReadDataMin)[output], reduced, tolerance) << output;
    }
}

TEST_F(Poll, AVariablePassedForTwoOutputsKeepsTheOneWorkedOutLater) {
    // The outputs in the order in which both polls work them out.
    constexpr std::array kComputed{kMagVar, kLat,      kLon,     kPitch,    kBank, kTas,     kIas,
                                   kVs,     kAltitude, kHeading, kRadioAlt, kMach, kThrottle};
    std::array<std::size_t, 13> rank{};
    for (std::size_t at = 0; at < kComputed.size(); ++at) rank[kComputed[at]] = at;

    // Thirteen different outputs; a radio altitude above the airspeed's limit of 10000.
    for (const auto& [offset, value] : {std::pair{0x0564, 5000875U},
                                        {0x056C, 0x40000000U},
                                        {0x0574, 1000U},
                                        {0x0578, 0x01000000U},
                                        {0x057C, 0xFF000000U},
                                        {0x0580, 0x20000000U},
                                        {0x02B8, 38400U},
                                        {0x02BC, 32000U},
                                        {0x02C8, 512U},
                                        {0x31E4, 3657U << 16}}) {
        sim.area.set(offset, value);
    }
    sim.area.set(0x31A0, 10.0);
    setWord(0x02A0, 1000);
    setWord(0x11C6, 10239);
    setWord(0x088C, 8000);
    poll();

    for (auto* const read : {fsReadData, fsReadDataMin}) {
        std::array<double, 13> apart{};
        const auto call = [read](std::array<double*, 13> at) {
            return read(at[0], at[1], at[2], at[3], at[4], at[5], at[6], at[7], at[8], at[9],
                        at[10], at[11], at[12]);
        };
        std::array<double*, 13> places{};
        for (std::size_t output = 0; output < 13; ++output) places[output] = &apart[output];
        ASSERT_EQ(call(places), 0);
        ASSERT_EQ(std::set(apart.begin(), apart.end()).size(), 13U);

        for (std::size_t later = 1; later < 13; ++later) {
            for (std::size_t earlier = 0; earlier < later; ++earlier) {
                std::array<double, 13> shared{};
                for (std::size_t output = 0; output < 13; ++output) {
                    places[output] = &shared[output];
                }
                places[later] = &shared[earlier];
                call(places);
                const std::size_t last = rank[earlier] > rank[later] ? earlier : later;
                EXPECT_EQ(shared[earlier], apart[last]) << earlier << " and " << later;
            }
        }
    }

    double both = 0;
    double groundSpeed = 0;
    setWord(0x05DC, 1);
    setWord(0x556A, 4);
    fsProgSetEx(in(1.0), &both, &groundSpeed, &both);
    poll();
    fsProgSetEx(in(1.0), &both, &groundSpeed, &both);
    EXPECT_EQ(both, 4);  // the extra word, worked out after the state
}

TEST_F(Poll, FetchesClearedBlocksOnceAndStickyOnesForGood) {
    poll();
    EXPECT_FALSE(wasRead(0x07BC, 88) || wasRead(0x0B74, 56));

    outputs<8>(fsAutoPilotRead);
    outputs<4>(fsFuelTanks);
    outputs<13>(fsReadDataMin);
    EXPECT_TRUE(!wasRead(0x07BC, 88) && wasRead(0x0B74, 56));
    poll();
    EXPECT_TRUE(wasRead(0x07BC, 88) && wasRead(0x0B74, 56));

    fsInitialize(in(0.0));
    fsInitialize(in(1.0));
    poll();
    EXPECT_TRUE(!wasRead(0x07BC, 88) && wasRead(0x0B74, 56));
}

TEST_F(Poll, GroupsChooseTheRowsAndSkippedRequestsWait) {
    outputs<8>(fsAutoPilotRead);
    outputs<8>(fsEngines34);
    setGroups(32);
    poll();
    EXPECT_TRUE(wasRead(0x0560, 36) && wasRead(0x5434, 8));
    EXPECT_FALSE(wasRead(0x02B4, 12) || wasRead(0x07BC, 88));

    setGroups(0);
    poll();
    EXPECT_TRUE(wasRead(0x07BC, 88) && wasRead(0x55E0, 12));
    EXPECT_FALSE(wasRead(0x09E8, 38) || wasRead(0x5434, 8));

    setGroups(1);
    poll();
    EXPECT_TRUE(wasRead(0x09E8, 38) && wasRead(0xF004, 2));
    poll();
    EXPECT_FALSE(wasRead(0x09E8, 38));

    setWord(0x332E, 1);
    setWord(0x3330, 2);
    EXPECT_EQ(fetched<5>(fsAxis)[4], 1);
    setGroups(128);
    EXPECT_EQ(fetched<5>(fsAxis)[4], 2);
}

TEST_F(Poll, FetchesSomeBlocksOnlyAfterAWordHasAnnouncedThem) {
    sim.area.set<std::uint8_t>(0x0609, 3);
    setWord(0x5BC2, 1);
    sim.area.set(0x7088, -5);
    outputs<3>(fsExtendXP);
    poll();
    EXPECT_FALSE(wasRead(0x0908, 4) || wasRead(0x7010, 150));
    poll();
    EXPECT_TRUE(wasRead(0x0908, 4));
    EXPECT_EQ(outputs<24>(xpAI)[23], -5);
}

TEST_F(Poll, CopiesOfOneWordAreFetchedApart) {
    sim.area.set(0x58B0, 1.0);
    EXPECT_EQ(fetched<4>(qvAutopilot)[0], 1);
    sim.area.set(0x58B0, 2.0);
    poll();
    sim.area.set(0x58B0, 3.0);
    EXPECT_EQ(fetched<3>(qvFDValues)[0], 3);
    EXPECT_EQ(outputs<4>(qvAutopilot)[0], 2);
}

TEST_F(Poll, PagesComeOnePollLateAndAreReportedOnce) {
    sim.area.setText(0x6600, "first");
    sim.area.setText(0x6700, "second");
    std::array<char, 256> page{};
    std::int32_t offset = -1;

    fsRead256(in(0x6600), &offset, page.data());
    EXPECT_EQ(offset, 0);
    fsRead57256(in(0x6700), &offset, page.data());
    poll();
    fsRead256(in(0), &offset, page.data());
    EXPECT_EQ(offset, 0x6600);
    EXPECT_STREQ(page.data(), "first");
    fsRead57256(in(0), &offset, page.data());
    EXPECT_STREQ(page.data(), "second");

    poll();
    fsRead256(in(0), &offset, page.data());
    EXPECT_EQ(offset, 0);
}

TEST_F(Poll, APageCallHandsBackTheFetchedOffsetBeforeItTakesTheNextRequest) {
    std::array<char, 256> page{};
    std::int32_t offset = -1;
    fsRead256(in(0x6600), &offset, page.data());
    poll();

    std::int32_t both = 0x6700;
    fsRead256(&both, &both, page.data());
    EXPECT_EQ(both, 0x6600);
    poll();
    EXPECT_TRUE(wasRead(0x6600, 257));
    EXPECT_FALSE(wasRead(0x6700, 257));
}

TEST_F(Poll, BufferedAreasAreWrittenAndFetchedOnRequest) {
    std::array<char, 700> sent{"N:\\cockpit\\"};
    std::array<char, 700> received{};
    sent.back() = 'z';
    PushRemote(sent.data());
    fsWriteNetDir(sent.data());
    PopRemote(received.data());
    fsReadNetDir(in<std::int16_t>(1), received.data());
    fsReadNetDir(in<std::int16_t>(0), received.data());
    poll();
    EXPECT_FALSE(wasRead(0x5B00, 128));
    PopRemote(received.data());
    EXPECT_EQ(received, sent);

    fsReadNetDir(in<std::int16_t>(1), received.data());
    EXPECT_STREQ(received.data(), "");
    poll();
    fsReadNetDir(in<std::int16_t>(0), received.data());
    EXPECT_STREQ(received.data(), sent.data());
}

TEST_F(Poll, ReportsTheSimulatorsState) {
    double state = 0;
    double groundSpeed = 0;
    double extra = 0;
    setWord(0x05DC, 1);
    setWord(0x0264, 9);
    setWord(0x3541, 9);
    setWord(0x556A, 4);
    setGroups(1);
    poll();
    fsProgSetEx(in(1.0), &state, &groundSpeed, &extra);
    EXPECT_THAT((std::array{state, extra}), ElementsAre(11, 4));

    setWord(0x05DC, 23);
    poll();
    fsProgSet(in(1.0), &state, &groundSpeed);
    EXPECT_EQ(state, 0);
}

}  // namespace
}  // namespace simtap
