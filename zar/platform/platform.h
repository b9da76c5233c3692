#pragma once

#include <memory>
#include <optional>
#include <string>

#include "zar/platform/events.h"
#include "zar/platform/invocation.h"
#include "zar/platform/library.h"
#include "zar/platform/processes.h"
#include "zar/platform/window.h"

namespace zar {

enum class Shutdown { PowerOff, Restart };

/// The desktop and the computer that the program runs on. It outlives the windows it creates.
class Platform {
public:
    virtual ~Platform() = default;

    virtual const Invocation& invocation() const = 0;

    /// One window for each role at a time; null when the window system refuses.
    virtual std::unique_ptr<Window> createWindow(WindowRole role) = 0;
    virtual std::unique_ptr<Splash> createSplash() = 0;

    /// The next waiting event. Events reach the program in no other way.
    virtual std::optional<Event> pollEvent() = 0;

    /// Idles until an event waits or the time has passed.
    virtual void waitForEvent(int milliseconds) = 0;

    /// A message box with the critical icon; returns when the operator has dismissed it.
    virtual void showError(const std::string& caption, const std::string& text) = 0;
    /// The same without the icon.
    virtual void showNotice(const std::string& caption, const std::string& text) = 0;

    virtual void setClipboardText(const std::string& text) = 0;
    /// The decimal separator that the operator's regional settings ask for.
    virtual std::string decimalSeparator() const = 0;
    virtual void setLight(LockLight light, bool on) = 0;

    /// Loads a library file of the run folder; null when that fails.
    virtual std::unique_ptr<Library> loadLibrary(const std::string& fileName) = 0;

    virtual Processes& processes() = 0;

    /// Obtains the privilege for it, asks the system without force, and returns at once.
    virtual void shutDownComputer(Shutdown kind) = 0;
};

}  // namespace zar
