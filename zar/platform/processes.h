#pragma once

#include <string>
#include <vector>

namespace zar {

/// How a started program's window first appears.
enum class StartStyle { Normal, Hidden, MinimisedWithFocus, MinimisedWithoutFocus };

enum class StopStyle {
    /// As if its window were closed.
    Ask,
    Force,
};

/// Other programs on this computer. A relative path is taken in the run folder, never searched for.
class Processes {
public:
    virtual ~Processes() = default;

    /// Starts `program` in the run folder without waiting for it; false when it did not start.
    /// No shell reads the arguments.
    virtual bool start(const std::string& program, const std::vector<std::string>& arguments,
                       StartStyle style) = 0;

    /// Ends the programs whose file is called `imageName`, without waiting for them. On Linux this
    /// reaches only programs that `start` started.
    virtual void stop(const std::string& imageName, StopStyle style) = 0;
};

}  // namespace zar
