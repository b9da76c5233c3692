#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/fuzz/readers.h"
#include "tests/support/attack.h"

namespace zar {
namespace {

/// The inputs that once found a fault in `reader`.
std::vector<std::string> seedsOf(std::string_view reader) {
    std::vector<std::string> seeds;
    const std::filesystem::path folder = std::filesystem::path(ZAR_FUZZ_SEEDS) / reader;
    if (!std::filesystem::is_directory(folder)) return seeds;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::ifstream stream(file.path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(stream),
                           std::istreambuf_iterator<char>());
    }
    return seeds;
}

class HostileInputs : public testing::TestWithParam<ReaderEntry>, public Attack {};

TEST_P(HostileInputs, AreReadWithoutFault) {
    const ReaderEntry& entry = GetParam();
    const std::string sample = entry.sample();
    const auto reader = entry.make();
    ASSERT_TRUE(reader->read(sample)) << "the sample is not sound";
    reader->read("");
    for (const std::string& seed : seedsOf(entry.name)) reader->read(seed);
    for (int round = 0; round < rounds(200); ++round) reader->read(mutated(sample));
}

INSTANTIATE_TEST_SUITE_P(Readers, HostileInputs,
                         testing::ValuesIn(readerEntries().begin(), readerEntries().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zar
