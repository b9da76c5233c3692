#include "zar/data/system_variables.h"

#include <algorithm>
#include <charconv>

#include "zar/base/file_tools.h"
#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/data/text_hash.h"
#include "zar/link/sim_link.h"
#include "zar/state/bits.h"

namespace zar {
namespace {

/// Takes the first word off `line`.
std::string_view takeWord(std::string_view& line) {
    constexpr std::string_view kBlanks = " \t";
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
    const std::string_view word = line.substr(0, line.find_first_of(kBlanks));
    line.remove_prefix(word.size());
    return word;
}

/// Nothing unless the whole of `word` is digits.
std::optional<int> wholeNumber(std::string_view word, int base) {
    std::uint16_t number = 0;
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number, base);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

/// "2" is two bytes, ".2" is bit 2.
std::optional<int> fieldSize(std::string_view word) {
    const bool isBit = word.starts_with('.');
    const auto number = wholeNumber(word.substr(isBit ? 1 : 0), 10);
    if (!number || *number > 8) return std::nullopt;
    return isBit ? bitField(*number) : *number;
}

}  // namespace

std::size_t SystemVariables::NameHash::operator()(std::string_view name) const {
    return static_cast<std::size_t>(caseBlindHash(name));
}

bool SystemVariables::SameName::operator()(std::string_view a, std::string_view b) const {
    return equalsIgnoringCase(a, b);
}

double SystemVariables::GetSysVar(std::string_view name) {
    const Variable* variable = FindSysVar(name);
    if (!variable) return 0;
    return finiteOr(mirror_.BytesToValue(variable->offset, variable->size) * variable->factor);
}

void SystemVariables::SetSysVar(std::string_view name, double value) {
    const Variable* variable = definition(name);
    if (!variable) return;

    const int offset = variable->offset;
    switch (variable->size) {
        case 1: return link_.fsWriteB(offset, nearest(value));
        case 2: return link_.WriteSimInt(offset, nearest(value));
        case 4: return link_.WriteSimLong(offset, value);
        case 8: return link_.fsWriteD(offset, value);
        default: return writeBit(offset, variable->size - bitField(0), value != 0);
    }
}

void SystemVariables::writeBit(int offset, int bit, bool set) {
    const int known = nearest(mirror_.BytesToValue(offset, 1));
    if (!mirror_.fetched(offset)) return;  // It would wipe the byte's other seven bits.

    const int byte = withBits(known, 1 << bit, set);
    link_.fsWriteB(offset, byte);
    mirror_.storeByte(offset, static_cast<std::uint8_t>(byte));
}

const SystemVariables::Variable* SystemVariables::definition(std::string_view name) const {
    const auto found = sysVarTable_.find(name);
    return found != sysVarTable_.end() ? &found->second : nullptr;
}

const SystemVariables::Variable* SystemVariables::FindSysVar(std::string_view name) {
    if (const Variable* variable = definition(name)) return variable;
    if (!reportedMissing_.contains(name)) {
        reportedMissing_.emplace(name);
        log_.WriteLog(join("looking for sysvar, not found in sysvar.txt: ", name));
    }
    return nullptr;
}

void SystemVariables::define(std::string_view text) {
    sysVarTable_.clear();
    for (const std::string_view line : splitLines(text)) defineLine(line);
}

void SystemVariables::defineLine(std::string_view line) {
    // A comment is skipped because its first word is no number.
    const auto offset = wholeNumber(takeWord(line), 16);
    const auto size = fieldSize(takeWord(line));
    const std::string_view name = takeWord(line);
    if (!offset || !size || name.empty() || !isInterfaceField(*offset, *size)) return;

    // A remark may stand in the factor's place.
    const double factor = valueOf(takeWord(line));
    sysVarTable_.emplace(name, Variable{*offset, *size, factor != 0 ? factor : 1});
}

bool SystemVariables::load(FileSystem& files) {
    const auto info = files.info(kSysVarFile);
    const auto text = files.read(kSysVarFile);
    if (!info || !text || text->empty()) return false;

    define(*text);
    sysVarFileStamp_ = info->modified;
    return true;
}

}  // namespace zar
