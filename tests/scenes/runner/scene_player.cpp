#include "tests/scenes/runner/scene_player.h"

#include <cstdint>

#include "tests/scenes/runner/key_names.h"
#include "zar/base/number_text.h"
#include "zar/base/text.h"

namespace zar {
namespace {

void require(bool holds, const std::string& otherwise) {
    if (!holds) throw SceneFailure(otherwise);
}

/// Calls `action` with a zero of the type that `name` stands for.
template <class Action>
void withType(const std::string& name, Action action) {
    if (name == "u8") return action(std::uint8_t{});
    if (name == "s8") return action(std::int8_t{});
    if (name == "u16") return action(std::uint16_t{});
    if (name == "s16") return action(std::int16_t{});
    if (name == "u32") return action(std::uint32_t{});
    if (name == "s32") return action(std::int32_t{});
    if (name == "f32") return action(float{});
    if (name == "f64") return action(double{});
    throw SceneFailure("unknown type: " + name);
}

template <class T>
T valueAs(double value) {
    using Limits = std::numeric_limits<T>;
    require(!Limits::is_integer || (value >= Limits::min() && value <= Limits::max()),
            "the value does not fit its type");
    return static_cast<T>(value);
}

Hue hue(SceneLine& line) {
    const std::string name = line.word();
    require(hueNamed(name).has_value(), "unknown colour: " + name);
    return *hueNamed(name);
}

MouseButton buttonNamed(std::string_view name) {
    if (name == "left") return MouseButton::Left;
    if (name == "right") return MouseButton::Right;
    if (name == "middle") return MouseButton::Middle;
    throw SceneFailure(join("unknown button: ", name));
}

}  // namespace

void ScenePlayer::play(SceneLine line) {
    if (line.atEnd()) return;
    dispatch(line);
    if (!line.atEnd()) throw SceneFailure("too many words, from: " + line.word());
    require(!contains(cockpit_.logText(), " gle "), "an OpenGL error:\n" + cockpit_.logText());
}

void ScenePlayer::dispatch(SceneLine& line) {
    using P = ScenePlayer;
    constexpr std::pair<std::string_view, void (P::*)(SceneLine&)> kCommands[] = {
        {"size", &P::size},
        {"ini", &P::ini},
        {"file", &P::file},
        {"sim", &P::sim},
        {"preset", &P::preset},
        {"fly", &P::fly},
        {"set", &P::set},
        {"key", &P::key},
        {"mouse", &P::mouse},
        {"layout", &P::layout},
        {"run", &P::run},
        {"skip", &P::skip},
        {"restart", &P::restart},
        {"expect text", &P::expectText},
        {"expect no text", &P::expectNoText},
        {"expect pixel", &P::expectPixel},
        {"expect sim", &P::expectSim},
        {"expect file", &P::expectFile},
        {"expect box", &P::expectBox},
        {"expect running", &P::expectRunning},
        {"expect ended", &P::expectEnded},
        {"picture", &P::picture},
    };
    for (const auto& [phrase, command] : kCommands) {
        if (line.accept(phrase)) return (this->*command)(line);
    }
    throw SceneFailure("unknown command");
}

void ScenePlayer::size(SceneLine& line) {
    require(!cockpit_.running(), "the size must be given before the program starts");
    cockpit_.platform.desktop.screen = {line.integer(), line.integer()};
}

void ScenePlayer::ini(SceneLine& line) { cockpit_.ini(line.word()); }

void ScenePlayer::file(SceneLine& line) {
    const std::string name = line.word();
    cockpit_.files.append(name, join(line.word(), kLineEnd));
}

void ScenePlayer::sim(SceneLine& line) {
    const bool on = line.accept("on");
    require(on || line.accept("off"), "on or off?");
    cockpit_.sim.behaviour = on ? standin::Behaviour::Normal : standin::Behaviour::Gone;
}

void ScenePlayer::preset(SceneLine& line) {
    const auto state = standin::preset(line.word());
    require(state.has_value(), "unknown preset");
    const int engines = line.accept("engines") ? line.integer() : state->engineCount;
    require(engines >= 2 && engines <= 4, "two to four engines");
    cockpit_.hold(standin::withEngines(*state, engines));
}

void ScenePlayer::fly(SceneLine& line) { cockpit_.fly(line.number()); }

void ScenePlayer::set(SceneLine& line) {
    standin::InterfaceArea& area = cockpit_.sim.area;
    const int offset = line.integer();
    if (line.accept("text")) return area.setText(offset, line.word());
    withType(line.word(), [&]<class T>(T) { area.set(offset, valueAs<T>(line.number())); });
}

void ScenePlayer::key(SceneLine& line) {
    do {
        const KeyEvent event = keyNamed(line.word());
        cockpit_.press(event.key, event.modifiers);
    } while (!line.atEnd());
}

void ScenePlayer::mouse(SceneLine& line) {
    cockpit_.start();
    if (line.accept("move")) {
        pointer_ = {line.integer(), line.integer()};
        return cockpit_.platform.post(MouseEvent{MouseAction::Move, pointer_, buttonHeld_});
    }

    const bool down = line.accept("down");
    require(down || line.accept("up"), "move, down or up?");
    const std::string word = line.word();
    std::string_view name = word;
    const Modifiers modifiers = takeModifiers(name);
    const MouseButton button = buttonNamed(name);
    buttonHeld_ = down ? button : MouseButton::None;
    cockpit_.platform.post(
        MouseEvent{down ? MouseAction::Press : MouseAction::Release, pointer_, button, modifiers});
}

void ScenePlayer::layout(SceneLine& line) {
    cockpit_.start();
    cockpit_.cockpit().display.displayMode = line.integer();
}

void ScenePlayer::run(SceneLine& line) { cockpit_.run(line.number(), Look::Pixels); }

void ScenePlayer::skip(SceneLine& line) { cockpit_.skip(line.number(), Look::Pixels); }

void ScenePlayer::restart(SceneLine&) { cockpit_.close(); }

Marks ScenePlayer::texts(SceneLine& line) const {
    const Frame& frame = cockpit_.frame();
    const Marks found =
        line.accept("containing") ? frame.textContaining(line.word()) : frame.text(line.word());
    return line.atEnd() ? found : found.in(hue(line));
}

void ScenePlayer::expectText(SceneLine& line) {
    const Marks found = texts(line);
    if (found.count() == 0) throw SceneFailure(found.report());
}

void ScenePlayer::expectNoText(SceneLine& line) {
    const Marks found = texts(line);
    if (found.count() != 0) throw SceneFailure(found.report());
}

void ScenePlayer::expectPixel(SceneLine& line) {
    const int height = cockpit_.platform.desktop.screen.height;
    const Hue found = cockpit_.frame().hueAt({line.integer(), height - 1 - line.integer()});
    require(found == hue(line), join("the pixel is ", hueName(found)));
}

void ScenePlayer::expectSim(SceneLine& line) {
    const standin::InterfaceArea& area = cockpit_.sim.area;
    const int offset = line.integer();
    if (line.accept("text")) {
        const std::string wanted = line.word();
        std::string found(wanted.size(), '\0');
        area.read(offset, std::as_writable_bytes(std::span(found)));
        return require(found == wanted, "the simulator holds: " + found);
    }
    withType(line.word(), [&]<class T>(T) {
        const T found = area.get<T>(offset);
        require(found == valueAs<T>(line.number()), "the simulator holds " + plainText(found));
    });
}

void ScenePlayer::expectFile(SceneLine& line) {
    const std::string contents = cockpit_.files.contents(line.word());
    require(contains(contents, line.word()), "the file holds:\n" + contents);
}

void ScenePlayer::expectBox(SceneLine& line) {
    const std::vector<std::string>& boxes = cockpit_.platform.record.notices;
    require(!boxes.empty(), "there was no message box");
    require(contains(boxes.back(), line.word()), "the box reads: " + boxes.back());
}

void ScenePlayer::expectRunning(SceneLine&) { require(cockpit_.running(), "it does not run"); }

void ScenePlayer::expectEnded(SceneLine&) { require(!cockpit_.running(), "it still runs"); }

void ScenePlayer::picture(SceneLine& line) {
    require(cockpit_.frame().savePng(line.word()), "the picture could not be saved");
}

}  // namespace zar
