#include "zar/platform/headless/headless_platform.h"

#include <utility>

namespace zar {
namespace {

class HeadlessSplash final : public Splash {
public:
    explicit HeadlessSplash(SplashRecord& record) : record_(record) { record_ = {.open = true}; }
    ~HeadlessSplash() override { record_.open = false; }

    void setLines(const std::vector<std::string>& lines) override { record_.lines = lines; }

private:
    SplashRecord& record_;
};

}  // namespace

HeadlessPlatform::HeadlessPlatform(Invocation invocation) : invocation_(std::move(invocation)) {}

std::unique_ptr<Window> HeadlessPlatform::createWindow(WindowRole role) {
    WindowRecord& window = role == WindowRole::Main ? record.mainWindow : record.holderWindow;
    return makeHeadlessWindow(role, desktop, window, events_);
}

std::unique_ptr<Splash> HeadlessPlatform::createSplash() {
    return std::make_unique<HeadlessSplash>(record.splash);
}

void HeadlessPlatform::waitForEvent(int milliseconds) {
    if (events_.empty() && onWait) onWait(milliseconds);
}

void HeadlessPlatform::showError(const std::string& caption, const std::string& text) {
    record.errors.push_back({caption, text});
}

std::unique_ptr<Library> HeadlessPlatform::loadLibrary(const std::string& fileName) {
    if (libraryLoader) return libraryLoader(fileName);
    return loadSharedLibrary(invocation_.folder + '/' + fileName);
}

bool HeadlessPlatform::start(const std::string& program, const std::vector<std::string>& arguments,
                             StartStyle style) {
    record.started.push_back({program, arguments, style});
    return programsStart;
}

void HeadlessPlatform::stop(const std::string& imageName, StopStyle style) {
    record.stopped.push_back({imageName, style});
}

}  // namespace zar
