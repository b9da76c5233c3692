#include "tests/scenes/runner/scene_line.h"

#include <cstdlib>

#include "zar/base/rounding.h"
#include "zar/base/text.h"

namespace zar {
namespace {

/// Scenes are UTF-8, and the displays' texts one byte a character.
std::string withSingleByteDegrees(std::string_view text) {
    constexpr std::string_view kUtf8Degree = "\xC2\xB0";
    std::string result(text);
    for (std::size_t at = 0; (at = result.find(kUtf8Degree)) != std::string::npos;) {
        result.erase(at, 1);
    }
    return result;
}

}  // namespace

SceneLine::SceneLine(std::string_view line) {
    while (!(line = trimmedLeft(line)).empty() && line.front() != '#') {
        const bool quoted = line.front() == '"';
        if (quoted) line.remove_prefix(1);
        const auto end = line.find(quoted ? '"' : ' ');
        if (quoted && end == std::string_view::npos) throw SceneFailure("a quote is not closed");

        words_.push_back(withSingleByteDegrees(line.substr(0, end)));
        line = end == std::string_view::npos ? "" : line.substr(end + 1);
    }
}

bool SceneLine::accept(std::string_view phrase) {
    std::size_t at = next_;
    for (const std::string& wanted : SceneLine(phrase).words_) {
        if (at == words_.size() || words_[at++] != wanted) return false;
    }
    next_ = at;
    return true;
}

std::string SceneLine::word() {
    if (atEnd()) throw SceneFailure("the line ends too early");
    return words_[next_++];
}

double SceneLine::number() {
    const std::string text = word();
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0') throw SceneFailure("not a number: " + text);
    return value;
}

int SceneLine::integer() { return nearest(number()); }

}  // namespace zar
