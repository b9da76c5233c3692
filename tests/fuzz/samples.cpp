#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/fuzz/readers.h"

// Writes the sound input of each reader to FOLDER/READER/sample, where fuzzing starts from.

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: zar-fuzz-samples FOLDER\n", stderr);
        return 2;
    }
    for (const zar::ReaderEntry& entry : zar::readerEntries()) {
        const auto folder = std::filesystem::path(argv[1]) / entry.name;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "sample", std::ios::binary) << entry.sample();
    }
    return 0;
}
