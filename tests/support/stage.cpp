#include "tests/support/stage.h"

#include <algorithm>

#include "simtap/export_table.h"
#include "zar/artwork/artwork.h"
#include "zar/base/bytes.h"
#include "zar/base/number_text.h"
#include "zar/base/text.h"

namespace zar {
namespace {

/// A stretch of the interface area that nothing else uses.
constexpr int kFirstSysVarOffset = 0xC000;

}  // namespace

Stage::Stage() : link(simtap::findExport, clock, log) {
    cockpit.link.connected = link.fsInitialize();
    Relist(paint, cockpit);
}

void Stage::setSysVar(std::string_view name, double value) {
    const int offset = offsetOf(name);
    sim.area.set<double>(offset, value);
    std::string bytes;
    appendField(bytes, value);
    for (int next = offset; const char byte : bytes) {
        sysVars.mirror().storeByte(next++, static_cast<std::uint8_t>(byte));
    }
}

double Stage::sentSysVar(std::string_view name) {
    link.fsRequest();
    return sim.area.get<double>(offsetOf(name));
}

int Stage::offsetOf(std::string_view name) {
    const auto index = std::ranges::find(sysVarNames_, lowerCase(name)) - sysVarNames_.begin();
    const int offset = kFirstSysVarOffset + static_cast<int>(index) * 8;
    if (index == std::ssize(sysVarNames_)) {
        sysVarNames_.push_back(lowerCase(name));
        sysVarDefinitions_ +=
            join(hexText(static_cast<std::uint32_t>(offset)), " 8 ", name, kLineEnd);
        sysVars.define(sysVarDefinitions_);
    }
    return offset;
}

}  // namespace zar
