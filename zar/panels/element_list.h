#pragma once

#include <span>
#include <string_view>

#include "zar/draw/scene.h"

namespace zar {

/// The list in the window's top left corner from which an element can be selected by name.
class ElementList {
public:
    /// Lists the elements of the layout being shown. One without any changes nothing.
    void open(const Cockpit& cockpit);

    /// Selects the element under the pointer and closes the list; false when there is none.
    bool SelectObject_Click(Scene& scene);

    void draw(Scene& scene) const;

private:
    /// Each begins with its element's number. Empty while the list is closed.
    std::span<const std::string_view> entries_;
};

}  // namespace zar
