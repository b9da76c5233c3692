#include <fstream>
#include <iostream>

#include "tests/scenes/runner/scene_player.h"

namespace {

bool playScene(const char* path) {
    std::ifstream scene(path);
    if (!scene) {
        std::cerr << path << ": cannot be read\n";
        return false;
    }

    const auto player = std::make_unique<zar::ScenePlayer>();
    std::string line;
    for (int number = 1; std::getline(scene, line); ++number) {
        try {
            player->play(zar::SceneLine(line));
        } catch (const std::exception& failure) {
            std::cerr << path << ':' << number << ": " << line << '\n' << failure.what() << '\n';
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int count, char** arguments) {
    if (count < 2) {
        std::cerr << "usage: zar-scene FILE...\n";
        return 2;
    }
    bool allHold = true;
    for (const char* path : std::span(arguments + 1, arguments + count)) {
        if (!playScene(path)) allHold = false;
    }
    return allHold ? 0 : 1;
}
