#pragma once

#include "tests/scenes/runner/scene_line.h"
#include "tests/support/test_cockpit.h"

namespace zar {

/// Carries out the commands of one scene; docs/scenes.md lists them.
class ScenePlayer {
public:
    /// Throws `SceneFailure`.
    void play(SceneLine line);

private:
    void dispatch(SceneLine& line);

    // Setting the scene
    void size(SceneLine& line);
    void ini(SceneLine& line);
    void file(SceneLine& line);
    void sim(SceneLine& line);
    void preset(SceneLine& line);
    void fly(SceneLine& line);
    void set(SceneLine& line);

    // Acting
    void key(SceneLine& line);
    void mouse(SceneLine& line);
    void layout(SceneLine& line);
    void run(SceneLine& line);
    void skip(SceneLine& line);
    void restart(SceneLine& line);

    // Looking
    void expectText(SceneLine& line);
    void expectNoText(SceneLine& line);
    void expectPixel(SceneLine& line);
    void expectSim(SceneLine& line);
    void expectFile(SceneLine& line);
    void expectBox(SceneLine& line);
    void expectRunning(SceneLine& line);
    void expectEnded(SceneLine& line);
    void picture(SceneLine& line);

    Marks texts(SceneLine& line) const;

    TestCockpit cockpit_;
    PixelPoint pointer_;
    MouseButton buttonHeld_ = MouseButton::None;
};

}  // namespace zar
