#include "zar/state/sim_engine_data.h"

namespace zar {
namespace {

using Data = SimEngineData;

/// One displayed value, and the fields that hold it for engines 1 to 4.
struct Row {
    double ShownEngine::*value;
    PerEngine<double Data::*> field;
};

// clang-format off
constexpr Row kRows[] = {
    {&ShownEngine::n1,        {{&Data::n1Eng1Disp,    &Data::n1Eng2Disp,    &Data::engVar1,       &Data::engVar2}}},
    {&ShownEngine::n2,        {{&Data::n2Eng1Disp,    &Data::n2Eng2Disp,    &Data::engVar3,       &Data::engVar4}}},
    {&ShownEngine::egt,       {{&Data::overheatEng1,  &Data::overheatEng2,  &Data::egtEng3Disp,   &Data::egtEng4Disp}}},
    {&ShownEngine::fuelFlow,  {{&Data::engDisp5,      &Data::engDisp6,      &Data::fuelFlow3Disp, &Data::fuelFlow4Disp}}},
    {&ShownEngine::epr,       {{&Data::eprSmooth1,    &Data::eprSmooth2,    &Data::eprSmooth3,    &Data::eprSmooth4}}},
    {&ShownEngine::oilTemp,   {{&Data::oilTempEng1,   &Data::oilTempEng2,   &Data::oilTempRaw3,   &Data::oilTempRaw4}}},
    {&ShownEngine::oilPress,  {{&Data::oilPressEng1,  &Data::oilPressEng2,  &Data::oilPressRaw3,  &Data::oilPressRaw4}}},
    {&ShownEngine::oilQty,    {{&Data::oilQty1,       &Data::oilQty2,       &Data::oilQty3,       &Data::oilQty4}}},
    {&ShownEngine::vibration, {{&Data::engVibration1, &Data::engVibration2, &Data::engVibration3, &Data::engVibration4}}},
    {&ShownEngine::throttle,  {{&Data::throttle1,     &Data::throttle2,     &Data::throttle3,     &Data::throttle4}}},
};
// clang-format on

}  // namespace

ShownEngine SimEngineData::shown(int engine) const {
    ShownEngine values;
    for (const Row& row : kRows) values.*row.value = this->*row.field[engine];
    return values;
}

void SimEngineData::setShown(int engine, const ShownEngine& values) {
    for (const Row& row : kRows) this->*row.field[engine] = values.*row.value;
}

}  // namespace zar
