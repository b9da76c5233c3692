#include "tests/support/easel.h"

#include <stdexcept>

#include "zar/platform/headless/offscreen_context.h"

namespace zar {
namespace {

constexpr int kSide = 1000;
constexpr double kHalfSide = kSide / 2.0;

}  // namespace

Easel::Easel() : probe_(paint, {kHalfSide, kHalfSide}) {
    cockpit.display.displayMode = 1;
    cockpit.display.brightness = 1;
    cockpit.settings.benchmarkOff = true;
    cockpit.program.openglReady = true;
    paint.resize(kSide, kSide);
}

Easel::~Easel() = default;

Frame Easel::draw(const std::function<void()>& drawing) { return run(Look::Marks, drawing, 1); }

double Easel::pixelsOfWidth(double units) {
    return draw([&] {
               paint.Mygllinewidth(units);
               paint.glLine({0, 0}, {1, 0});
           })
        .lines()
        .first()
        .ink.lineWidth;
}

Frame Easel::render(const std::function<void()>& drawing, double zoom) {
    if (!context_) context_ = makeOffscreenContext({kSide, kSide});
    if (!context_) throw std::runtime_error("there is no off-screen OpenGL");
    context_->makeCurrent();
    return run(Look::Pixels, drawing, zoom);
}

Frame Easel::run(Look look, const std::function<void()>& drawing, double zoom) {
    probe_.look(look);
    paint.beginFrame();
    paint.translate({}, -kHalfSide / zoom);
    {
        const Scope view = paint.clipFrame();
        drawing();
    }
    paint.endFrame();
    return probe_.frame();
}

}  // namespace zar
