#pragma once

#include <string>
#include <utility>
#include <vector>

#include "zar/platform/processes.h"

namespace zar {

class Win32Processes final : public Processes {
public:
    explicit Win32Processes(std::string folder) : folder_(std::move(folder)) {}

    bool start(const std::string& program, const std::vector<std::string>& arguments,
               StartStyle style) override;
    std::unique_ptr<HeldProgram> hold(const std::string& program) override;
    std::unique_ptr<HeldProgram> holdCopy(const std::string& program, std::string bytes) override;
    std::optional<std::string> ownProgram() override;
    bool startHeld(const HeldProgram& program, const std::vector<std::string>& arguments,
                   StartStyle style) override;
    void stop(const std::string& imageName, StopStyle style) override;

private:
    /// `path` is where `start` has resolved the program.
    bool create(const std::string& path, const std::vector<std::string>& arguments,
                StartStyle style);

    std::string folder_;
};

}  // namespace zar
