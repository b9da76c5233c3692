#include "zar/draw/painter.h"

#include <algorithm>
#include <string>

#include "zar/base/log.h"
#include "zar/base/rounding.h"
#include "zar/draw/palette.h"
#include "zar/draw/recorder.h"
#include "zar/state/cockpit.h"

namespace zar {

double viewDepth(const Cockpit& cockpit) {
    constexpr double kDefaultDepth = -500;
    const LayoutView& view = cockpit.layout.view(cockpit.display.displayMode);
    double depth = cockpit.program.windowMaximised ? view.modeTransZ : view.modeZoom2;
    if (cockpit.display.display787) depth = cockpit.display.viewDistance;
    return depth != 0 ? depth : kDefaultDepth;
}

namespace {

double pixelsPerWidthUnit(const Cockpit& cockpit) {
    constexpr double kNominalDepth = -350;
    const double setting = cockpit.settings.drawLineWidth;
    return kNominalDepth / viewDepth(cockpit) * (setting < 0.1 ? 0.5 : setting);
}

}  // namespace

Painter::Painter(Cockpit& cockpit, Log& log)
    : cockpit_(cockpit),
      log_(log),
      renderer_(std::make_unique<Renderer>(Font::builtIn(cockpit.settings.fontQuality))),
      recorder_(std::make_unique<Recorder>(*renderer_)) {}

Painter::~Painter() = default;

// Frames

void Painter::resize(int width, int height) {
    double& stretch = cockpit_.settings.stretchYAxis;
    if (!(stretch > 0)) stretch = 1;
    const Rect client{0, 0, std::max(width, 0), std::max(height, 0)};
    const double side = std::max(client.width, client.height);
    renderer_->resize(client, {0, 0, side, nearest(side * stretch)});
}

void Painter::beginFrame() {
    const Settings& settings = cockpit_.settings;
    renderer_->beginFrame({.background = clearColour(cockpit_),
                           .smoothLines = cockpit_.program.lineSmoothing,
                           .blending = cockpit_.program.blending,
                           .textBlending = cockpit_.program.textBlending,
                           .smoothPolygons = cockpit_.program.polygonSmoothing,
                           .smoothPictures = settings.bitmapSmooth});
}

void Painter::endFrame() { GetError(renderer_->endFrame()); }

void Painter::GetError(unsigned code) {
    if (code == 0 || code == lastError_) return;
    lastError_ = code;
    log_.WriteLog("gle " + std::to_string(code));
}

DriverInfo Painter::driverInfo() const { return GlDevice::driverInfo(); }
Rect Painter::window() const { return renderer_->window(); }
void Painter::setObserver(FrameObserver* observer) { renderer_->setObserver(observer); }
void Painter::setRasterising(bool on) { renderer_->setRasterising(on); }

// Transforms

void Painter::glPush() { recorder_->issue(&Renderer::push); }
void Painter::glPop() { recorder_->issue(&Renderer::pop); }
void Painter::loadIdentity() { recorder_->issue(&Renderer::loadIdentity); }

Placement Painter::saved() { return Placement(*this); }
Placement Painter::translated(Point by, double depth) { return saved().translated(by, depth); }
Placement Painter::rotated(double degrees) { return saved().rotated(degrees); }
Placement Painter::scaled(double factor) { return saved().scaled(factor); }
Placement Painter::scaled(double x, double y) { return saved().scaled(x, y); }

void Painter::translate(Point by, double depth) {
    recorder_->issue(&Renderer::transform, Matrix::translation(by, depth));
}

void Painter::rotate(double degrees, Axis axis) {
    recorder_->issue(&Renderer::transform, Matrix::rotation(degrees, axis));
}

void Painter::scale(double x, double y, double z) {
    recorder_->issue(&Renderer::transform, Matrix::scaling(x, y, z));
}

// Clipping

Scope Painter::clipFrame() {
    recorder_->issue(&Renderer::openClipFrame);
    return {*this, [](Painter& paint) { paint.recorder_->issue(&Renderer::closeClipFrame); }};
}

void Painter::ScissorSet(const Rect& area) { recorder_->issue(&Renderer::clip, area); }
void Painter::scissorreset() { recorder_->issue(&Renderer::resetClip); }

// Line styles and blending

void Painter::Mygllinewidth(double width) { rawLineWidth(width * pixelsPerWidthUnit(cockpit_)); }
void Painter::rawLineWidth(double pixels) { recorder_->issue(&Renderer::setLineWidth, pixels); }

Scope Painter::dashed() {
    recorder_->issue(&Renderer::setDashed, true);
    return {*this, [](Painter& paint) { paint.recorder_->issue(&Renderer::setDashed, false); }};
}

bool Painter::inView(const Rect& area, double height) const {
    return renderer_->inView(area, height);
}

Scope Painter::unsmoothed() {
    recorder_->issue(&Renderer::barSmoothing, true);
    return {*this, [](Painter& paint) { paint.recorder_->issue(&Renderer::barSmoothing, false); }};
}

Scope Painter::blended() {
    recorder_->issue(&Renderer::forceBlending, true);
    return {*this, [](Painter& paint) { paint.recorder_->issue(&Renderer::forceBlending, false); }};
}

// Display lists

void Painter::beginList() { recorder_->begin(); }
void Painter::endList(List list, Lifetime lifetime) { recorder_->end(list, lifetime); }
void Painter::call(List list) { recorder_->call(list); }
bool Painter::hasList(List list) const { return recorder_->has(list); }
void Painter::deleteList(List list) { recorder_->erase(list); }
void Painter::dropCachedLists() { recorder_->eraseAll(Lifetime::UntilRelist); }

}  // namespace zar
