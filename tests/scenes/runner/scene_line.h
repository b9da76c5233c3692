#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zar {

/// A line that cannot be understood, or an expectation that does not hold.
struct SceneFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of one line of a scene, taken from left to right.
class SceneLine {
public:
    explicit SceneLine(std::string_view line);

    bool atEnd() const { return next_ == words_.size(); }

    /// Takes the next words if they are those of `phrase`.
    bool accept(std::string_view phrase);

    /// A bare word or a text in double quotes.
    std::string word();
    /// Decimal, or hexadecimal after "0x".
    double number();
    int integer();

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

}  // namespace zar
