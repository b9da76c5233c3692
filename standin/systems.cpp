#include "standin/systems.h"

#include <fmt/format.h>

namespace standin {
namespace {

/// One page that nothing else uses, a byte a variable.
constexpr std::size_t kFirstOffset = 0x6600;

/// "{}" in a name stands for the number of an engine, or of what belongs to it.
struct Family {
    std::string_view name;
    std::size_t count;
    std::uint8_t whileRunning;
    std::uint8_t whileStopped;
};

constexpr Family kFamilies[] = {
    {"Gen{}", 4, 1, 0},     {"BusTie{}", 4, 1, 1},    {"SSBus", 1, 1, 1},
    {"UtilityL", 1, 1, 1},  {"UtilityR", 1, 1, 1},    {"Fwd{}Pump", 4, 1, 0},
    {"Aft{}Pump", 4, 1, 0}, {"Eng{}Bleed", 4, 1, 0},  {"BleedIsolation{}", 2, 1, 1},
    {"Pack{}", 3, 1, 0},    {"BleedPSI{}", 2, 34, 0}, {"Bleed{}Val", 2, 34, 0},
    {"HydEng{}", 4, 1, 1},  {"HydEng{}Sel", 4, 1, 1},
};

template <class Visit>
void forEachVariable(Visit visit) {
    std::size_t offset = kFirstOffset;
    for (const Family& family : kFamilies) {
        for (std::size_t unit = 0; unit < family.count; ++unit) visit(offset++, family, unit);
    }
}

}  // namespace

std::string systemVariableFile() {
    constexpr std::size_t kEngineBlock = 0x98;
    std::string text = "// The variables of the stand-in simulator\r\n";
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t words = 0x0890 + kEngineBlock * i;
        text += fmt::format(
            "{1:04X} 2 fsCutoff{0}\r\n{2:04X} 2 fsStarter{0}\r\n{3:04X} 2 fsStartFlag{0}\r\n"
            "0B6B .{4} Eng{0}Fail\r\n",
            i + 1, words, words + 2, words + 4, i);
    }
    forEachVariable([&](std::size_t offset, const Family& family, std::size_t unit) {
        text += fmt::format("{:04X} 1 {}\r\n", offset,
                            fmt::format(fmt::runtime(family.name), unit + 1));
    });
    return text;
}

void publishSystems(const FlightState& state, InterfaceArea& area) {
    forEachVariable([&](std::size_t offset, const Family& family, std::size_t unit) {
        const bool running =
            static_cast<int>(unit) < state.engineCount && state.engines[unit].burning;
        area.set(offset, running ? family.whileRunning : family.whileStopped);
    });
}

}  // namespace standin
