#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "zar/input/keys/key_press.h"

namespace zar {

/// Some of the `Count` values of an enumeration.
template <class Enum, std::size_t Count>
class EnumSet {
public:
    constexpr EnumSet(Enum value) { members_[index(value)] = true; }
    constexpr EnumSet(std::initializer_list<EnumSet> parts) {
        for (const EnumSet& part : parts) {
            for (std::size_t i = 0; i < Count; ++i) members_[i] = members_[i] || part.members_[i];
        }
    }

    static constexpr EnumSet range(Enum first, Enum last) {
        EnumSet set = first;
        for (std::size_t i = index(first); i <= index(last); ++i) set.members_[i] = true;
        return set;
    }

    constexpr bool has(Enum value) const { return members_[index(value)]; }

private:
    static constexpr std::size_t index(Enum value) {
        return static_cast<std::size_t>(value) % Count;
    }

    std::array<bool, Count> members_{};
};

using KeySet = EnumSet<Key, 256>;
using ModifierSet = EnumSet<Modifiers, 8>;

/// Whether a key goes on after a row has run.
enum class Then { GoOn, End };

struct KeyRow {
    KeySet keys;
    ModifierSet modifiers;
    bool (*guard)(const KeyPress&);
    void (*action)(const KeyPress&);
    Then then = Then::GoOn;

    bool matches(Key key, const KeyPress& press) const {
        return keys.has(key) && modifiers.has(press.modifiers) && guard(press);
    }
};

/// Tried first, from top to bottom. Every matching row runs, until one ends the key.
std::span<const KeyRow> directKeys();

/// Tried next, with the keypad acting as letters. Only the first matching row runs; unless it ends
/// the key, the EFIS state is then saved.
std::span<const KeyRow> commandKeys();

}  // namespace zar
