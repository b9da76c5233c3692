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

/// Bytes read from the program files, and the name they were read by.
class HeldBytes final : public HeldProgram {
public:
    HeldBytes(std::string program, std::string bytes)
        : program_(std::move(program)), bytes_(std::move(bytes)) {}

    std::string_view bytes() const override { return bytes_; }
    const std::string& program() const { return program_; }

private:
    std::string program_;
    std::string bytes_;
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
    if (onStart) onStart();
    record.started.push_back({program, arguments, style});
    return programsStart;
}

std::unique_ptr<HeldProgram> HeadlessPlatform::hold(const std::string& program) {
    auto bytes = programFiles ? programFiles->read(program) : std::nullopt;
    if (!bytes || !programsHeld) return nullptr;
    return std::make_unique<HeldBytes>(program, std::move(*bytes));
}

std::unique_ptr<HeldProgram> HeadlessPlatform::holdCopy(const std::string& program,
                                                        std::string bytes) {
    if (!copiesHeld) return nullptr;
    return std::make_unique<HeldBytes>(program, std::move(bytes));
}

bool HeadlessPlatform::startHeld(const HeldProgram& program,
                                 const std::vector<std::string>& arguments, StartStyle style) {
    const auto* held = dynamic_cast<const HeldBytes*>(&program);
    if (!held) return false;
    if (onStart) onStart();
    record.started.push_back({held->program(), arguments, style, std::string(held->bytes())});
    return programsStart;
}

void HeadlessPlatform::stop(const std::string& imageName, StopStyle style) {
    record.stopped.push_back({imageName, style});
}

}  // namespace zar
