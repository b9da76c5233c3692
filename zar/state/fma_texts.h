#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zar {

/// The fields of the flight mode annunciator.
enum class FmaColumn { Speed, Roll, Pitch, Status, ArmedSpeed, ArmedRoll, ArmedPitch };

enum class FmaCode {
    Normal,
    Armed,  ///< Drawn in white, not in its column's colour.
    NoAutoland,
};

/// One annunciation. It is centred by `TestLen` of its text when drawn.
struct FmaTextEntry {
    std::string text;
    FmaCode code = FmaCode::Normal;
};

/// The annunciations, by column and mode code. A type file can replace any text.
class FmaTexts {
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 16;

    FmaTexts() { InitFMATexts(); }

    /// Puts the default texts back. Rows without a default keep what they hold.
    void InitFMATexts();

    /// The entry for mode code `row`; an empty one for a code outside 0 to 15.
    const FmaTextEntry& at(FmaColumn column, int row) const;

    /// Replaces a text; does nothing for a row outside 0 to 15.
    void setText(FmaColumn column, int row, std::string_view text);

private:
    std::array<std::array<FmaTextEntry, kRows>, kColumns> entries_;
    FmaTextEntry none_;
};

}  // namespace zar
