#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <random>

#include "tests/support/memory_file_system.h"
#include "zar/config/config_context.h"
#include "zar/config/key_value.h"
#include "zar/state/cockpit.h"

namespace zar {

using Lines = std::initializer_list<std::string_view>;
using Operation = MemoryFileSystem::Operation;

inline std::string textOf(Lines lines) {
    std::string text;
    for (const std::string_view line : lines) appendLine(text, line);
    return text;
}

inline std::string randomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

/// A program that has just started, on a disk that outlives its restarts.
struct ConfigTest : testing::Test {
    MemoryFileSystem files;
    SteppedClock clock;
    Cockpit cockpit;
    Settings& settings = cockpit.settings;
    Log log{files, clock, settings.logEnabled};
    ConfigContext context{cockpit, files, log};

    void forgetEverything() { cockpit = {}; }

    void failEvery(Operation failing, std::string path = "") {
        files.fails = [=](Operation operation, std::string_view touched) {
            return operation == failing && touched.starts_with(path);
        };
    }
};

}  // namespace zar
