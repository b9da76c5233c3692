#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zar {

/// How a started program's window first appears.
enum class StartStyle { Normal, Hidden, MinimisedWithFocus, MinimisedWithoutFocus };

enum class StopStyle {
    /// As if its window were closed.
    Ask,
    Force,
};

/// A program file read once and held, so that the bytes read are the bytes that start.
class HeldProgram {
public:
    virtual ~HeldProgram() = default;

    /// The whole file as it was read.
    virtual std::string_view bytes() const = 0;
};

/// Other programs on this computer. A relative path is taken in the run folder, never searched for.
class Processes {
public:
    virtual ~Processes() = default;

    /// Starts `program` in the run folder without waiting for it; false when it did not start.
    /// No shell reads the arguments.
    virtual bool start(const std::string& program, const std::vector<std::string>& arguments,
                       StartStyle style) = 0;

    /// Reads `program` whole and holds it until the result goes. Whatever then happens to the
    /// file, `startHeld` starts the bytes read: Windows lets no one write, rename or delete it
    /// meanwhile, and Linux starts a sealed copy in memory. Null when it cannot be read, and on
    /// Windows for a link.
    virtual std::unique_ptr<HeldProgram> hold(const std::string& program) = 0;

    /// Holds `bytes` as though they had been read from `program`, which need not exist. Null
    /// where the system starts programs from files only (Windows) or from no file in memory.
    virtual std::unique_ptr<HeldProgram> holdCopy(const std::string& program,
                                                  std::string bytes) = 0;

    /// The bytes that this process was started from, where the system keeps them apart from the
    /// file, which may have changed since (Linux). Nothing on Windows.
    virtual std::optional<std::string> ownProgram() = 0;

    /// As `start`, for a program that this object holds.
    virtual bool startHeld(const HeldProgram& program, const std::vector<std::string>& arguments,
                           StartStyle style) = 0;

    /// Ends the programs whose file is called `imageName`, without waiting for them. On Linux this
    /// reaches only programs that `start` started.
    virtual void stop(const std::string& imageName, StopStyle style) = 0;
};

}  // namespace zar
