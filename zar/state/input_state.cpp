#include "zar/state/input_state.h"

namespace zar {

McpButton* InputState::clickItem(int index) {
    const auto position = static_cast<std::size_t>(index);
    return position < clickItems.size() ? &clickItems[position] : nullptr;
}

McpButton* InputState::findClickItem(std::string_view name, ControlKind kind) {
    for (McpButton& item : clickItems) {
        if (item.kind == kind && item.name == name) return &item;
    }
    return nullptr;
}

}  // namespace zar
