#include "zar/shell/companions.h"

#include "zar/platform/file_names.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr std::string_view kFlightModel = "zarfm";
constexpr std::string_view kInterfaceServer = "zarsrv";

constexpr double kSecondsBeforeLook = 5;
constexpr double kSecondsBetweenSteps = 0.5;

}  // namespace

void Companions::poll(const ConfigContext& context, Processes& processes, double now) {
    if (next_ == Step::Done) return;
    if (!lastStep_.isSet()) lastStep_.set(now);
    // The look waits until more than its seconds have passed; the steps after it at least theirs.
    const bool due = next_ == Step::Look ? lastStep_.dueMoreThan(kSecondsBeforeLook, now)
                                         : lastStep_.due(kSecondsBetweenSteps, now);
    if (!due) return;

    const auto present = [&](std::string_view name) {
        return context.exists(programFileName(name));
    };
    const auto start = [&](std::string_view name) {
        if (present(name)) processes.start(programFileName(name), {}, StartStyle::Hidden);
    };

    if (next_ == Step::Look && !present(kInterfaceServer)) {
        next_ = Step::Done;
    } else if (next_ == Step::Look && !present(kFlightModel)) {
        next_ = Step::StartServer;
    } else if (next_ == Step::StartServer) {
        start(kInterfaceServer);
        next_ = Step::StartLateFlightModel;
    } else {
        start(kFlightModel);  // it brings the server up by itself
        // The exit takes its leave of them even when the system refused a start.
        context.cockpit.program.companionsRunning = true;
        next_ = Step::Done;
    }
}

}  // namespace zar
