#include "zar/shell/self_update.h"

#include "zar/base/file_tools.h"
#include "zar/base/text.h"
#include "zar/platform/file_names.h"
#include "zar/platform/signature.h"

namespace zar {
namespace {

constexpr std::string_view kUpdateFile = "zar.update";
constexpr std::string_view kSignatureFile = "zar.update.sig";
constexpr std::string_view kUpdateCopyName = "zar_u";

constexpr double kCheckSeconds = 15;
constexpr double kSecondsBeforeStart = 3;
constexpr double kSecondsForProgramsToEnd = 5;

std::string updateCopyFile() { return programFileName(kUpdateCopyName); }

}  // namespace

bool SelfUpdate::applyAtStart() {
    if (!chkUpdate()) return false;
    host_.clock.sleep(kSecondsBeforeStart);
    return startUpdateCopy();
}

bool SelfUpdate::poll() {
    const double now = host_.clock.now();
    if (copyMadeAt_.isSet()) {
        if (copyMadeAt_.within(kSecondsBeforeStart, now)) return false;
        copyMadeAt_.clear();
        return startUpdateCopy();
    }
    if (!lastCheck_.isSet()) lastCheck_.set(now);
    if (lastCheck_.due(kCheckSeconds, now) && chkUpdate()) copyMadeAt_.set(now);
    return false;
}

bool SelfUpdate::chkUpdate() {
    FileSystem& files = host_.files;
    if (FileExists(files, log_, updateCopyFile())) files.remove(updateCopyFile());
    if (!FileExists(files, log_, kUpdateFile)) return false;

    const Fingerprint found = {files.info(kUpdateFile), files.info(kSignatureFile)};
    if (found == refused_) return false;
    if (!isSigned(kUpdateFile)) {
        refused_ = found;
        log_.WriteLog(host_.updateKey.empty() ? "update not applied: this build has no update key"
                                              : "update not applied: no valid signature");
        return false;
    }

    log_.WriteLog("exists");
    if (!files.rename(kUpdateFile, updateCopyFile())) return false;
    files.markExecutable(updateCopyFile());
    for (const char* marker : {"rename", "delete", "exists", "run"}) log_.WriteLog(marker);
    return true;
}

bool SelfUpdate::isSigned(std::string_view path) {
    if (host_.updateKey.empty()) return false;
    const auto signature = host_.files.read(kSignatureFile);
    const auto content = signature ? host_.files.read(path) : std::nullopt;
    return content && verifySignature(*content, *signature, host_.updateKey);
}

bool SelfUpdate::startUpdateCopy() {
    // Whoever delivered the file has had time to change it since the check.
    if (!isSigned(updateCopyFile())) return false;

    log_.WriteLog("shell run");
    if (!host_.platform.processes().start(updateCopyFile(), {}, StartStyle::Normal)) return false;
    log_.WriteLog("end");
    return true;
}

bool isUpdateCopy(const Host& host) { return host.programName() == kUpdateCopyName; }

void installUpdateCopy(const Host& host) {
    const bool logEnabled = true;
    Log(host.files, host.clock, logEnabled, host.logFileName()).WriteLog("isupdate");

    const std::string program = programFileName(kProgramBaseName);
    host.platform.processes().stop(program, StopStyle::Ask);
    host.clock.sleep(kSecondsForProgramsToEnd);

    const std::string temporary = program + ".new";
    const bool replaced = host.files.copy(updateCopyFile(), temporary) &&
                          host.files.markExecutable(temporary) &&
                          host.files.rename(temporary, program);
    if (!replaced) host.files.remove(temporary);
    host.platform.processes().start(program, {}, StartStyle::Normal);
}

}  // namespace zar
