#pragma once

#include <string>
#include <vector>

namespace standin {

struct WorldFile {
    std::string name;  ///< In the run folder.
    std::string bytes;
};

/// The navigation files that describe the stand-in's world.
std::vector<WorldFile> worldFiles();

}  // namespace standin
