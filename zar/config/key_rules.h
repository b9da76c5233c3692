#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/config/config_context.h"
#include "zar/config/key_value.h"
#include "zar/state/cockpit.h"

// What the tables of settings keys and type file keys are made of.

namespace zar::key_rules {

using Value = std::string_view;

/// A key, in lower case, and the rule that stores its value.
struct KeyRule {
    std::string_view key;
    void (*apply)(const ConfigContext&, Value);
};

/// Does nothing for a key that `table` lacks.
inline void applyRule(std::span<const KeyRule> table, const ConfigContext& context,
                      std::string_view key, Value value) {
    const auto rule = std::ranges::find(table, key, &KeyRule::key);
    if (rule != table.end()) rule->apply(context, value);
}

template <typename T>
T& fieldOf(const ConfigContext& context, T Settings::*field) {
    return context.cockpit.settings.*field;
}

template <typename T>
T& fieldOf(const ConfigContext& context, T AircraftType::*field) {
    return context.cockpit.aircraft.*field;
}

/// A value as the keys read a number: blanks inside it are skipped, but a tab ends it, as any
/// other character that cannot continue it does. Nothing for a number that no field can hold.
inline std::optional<double> numberOf(Value value) {
    return numberIn(value.substr(0, value.find('\t')));
}

/// Rounds the number into `field`, unless it lies outside the range of `Range`.
template <typename Range>
bool storeWhole(int& field, std::optional<double> number) {
    const auto whole = number ? nearestAs<Range>(*number) : std::nullopt;
    if (whole) field = *whole;
    return whole.has_value();
}

// Each rule below stores into `Field`, a member of Settings or of AircraftType.

template <auto Field>
void yesNo(const ConfigContext& context, Value value) {
    fieldOf(context, Field) = isYesOn(value);
}

template <auto Field>
void onYes(const ConfigContext& context, Value value) {
    fieldOf(context, Field) = isOnYes(value);
}

/// For a key that names the "on" sense of an "off" flag.
template <auto Field>
void inverted(const ConfigContext& context, Value value) {
    fieldOf(context, Field) = !isYesOn(value);
}

template <auto Field>
void number(const ConfigContext& context, Value value) {
    if (const auto number = numberOf(value)) fieldOf(context, Field) = *number;
}

/// A number, which `Adjust` puts right before it is stored.
template <auto Field, double (*Adjust)(double)>
void adjusted(const ConfigContext& context, Value value) {
    if (const auto number = numberOf(value)) fieldOf(context, Field) = Adjust(*number);
}

template <auto Field>
void whole16(const ConfigContext& context, Value value) {
    storeWhole<std::int16_t>(fieldOf(context, Field), numberOf(value));
}

template <auto Field>
void whole32(const ConfigContext& context, Value value) {
    storeWhole<std::int32_t>(fieldOf(context, Field), numberOf(value));
}

/// The text as given: the files' lines arrive in lower case, the operator's prompt as typed.
template <auto Field>
void text(const ConfigContext& context, Value value) {
    fieldOf(context, Field) = value;
}

/// For a word that the readers compare in lower case: taken so, however it was typed.
template <auto Field>
void lowerText(const ConfigContext& context, Value value) {
    fieldOf(context, Field) = lowerCase(value);
}

template <auto Field>
void upperText(const ConfigContext& context, Value value) {
    fieldOf(context, Field) = upperCase(value);
}

}  // namespace zar::key_rules
