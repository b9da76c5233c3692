#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zar/base/file_system.h"
#include "zar/platform/event_queue.h"
#include "zar/platform/headless/headless_window.h"
#include "zar/platform/platform.h"

namespace zar {

struct StartedProgram {
    std::string program;
    std::vector<std::string> arguments{};
    StartStyle style = StartStyle::Normal;
    /// The bytes that a held program started with; nothing for a start by path.
    std::optional<std::string> image{};

    bool operator==(const StartedProgram&) const = default;
};

struct StoppedProgram {
    std::string imageName;
    StopStyle style = StopStyle::Ask;

    bool operator==(const StoppedProgram&) const = default;
};

struct ShownError {
    std::string caption;
    std::string text;

    bool operator==(const ShownError&) const = default;
};

struct SplashRecord {
    bool open = false;
    /// The last lines shown; they stay here when the splash has closed.
    std::vector<std::string> lines{};
};

/// Everything that the program asked of a headless platform, in order.
struct PlatformRecord {
    WindowRecord mainWindow;
    WindowRecord holderWindow;
    SplashRecord splash;
    std::vector<ShownError> errors;
    std::vector<std::string> notices;
    std::vector<StartedProgram> started;
    std::vector<StoppedProgram> stopped;
    std::vector<Shutdown> shutdowns;
    bool capsLockLight = false;
    bool scrollLockLight = false;
    std::string clipboard;
};

/// A platform without a desktop, for tests and scenes. It draws off-screen, takes its events from
/// `post`, and only notes what would reach beyond the process.
class HeadlessPlatform final : public Platform, private Processes {
public:
    explicit HeadlessPlatform(Invocation invocation = {});

    /// Queues an event as if the operator had caused it.
    void post(const Event& event) { events_.push(event); }

    HeadlessDesktop desktop;
    PlatformRecord record;

    /// What `Processes::start` answers; the attempt is recorded either way.
    bool programsStart = true;
    /// Where `Processes::hold` reads programs; without it nothing can be held.
    FileSystem* programFiles = nullptr;
    /// Whether `Processes::hold` holds what it reads, as a system does that lets a program start
    /// from a copy in memory or from a file that it keeps from changing.
    bool programsHeld = true;
    /// Whether `Processes::holdCopy` holds bytes, as Linux does and Windows does not.
    bool copiesHeld = true;
    /// What `Processes::ownProgram` answers.
    std::optional<std::string> ownBytes;
    /// Called as a program starts, before it is recorded, so that a test can change the disk at
    /// that moment.
    std::function<void()> onStart;
    /// Called in place of idling, so that a test can move its clock on.
    std::function<void(int milliseconds)> onWait;
    /// What `decimalSeparator` answers.
    std::string regionalDecimalSeparator = ".";
    /// When set, supplies libraries in place of the system's loader.
    std::function<std::unique_ptr<Library>(const std::string& fileName)> libraryLoader;

    const Invocation& invocation() const override { return invocation_; }
    std::unique_ptr<Window> createWindow(WindowRole role) override;
    std::unique_ptr<Splash> createSplash() override;
    std::optional<Event> pollEvent() override { return events_.pop(); }
    void waitForEvent(int milliseconds) override;
    void showError(const std::string& caption, const std::string& text) override;
    void showNotice(const std::string&, const std::string& text) override {
        record.notices.push_back(text);
    }
    void setClipboardText(const std::string& text) override { record.clipboard = text; }
    std::string decimalSeparator() const override { return regionalDecimalSeparator; }
    void setLight(LockLight light, bool on) override {
        (light == LockLight::CapsLock ? record.capsLockLight : record.scrollLockLight) = on;
    }
    std::unique_ptr<Library> loadLibrary(const std::string& fileName) override;
    Processes& processes() override { return *this; }
    void shutDownComputer(Shutdown kind) override { record.shutdowns.push_back(kind); }

private:
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               StartStyle style) override;
    std::unique_ptr<HeldProgram> hold(const std::string& program) override;
    std::unique_ptr<HeldProgram> holdCopy(const std::string& program, std::string bytes) override;
    std::optional<std::string> ownProgram() override { return ownBytes; }
    bool startHeld(const HeldProgram& program, const std::vector<std::string>& arguments,
                   StartStyle style) override;
    void stop(const std::string& imageName, StopStyle style) override;

    Invocation invocation_;
    EventQueue events_;
};

}  // namespace zar
