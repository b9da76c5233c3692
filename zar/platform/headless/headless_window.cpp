#include "zar/platform/headless/headless_window.h"

#include "zar/platform/headless/offscreen_context.h"

namespace zar {
namespace {

constexpr std::uint32_t kMainHandle = 1000;
constexpr std::uint32_t kHolderHandle = 1200;
constexpr std::uint32_t kHolderAreaHandle = 1234;

/// The program's view of a surface that the window owns and resizes.
class WindowContext final : public GlContext {
public:
    WindowContext(std::unique_ptr<OffscreenContext>& surface, const HeadlessDesktop& desktop,
                  WindowRecord& record)
        : surface_(surface), desktop_(desktop), record_(record) {}

    ~WindowContext() override { surface_.reset(); }

    void makeCurrent() override { surface_->makeCurrent(); }
    Acceleration acceleration() const override { return surface_->acceleration(); }

    void swapBuffers() override {
        surface_->swapBuffers();
        ++record_.framesShown;
        if (desktop_.onSwap) desktop_.onSwap();
    }

private:
    std::unique_ptr<OffscreenContext>& surface_;
    const HeadlessDesktop& desktop_;
    WindowRecord& record_;
};

class HeadlessWindow final : public Window {
public:
    HeadlessWindow(WindowRole role, const HeadlessDesktop& desktop, WindowRecord& record,
                   EventQueue& events)
        : role_(role), desktop_(desktop), record_(record), events_(events) {
        record_ = {.open = true};
        size_ = clientSize();
    }

    ~HeadlessWindow() override { record_.open = record_.visible = false; }

    void setVisible(bool visible) override { record_.visible = visible; }
    void setCaption(const std::string& caption) override { record_.caption = caption; }
    void bringToFront() override {}
    void setTitleBar(bool shown) override { record_.titleBar = shown; }
    void setSizingBorder(bool) override {}
    void setTopmost(bool topmost) override { record_.topmost = topmost; }
    void setPointerVisible(bool) override {}

    WindowState state() const override { return record_.state; }

    void setState(WindowState state) override {
        record_.state = state;
        followSize();
    }

    PixelSize clientSize() const override {
        const WindowPixels outer = outerPixels();
        return {outer.width, outer.height};
    }

    std::uint32_t nativeHandle() const override {
        return role_ == WindowRole::Main ? kMainHandle : kHolderHandle;
    }

    std::uint32_t holderAreaHandle() const override { return kHolderAreaHandle; }

    GlCreation createGlContext() override {
        if (desktop_.glFailure != GlFailure::None) return {.failure = desktop_.glFailure};
        surface_ = makeOffscreenContext(size_);
        if (!surface_) return {.failure = GlFailure::NoContext};
        return {.context = std::make_unique<WindowContext>(surface_, desktop_, record_)};
    }

private:
    WindowPixels outerPixels() const override {
        if (record_.state != WindowState::Maximised) return record_.normalBounds;
        return {0, 0, desktop_.screen.width, desktop_.screen.height};
    }

    void setOuterPixels(const WindowPixels& pixels) override {
        record_.normalBounds = pixels;
        followSize();
    }

    void followSize() {
        if (size_ == clientSize()) return;
        size_ = clientSize();
        if (surface_) surface_->resize(size_);
        events_.push(ResizeEvent{role_});
    }

    WindowRole role_;
    const HeadlessDesktop& desktop_;
    WindowRecord& record_;
    EventQueue& events_;
    PixelSize size_;
    std::unique_ptr<OffscreenContext> surface_;
};

}  // namespace

std::unique_ptr<Window> makeHeadlessWindow(WindowRole role, const HeadlessDesktop& desktop,
                                           WindowRecord& record, EventQueue& events) {
    return std::make_unique<HeadlessWindow>(role, desktop, record, events);
}

}  // namespace zar
