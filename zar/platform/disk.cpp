#include "zar/platform/disk.h"

#include <algorithm>

#include "zar/base/text.h"

namespace zar {

std::optional<std::vector<std::string>> Disk::list(std::string_view folder) {
    auto names = ordinaryFiles(resolved(folder));
    if (names) std::ranges::sort(*names, lessIgnoringCase);
    return names;
}

}  // namespace zar
