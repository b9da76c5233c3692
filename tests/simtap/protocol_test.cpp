#include "simtap/protocol.h"

#include "tests/simtap/bench.h"

namespace simtap {
namespace {

using standin::Behaviour;
using testing::ElementsAre;
using testing::IsEmpty;

using Protocol = Bench;

TEST_F(Protocol, OneExchangeCarriesAWriteAndTheRequestByteForByte) {
    std::array<std::uint8_t, 38> sent{};
    sim.area.set<std::uint32_t>(0x02C8, 0xDDCCBBAA);
    sim.tamper = [&](std::span<std::byte> block, int&) {
        std::memcpy(sent.data(), block.data(), sent.size());
    };

    EXPECT_EQ(fsWriteI(in(0x0330), in(16211)), 0);
    EXPECT_EQ(sim.exchanges, 0);
    EXPECT_EQ(fsRequest(in(0)), 0);

    EXPECT_EQ(sim.exchanges, 1);
    EXPECT_THAT(sent, ElementsAre(2, 0, 0, 0, 0x30, 3, 0, 0, 2, 0, 0, 0, 0x53, 0x3F,  // write
                                  1, 0, 0, 0, 0xC8, 2, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0,  // read
                                  0xAA, 0xBB, 0xCC, 0xDD, 0, 0, 0, 0));
    EXPECT_STREQ(blockName(0x1A2B, 10).data(), "FSASMLIB:IPC:1A2B:A");
}

TEST_F(Protocol, DirectReadsHaveTheirWidthsAndFindUnalignedRecords) {
    sim.area.set<std::uint64_t>(0x100, 0x7FF0'0001'8002'FFFF);  // a signalling NaN
    std::int32_t first = 0;
    std::int32_t second = 0;
    double text = 0;

    fsWriteB(in(0x200), in(0x1234));
    EXPECT_EQ(fsReadI(in(0x100), &first), 0);
    EXPECT_EQ(fsReadB(in(0x102), &second), 0);
    EXPECT_EQ(first, 65535);
    EXPECT_EQ(second, 2);
    EXPECT_THAT(reads, ElementsAre(Seen{0x102, 2}));

    EXPECT_EQ(fsReadIL(in(0x104), &first, in(0x200), &second), 0);
    EXPECT_EQ(first, 0x7FF00001);
    EXPECT_EQ(second, 0x34);
    EXPECT_EQ(fsReadD(in(0x100), &text), 0);
    EXPECT_EQ(bitsOf(&text), 0x7FF0'0001'8002'FFFFU);
}

TEST_F(Protocol, RecordsOfATimedOutExchangeTravelWithTheNextUnlessAConnectDropsThem) {
    std::int32_t value = 7;
    sim.behaviour = Behaviour::Stalled;
    fsWriteI(in(0x10), in(1));
    EXPECT_EQ(fsReadL(in(0x20), &value), 1);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(transport.timedOutMs(), 500);

    sim.behaviour = Behaviour::Normal;
    fsWriteI(in(0x12), in(2));
    EXPECT_EQ(fsRequest(in(0)), 0);
    EXPECT_THAT(writes, ElementsAre(Seen{0x10, 1}, Seen{0x12, 2}));

    fsWriteI(in(0x14), in(3));
    EXPECT_EQ(fsInitialize(in(1.0)), 0);
    fsRequest(in(0));
    EXPECT_THAT(writes, IsEmpty());
    EXPECT_EQ(transport.connections(), 1);
}

TEST_F(Protocol, ARecordThatDoesNotFitWithTheTerminatorIsRefused) {
    std::int32_t window = 0;
    std::int32_t value = 7;
    const std::array<char, 1024> page{};
    fsInitialize(in(0.0));
    ASSERT_EQ(fsInitializeEx(in(1.0), in(16 + 16 + 4), in(50), &window), 0);

    EXPECT_EQ(fsWriteKB(in(0), page.data()), 1);
    EXPECT_EQ(fsWriteL(in(0x10), in(1)), 0);
    EXPECT_EQ(fsWriteF(in(0x14), in(1.5)), 0);
    EXPECT_EQ(fsWriteB(in(0x18), in(1)), 1);
    EXPECT_EQ(fsWriteL(in(0x18), in(1)), 1);
    EXPECT_EQ(fsWriteF(in(0x18), in(1.0)), 1);

    // A read without room fails, but makes room.
    EXPECT_EQ(fsReadL(in(0x10), &value), 1);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(sim.area.get<float>(0x14), 1.5F);
    EXPECT_EQ(fsReadL(in(0x10), &value), 0);
    EXPECT_EQ(value, 1);
}

TEST_F(Protocol, ADamagedBlockFailsAndIsDropped) {
    // The block: a write at 0, a read at 16, the terminator at 36. A block that ends early, or
    // whose records moved, is damaged too, and none of its replies is copied: not even that of the
    // read in front of a damaged terminator.
    const std::pair<std::size_t, std::uint32_t> damages[] = {
        {0, 7},  {0, 0},  {8, 0xFFFFFFF4}, {8, 24},          {16, 0},
        {16, 2}, {24, 3}, {24, 0x10000},   {28, 0xDEADBEEF}, {36, 1}};
    for (const auto& damage : damages) {
        SCOPED_TRACE(testing::PrintToString(damage));
        std::int32_t value = 7;
        sim.tamper = [&](std::span<std::byte> block, int&) {
            store(&block[damage.first], damage.second);
        };
        fsWriteL(in(0x10), in(1));
        EXPECT_EQ(fsReadL(in(0x10), &value), 1);
        EXPECT_EQ(value, 7);

        sim.tamper = nullptr;
        sim.area.set(0x10, 2);
        EXPECT_EQ(fsReadL(in(0x10), &value), 0);
        EXPECT_EQ(value, 2);
    }

    setWord(0x051C, 5);
    sim.tamper = [](std::span<std::byte> block, int&) {
        std::size_t end = 0;
        for (std::uint32_t kind; (kind = load<std::uint32_t>(&block[end])) != 0;)
            end += (kind == 1 ? 16 : 12) + load<std::uint32_t>(&block[end + 8]);
        store(&block[end], 1U);
    };
    poll();
    EXPECT_EQ(status, 1);
    EXPECT_THAT((outputs<1, std::int32_t>(fsMCPFlags)), ElementsAre(0));
}

TEST_F(Protocol, AFailedPollLeavesTheOutputsAloneAndDisconnects) {
    setWord(0x051C, 5);
    sim.tamper = [](std::span<std::byte>, int& reply) { reply = 0; };
    EXPECT_THAT(poll(), testing::Each(-1));
    EXPECT_EQ(status, 1);
    EXPECT_THAT((outputs<1, std::int32_t>(fsMCPFlags)), ElementsAre(5));  // the replies did come
    poll();
    EXPECT_EQ(status, 44);
}

TEST_F(Protocol, ATrafficRecordAnsweredWithAFailingReplyValueStillArrives) {
    // Every queued read is answered alike, whoever queued it: the traffic slot too.
    sim.area.set(0xF080, 77);
    std::array<std::int32_t, 4> words{};
    std::array<double, 3> place{};
    const auto ask = [&] {
        const std::int32_t first = 0;
        return getTCAS(&first, &words[0], &place[0], &place[1], &place[2], &words[1], &words[2],
                       &words[3]);
    };
    ask();
    sim.tamper = [](std::span<std::byte>, int& reply) { reply = 0; };
    poll();
    EXPECT_EQ(status, 1);

    sim.tamper = nullptr;
    fsInitialize(in(1.0));
    EXPECT_EQ(ask(), 0);
    EXPECT_EQ(words[0], 77);
}

TEST_F(Protocol, WithoutASimulatorEveryCallSaysSo) {
    std::int32_t value = 0;
    std::int16_t word = 0;
    double real = 0;
    sim.behaviour = Behaviour::Gone;

    EXPECT_EQ(fsInitialize(in(1.0)), 1);
    poll();
    EXPECT_EQ(status, 44);
    EXPECT_EQ(fsNavs(&real, &real, &value, &value, &real, &real, &real, &real, &real, &real, &value,
                     &value, &real, &real, &real, &real, &real, &real),
              2);
    EXPECT_EQ(callActiveSky(&value, &value, &word, &value, nullptr), 12345);
    EXPECT_EQ(fsWriteI(in(0), in(0)), 2);
    EXPECT_EQ(qvSystemsData(&real, &real, &real), 5);
}

TEST_F(Protocol, OnlyExactlyOneConnectsAndOnlyWithABlock) {
    std::int32_t window = 0;
    EXPECT_EQ(fsInitialize(in(1.0000000001)), 0);
    EXPECT_EQ(fsRequest(in(0)), 2);
    for (const int size : {0, 3, -1}) {
        EXPECT_EQ(fsInitializeEx(in(1.0), &size, in(50), &window), 1);
        EXPECT_EQ(fsRequest(in(0)), 2);
    }
}

TEST_F(Protocol, TheKindOfSimulatorFollowsTitleAndWords) {
    const std::tuple<const char*, int, int, int> cases[] = {{"", 1, 0, 0},    {"\xC4", 1, 0, 0},
                                                            {"", 1, 2, 1},    {"Wide", 1, 0, 1},
                                                            {"Sim", 0, 0, 1}, {"Sim", 1, 0, 2}};
    for (const auto& [title, word, bits, kind] : cases) {
        sim.title = title;
        setWord(0x1278, word);
        setWord(0x050E, bits);
        fsInitialize(in(1.0));
        poll();
        EXPECT_EQ(whichFS(in(0)), kind) << title;
    }
}

TEST(Connecting, TheTwoFormsPreferDifferentServers) {
    standin::Simulator simulator;
    standin::Simulator networkClient;
    networkClient.windowClass = "UIPCMAIN";
    const standin::InProcessLink transport({&simulator, &networkClient});
    std::int32_t window = 0;

    fsInitialize(in(1.0));
    fsRequest(in(0));
    EXPECT_EQ(networkClient.exchanges, 1);

    fsInitialize(in(0.0));
    fsInitializeEx(in(1.0), in(65536), in(50), &window);
    fsRequest(in(0));
    EXPECT_EQ(simulator.exchanges, 1);
    EXPECT_EQ(window, 1);

    simulator.behaviour = Behaviour::Gone;
    EXPECT_EQ(fsInitializeEx(in(1.0), in(65536), in(50), &window), 0);
    EXPECT_EQ(window, 2);
}

}  // namespace
}  // namespace simtap
