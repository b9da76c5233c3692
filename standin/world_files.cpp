#include "standin/world_files.h"

namespace standin {

std::vector<WorldFile> worldFiles() { return {{"zar.nav", std::string(32, '\0')}}; }

}  // namespace standin
