#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "zar/draw/lists.h"
#include "zar/draw/renderer.h"

namespace zar {

/// Keeps the display lists, and stands between painter and renderer: while a list is open, steps go
/// into it instead. The lists are the program's own rather than OpenGL's, so that what they draw
/// joins the renderer's batches, and one may be compiled while another is open.
class Recorder {
public:
    explicit Recorder(Renderer& renderer) : renderer_(renderer) {}

    /// Carries out a step of the renderer, or adds it to the open list.
    template <class... Parameters, class... Arguments>
    void issue(void (Renderer::*step)(Parameters...), const Arguments&... arguments) {
        if (open_.empty()) return (renderer_.*step)(arguments...);
        open_.back().emplace_back(
            [this, step, ... kept = keep<std::decay_t<Parameters>>(arguments)] {
                (renderer_.*step)(kept...);
            });
    }

    void begin() { open_.emplace_back(); }
    void end(List list, Lifetime lifetime);
    void call(List list);

    bool has(List list) const { return lists_.contains(list); }
    void erase(List list) { lists_.erase(list); }
    void eraseAll(Lifetime lifetime);

private:
    using Steps = std::vector<std::function<void()>>;

    struct Recording {
        Steps steps;
        Lifetime lifetime;
    };

    /// A copy of an argument that owns what the argument only refers to.
    template <class Parameter>
    static auto keep(const Parameter& value) {
        if constexpr (std::is_same_v<Parameter, std::string_view>) {
            return std::string(value);
        } else if constexpr (requires { typename Parameter::element_type; }) {
            return std::vector(value.begin(), value.end());
        } else {
            return value;
        }
    }

    void play(List list);

    Renderer& renderer_;
    std::unordered_map<List, Recording> lists_;
    std::vector<Steps> open_;
    int nesting_ = 0;
};

}  // namespace zar
