#include "zar/panels/mcp_companions.h"

#include <utility>

#include "zar/base/clock.h"
#include "zar/base/file_tools.h"
#include "zar/base/number_text.h"
#include "zar/base/text.h"
#include "zar/platform/file_names.h"
#include "zar/state/cockpit.h"
#include "zar/state/customer.h"

namespace zar {
namespace {

/// By then the client has made its window, and may have covered the holder.
constexpr double kRecheckSeconds = 5;

void startMcpProgram(Scene& scene, Processes& processes) {
    Log& log = scene.log;
    const std::string program = programFileName("mcp");
    log.WriteLog("mcpversion" + plainText(scene.cockpit.link.suiteVersion2));
    if (!FileExists(scene.files, log, program)) return log.WriteLog("mcp not found");

    log.WriteLog("mcp exe found");
    const bool started = processes.start(program, {}, StartStyle::MinimisedWithoutFocus);
    log.WriteLog(started ? "mcp called" : "mcp failed to start");
}

/// The client reads its size as the system writes numbers, with the regional decimal separator.
std::string regionalNumber(double value, const Platform& platform) {
    std::string text = plainText(value);
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, platform.decimalSeparator());
    }
    return text;
}

void startMcduClient(Scene& scene, Platform& platform, McduHolder& holder) {
    Settings& settings = scene.cockpit.settings;
    const std::string path = systemProgramPath(kMcduClientName);
    const std::string_view name = fileNameOf(path);
    if (!FileExists(scene.files, scene.log, path)) return;

    scene.log.WriteLog(join("found ", name));
    if (settings.arincMCDUIP.empty()) {
        settings.arincMCDUIP = kMcduDefaultAddress;
        settings.arincMCDUPort = kMcduDefaultPort;
    }
    const Window* window = holder.window();
    const std::string size = "/s" + regionalNumber(settings.mcduSize, platform);
    const std::string area = "/m" + plainText(window ? window->holderAreaHandle() : 0);
    const bool started =
        platform.processes().start(path, {size, area}, StartStyle::MinimisedWithFocus);
    scene.log.WriteLog(join(started ? "loaded " : "failed to start ", name, " ", size, " ", area));
}

}  // namespace

void McpCompanions::poll(Scene& scene, Platform& platform, McduHolder& holder) {
    Cockpit& cockpit = scene.cockpit;
    const double now = scene.clock.now();

    if (cockpit.link.connected && !std::exchange(mcpProgramStarted_, true)) {
        startMcpProgram(scene, platform.processes());
    }
    if (!std::exchange(mcduClientStarted_, true)) {
        ArincVersion(scene.files, kCustomerPanelVersion, cockpit.program.programVersion);
        if (cockpit.settings.mcduSize == 0) cockpit.settings.mcduSize = 0.8;
        startMcduClient(scene, platform, holder);
        // Placed for the client, and again once the start is done: the log shows both.
        holder.SetArincTopmost(scene.log);
        holder.SetArincTopmost(scene.log);
        mcduRecheckTime_.set(now);
    }
    if (!mcduRecheckTime_.expired(kRecheckSeconds, now)) return;

    mcduRecheckTime_.clear();
    // The set-up, if it is on when the key comes, takes it and places nothing.
    cockpit.requests.keys.push_back(
        {.key = Key::T, .modifiers = Modifiers::Ctrl, .placement = true});
}

}  // namespace zar
