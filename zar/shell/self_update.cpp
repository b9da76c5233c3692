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

/// Tells the update copy the digest of the bytes that were checked and started.
constexpr std::string_view kCheckedSwitch = "/checked=";

/// Whether the signature file holds a signature of `content` by the build's key.
bool isSigned(const Host& host, std::string_view content) {
    if (host.updateKey.empty()) return false;
    const auto signature = host.files.read(kSignatureFile);
    return signature && verifySignature(content, *signature, host.updateKey);
}

/// The digest that the program which checked this update copy gave it; empty when none did.
std::string_view checkedDigest(const Host& host) {
    const std::string_view line = host.platform.invocation().commandLine;
    const auto at = line.find(kCheckedSwitch);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = line.substr(at + kCheckedSwitch.size());
    return rest.substr(0, rest.find(' '));
}

/// Whether `update` is what the old program checked. An update copy started by a program that
/// gave no digest checks the signature itself, against the key that it was built with.
bool isChecked(const Host& host, std::string_view update) {
    const std::string_view digest = checkedDigest(host);
    if (digest.empty()) return isSigned(host, update);
    const auto found = sha256Text(update);
    return found && equalsIgnoringCase(*found, digest);
}

/// Starts `program`, which has just been written with `bytes`, from those bytes and no others.
void startInstalled(const Host& host, Log& log, const std::string& program,
                    std::string_view bytes) {
    Processes& processes = host.platform.processes();
    const auto installed = processes.hold(program);
    if (!installed || installed->bytes() != bytes) {
        return log.WriteLog("update not started: it changed after it was installed");
    }
    processes.startHeld(*installed, {}, StartStyle::Normal);
}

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
    if (lastCheck_.dueMoreThan(kCheckSeconds, now) && chkUpdate()) copyMadeAt_.set(now);
    return false;
}

bool SelfUpdate::chkUpdate() {
    FileSystem& files = host_.files;
    if (FileExists(files, log_, updateCopyFile())) files.remove(updateCopyFile());
    if (!FileExists(files, log_, kUpdateFile)) return false;

    const Fingerprint found = {files.info(kUpdateFile), files.info(kSignatureFile)};
    if (found == refused_) return false;
    const auto content = host_.updateKey.empty() ? std::nullopt : files.read(kUpdateFile);
    if (!content || !isSigned(host_, *content)) {
        refused_ = found;
        log_.WriteLog(host_.updateKey.empty() ? "update not applied: this build has no update key"
                                              : "update not applied: no valid signature");
        return false;
    }

    log_.WriteLog("exists");
    if (!files.rename(kUpdateFile, updateCopyFile())) return false;
    for (const char* marker : {"rename", "delete", "exists", "run"}) log_.WriteLog(marker);
    return true;
}

bool SelfUpdate::startUpdateCopy() {
    // Whoever delivered the file has had time to change it since the check, and may change it
    // again at any moment: so the bytes that are checked here are the bytes that start.
    Processes& processes = host_.platform.processes();
    const auto program = processes.hold(updateCopyFile());
    if (!program) {
        log_.WriteLog("update not applied: it cannot be held to be started");
        return false;
    }
    if (!isSigned(host_, program->bytes())) {
        log_.WriteLog("update not applied: it changed after its check");
        return false;
    }
    // The update copy puts in the program's place only these bytes, which a later update may
    // have signed with a key of its own.
    const auto digest = sha256Text(program->bytes());
    if (!digest) return false;

    log_.WriteLog("shell run");
    const std::vector<std::string> arguments{join(kCheckedSwitch, *digest)};
    if (!processes.startHeld(*program, arguments, StartStyle::Normal)) return false;
    log_.WriteLog("end");
    return true;
}

bool isUpdateCopy(const Host& host) { return host.programName() == kUpdateCopyName; }

void installUpdateCopy(const Host& host) {
    const bool logEnabled = true;
    Log log(host.files, host.clock, logEnabled, host.logFileName());
    for (const char* marker : {"s1", "s1e", "isupdate"}) log.WriteLog(marker);

    const std::string program = programFileName(kProgramBaseName);
    host.platform.processes().stop(program, StopStyle::Ask);
    host.clock.sleep(kSecondsForProgramsToEnd);

    // The file may have changed since this copy was started from it: what takes the program's
    // place is read once, and written only when those very bytes are the ones checked.
    const auto update = host.files.read(updateCopyFile());
    const bool valid = update && isChecked(host, *update);
    if (!valid) {
        log.WriteLog(checkedDigest(host).empty()
                         ? "update not installed: no valid signature"
                         : "update not installed: it is not the file that was checked");
    }

    // Made anew, and never written through whatever stood at its name: a link there would
    // carry the program to where it leads.
    FileSystem& files = host.files;
    const std::string temporary = program + ".new";
    if (valid) files.remove(temporary);
    const bool replaced = valid && files.create(temporary, *update) &&
                          files.markExecutable(temporary) && files.rename(temporary, program);
    if (valid && !replaced) log.WriteLog(join("update not installed: ", files.failure()));
    if (!replaced) {
        files.remove(temporary);
        host.platform.processes().start(program, {}, StartStyle::Normal);
        return;
    }
    startInstalled(host, log, program, *update);
}

}  // namespace zar
