#include "zar/state/fma_texts.h"

namespace zar {
namespace {

struct DefaultText {
    FmaColumn column;
    std::size_t row;
    std::string_view text;
    FmaCode code = FmaCode::Normal;
};

using enum FmaColumn;

constexpr DefaultText kDefaultTexts[] = {
    {Speed, 1, "ARM", FmaCode::Armed},
    {Speed, 2, "THR"},
    {Speed, 3, "SPD"},
    {Speed, 4, "RETARD"},
    {Speed, 5, "THR HLD"},
    {Speed, 6, "FMC SPD"},
    {Speed, 7, "MCP SPD"},
    {Speed, 8, "IDLE"},
    {Speed, 9, "SPD"},
    {Speed, 10, "THR REF"},

    {Roll, 1, "HDG SEL"},
    {Roll, 2, "LOC ARM", FmaCode::Armed},
    {Roll, 3, "VOR/LOC"},
    {Roll, 4, "APP LOC"},
    {Roll, 5, "LOC ARM", FmaCode::Armed},
    {Roll, 8, "LNAV"},
    {Roll, 9, "ROLLOUT"},
    {Roll, 10, "HDG HOLD"},
    {Roll, 11, "TO/GA"},
    {Roll, 12, "TO/GA"},

    {Pitch, 1, "GS LOCK"},
    {Pitch, 2, "ALT"},
    {Pitch, 3, "MCP SPD"},
    {Pitch, 4, "V/S"},
    {Pitch, 5, "ALT ACQ"},
    {Pitch, 6, "GS ARM", FmaCode::Armed},
    {Pitch, 7, "TO/GA"},
    {Pitch, 8, "TO/GA"},
    {Pitch, 9, "VNAV SPD"},
    {Pitch, 10, "VNAV PTH"},
    {Pitch, 11, "VNAV ALT"},
    {Pitch, 12, "FLARE"},

    {Status, 1, "CMD"},
    {Status, 2, "F/D"},
    {Status, 3, "LAND 2"},
    {Status, 4, "LAND 3"},
    {Status, 5, "NO AUTOLAND", FmaCode::NoAutoland},

    {ArmedSpeed, 1, "ARM"},

    {ArmedRoll, 1, "LNAV"},
    {ArmedRoll, 2, "VOR/LOC"},
    {ArmedRoll, 3, "VOR/LOC"},
    {ArmedRoll, 4, "ROLLOUT"},

    {ArmedPitch, 1, "VNAV"},
    {ArmedPitch, 2, "GS"},
    {ArmedPitch, 3, "FLARE"},
    {ArmedPitch, 4, "V/S"},
};

constexpr bool isRow(int row) { return row >= 0 && row < FmaTexts::kRows; }

constexpr std::size_t indexOf(FmaColumn column) { return static_cast<std::size_t>(column); }

}  // namespace

void FmaTexts::InitFMATexts() {
    for (const auto& [column, row, text, code] : kDefaultTexts) {
        entries_[indexOf(column)][row] = {std::string(text), code};
    }
}

const FmaTextEntry& FmaTexts::at(FmaColumn column, int row) const {
    return isRow(row) ? entries_[indexOf(column)][static_cast<std::size_t>(row)] : none_;
}

void FmaTexts::setText(FmaColumn column, int row, std::string_view text) {
    if (isRow(row)) entries_[indexOf(column)][static_cast<std::size_t>(row)].text = text;
}

}  // namespace zar
