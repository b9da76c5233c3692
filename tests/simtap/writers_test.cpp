#include <limits>

#include "tests/simtap/bench.h"

namespace simtap {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Writers = Bench;

const std::int16_t* word(const std::int16_t& value) { return &value; }

TEST_F(Writers, ADeferredSetterIsWrittenByTheNextPollAlone) {
    setAPAlt(in(5000));
    EXPECT_EQ(setAPAlt(in(10000)), 2);
    EXPECT_EQ(sim.exchanges, 0);
    fsRequest(in(0));
    EXPECT_THAT(writes, IsEmpty());

    poll();
    EXPECT_THAT(writes, ElementsAre(Seen{0x07D8, 0}, Seen{0x07D4, 199754086}));
    EXPECT_EQ(fetched<8>(fsAutoPilotRead)[3], 9999);
    EXPECT_THAT(writes, IsEmpty());
}

TEST_F(Writers, EachSetterWritesItsRecords) {
    struct Case {
        std::int32_t (*call)();
        std::int32_t result;
        std::vector<Seen> records;
    };
    // clang-format off
    const Case cases[] = {
        {[] { return setAPHdg(in(90.0)); }, 0, {{0x07CC, 16379}}},
        {[] { return setAPVS(word(-700)); }, 0, {{0x07EC, 1}, {0x07F2, 64836}}},
        {[] { return setAPIAS(in(250.9)); }, 2, {{0x07E2, 250}}},
        {[] { return setAPIAS(in(std::numeric_limits<double>::quiet_NaN())); }, 2, {{0x07E2, 0}}},
        {[] { return setAPMach(in(0.5)); }, 2, {{0x07E8, 32767}}},
        {[] { return fsThrottleSet(in(100.0)); }, 16383,
         {{0x0A54, 16383}, {0x09BC, 16383}, {0x0924, 16383}, {0x088C, 16383}}},
        {[] { return setElevAxis(word(1), word(2)); }, 0, {{0x0BC0, 1}, {0x0BB2, 2}}},
        {[] { return setAileAxis(word(1), word(2)); }, 0, {{0x0BB6, 1}, {0x0BBA, 2}}},
        {[] { return fsN1LimitsSet(word(1), word(2)); }, 0, {{0x04EC, 1}, {0x04EE, 2}}},
        {[] { return fsAPModesSet(in(1.0), in(65538.0), in(-1.0)); }, 0,
         {{0x0500, 1}, {0x0502, 2}, {0x0504, 65535}}},
        {[] { return setAPAltHold(in(1.0)); }, 2, {{0x07D8, 0}, {0x07D0, 1}}},
        {[] { return setAPATMode(in(2.0)); }, 2, {{0x07D8, 0}, {0x07E0, 1}}},
        {[] { return setAPATMode(in(3.0)); }, 2, {}},
        {[] { return setAPAT(in(1.0)); }, 0, {{0x080C, 1}}},
        {[] { return setFS(in(1.9)); }, 2, {}},
        {[] { return setAPAT(in(1.0)); }, 0, {{0x0810, 1}}},
        {[] { return setAPATMode(in(1.0)); }, 2, {{0x07E4, 0}, {0x07DC, 1}}},
        {[] { return fsGenWrite(in(0x10), in(1), in(257.9)); }, 0, {{0x10, 1}}},
        {[] { return fsGenWrite(in(0x10), in(8), in(2.0)); }, 0, {{0x10, 0x4000000000000000}}},
        {[] { return fsGenWrite(in(0x10), in(3), in(2.0)); }, 0, {}},
        {[] { return fsWriteLatLon(in(10.5), in(0.0)); }, 0, {{0x0560, 1166870ULL << 32 | 54613}}},
    };
    // clang-format on
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        EXPECT_EQ(each.call(), each.result);
        poll();
        EXPECT_EQ(writes, each.records);
    }
}

TEST_F(Writers, TheLoopRecordSwapsTwoOfItsTerms) {
    myAPHdgControls(in(1.5), in(2.0), in(3.0), in(4.0), in(5.0), in(6.0), in(7.0), in(8.0), in(9.0),
                    in(10.0));
    poll();
    EXPECT_EQ(sim.area.get<double>(0x0718), 1.5);
    EXPECT_THAT((sim.area.get<std::array<std::uint16_t, 8>>(0x0720)),
                ElementsAre(0x302, 0x400, 0x500, 0x600, 0x800, 0x700, 9, 10));
}

TEST_F(Writers, StagedWaypointsReadBackBeforeThePoll) {
    setVAVIWaypoint(in(1.0), in(2.0), in(3.0), in(4.0));
    poll();
    EXPECT_EQ(sim.area.get<double>(0x5878), 4);
    qvSetFix(in(5.0), in(6.0), in(7.0));
    EXPECT_THAT(outputs<3>(qvGetFix), ElementsAre(5, 6, 7));
}

TEST_F(Writers, AWrittenFlightComesBackFromThePoll) {
    EXPECT_EQ(
        fsWriteData(in(47.5), in(-122.25), in(5000.0), in(270.0), in(5.0), in(-20.0), in(200.0),
                    in(220.0), in(230.0), in(-900.0), in(3282.0), in(0.4), nullptr, nullptr),
        0);
    EXPECT_THAT(poll(), testing::Pointwise(testing::DoubleNear(0.01),
                                           {47.5, -122.25, 5000., 270., 5., -20., 200., 220., -900.,
                                            3281., 0.4, 0., 0.}));
    EXPECT_EQ(sim.area.get<std::uint16_t>(0x02BC), 200 * 128 - 1);

    fsWritePos(in(0.0), in(0.0), in(0.0), in(90.0), in(150.9), in(100.0));
    poll();
    EXPECT_THAT(writes, ElementsAre(Seen{0x0560, 0}, Seen{0x02BC, 150 * 128}));
    fsWritePos(in(0.0), in(0.0), in(0.0), in(180.0), in(150.9), in(99.0));
    EXPECT_EQ(poll()[3], 180);
    EXPECT_THAT(writes, ElementsAre(Seen{0x0558, 99ULL << 32 | 150}));
}

TEST_F(Writers, WrittenEnginesComeBackAndLeaveTheOtherFuelFlowsAlone) {
    const auto near = [](std::vector<double> values) {
        return testing::Pointwise(testing::DoubleNear(0.06), values);
    };
    sim.area.set(0x0A48, 3000.0);
    setGroups(1);
    fsWriteEngines(in(81.0), in(91.0), in(82.0), in(92.0), nullptr, nullptr, in(1000.0), in(610.0),
                   nullptr, nullptr, in(2000.0), in(620.0), in(-20.0));
    fsWriteEngines34(in(83.0), in(93.0), in(84.0), in(94.0), nullptr, nullptr, nullptr, in(630.0),
                     nullptr, nullptr, nullptr, in(640.0), nullptr);

    EXPECT_THAT(fetched<8>(fsEngines34), near({83, 84, 93, 94, 3000, 630, 0, 640}));
    EXPECT_THAT(fetched<13>(fsEngines),
                near({81, 91, 82, 92, 0, 0, 1000, 610, 0, 0, 2000, 620, -20}));
}

}  // namespace
}  // namespace simtap
