#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

#include "zar/platform/processes.h"

namespace zar {

/// Starts programs and remembers them, so that `stop` can reach no others. They outlive it.
class ChildProcesses final : public Processes {
public:
    explicit ChildProcesses(std::string folder) : folder_(std::move(folder)) {}

    /// A window's first state is not the starter's to choose here.
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               StartStyle) override;
    std::unique_ptr<HeldProgram> hold(const std::string& program) override;
    std::unique_ptr<HeldProgram> holdCopy(const std::string& program, std::string bytes) override;
    std::optional<std::string> ownProgram() override;
    bool startHeld(const HeldProgram& program, const std::vector<std::string>& arguments,
                   StartStyle) override;
    void stop(const std::string& imageName, StopStyle style) override;

private:
    struct Child {
        pid_t id;
        std::string imageName;
    };

    void forgetEnded();

    std::string folder_;
    std::vector<Child> children_;
};

}  // namespace zar
