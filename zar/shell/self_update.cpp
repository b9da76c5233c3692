#include "zar/shell/self_update.h"

#include <utility>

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

/// Writes `bytes` anew at `temporary`, never through whatever stood there (a link would carry
/// them to where it leads), and renames it over `program`.
bool putInPlace(FileSystem& files, const std::string& program, const std::string& temporary,
                std::string_view bytes) {
    files.remove(temporary);
    return files.create(temporary, bytes) && files.markExecutable(temporary) &&
           files.rename(temporary, program);
}

enum class Start { Done, Changed, Failed };

/// Starts `program`, which has just been written with `bytes`, from those bytes and no others.
Start startInstalled(const Host& host, const std::string& program, std::string_view bytes) {
    Processes& processes = host.platform.processes();
    const auto installed = processes.hold(program);
    if (!installed || installed->bytes() != bytes) return Start::Changed;
    return processes.startHeld(*installed, {}, StartStyle::Normal) ? Start::Done : Start::Failed;
}

/// What stands at `program` is not what was checked: the program that ran before takes its place
/// again and starts, or else the unchecked file goes, so that no one starts it later.
void putBack(const Host& host, Log& log, const std::string& program,
             const std::optional<std::string>& previous) {
    FileSystem& files = host.files;
    const std::string temporary = program + ".new";
    const std::string changed =
        join("update not installed: ", program, " changed after it was installed; ");
    std::string why;
    if (!previous) {
        why = "the previous program could not be read";
    } else if (!putInPlace(files, program, temporary, *previous)) {
        why = join("the previous program could not be put back (", files.failure(), ")");
    } else {
        const Start started = startInstalled(host, program, *previous);
        if (started == Start::Done) {
            return log.WriteLog(join(changed, "the previous program is back and started"));
        }
        if (started == Start::Failed) {
            return log.WriteLog(join(changed, "the previous program is back but did not start"));
        }
        why = "the previous program changed too after it was put back";
    }
    files.remove(temporary);
    files.remove(program);
    log.WriteLog(join(changed, why, ", and ", program, " is deleted"));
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

void SelfUpdate::reportAgain() {
    logBegun_ = true;
    for (const std::string& line : std::exchange(earlyReports_, {})) log_.WriteLog(line);
}

void SelfUpdate::report(std::string line) {
    log_.WriteLog(line);
    if (!logBegun_) earlyReports_.push_back(std::move(line));
}

bool SelfUpdate::refuse(const Fingerprint& found, std::string_view why) {
    if (found == refused_) return false;
    refused_ = found;
    report(join("update not applied: ", why));
    return false;
}

bool SelfUpdate::chkUpdate() {
    FileSystem& files = host_.files;
    if (FileExists(files, log_, updateCopyFile())) files.remove(updateCopyFile());
    const auto fingerprint = [&] {
        return Fingerprint{files.info(kUpdateFile), files.info(kSignatureFile)};
    };
    if (!FileExists(files, log_, kUpdateFile)) {
        if (!files.present(kUpdateFile)) return false;
        const Fingerprint found = fingerprint();
        return refuse(found, join(kUpdateFile, found.first ? " is empty" : " is not a file"));
    }

    const Fingerprint found = fingerprint();
    if (found == refused_) return false;
    const auto content = host_.updateKey.empty() ? std::nullopt : files.read(kUpdateFile);
    if (!content || !isSigned(host_, *content)) {
        return refuse(found, host_.updateKey.empty()
                                 ? "this build has no update key"
                                 : join(kUpdateFile, " has no valid signature"));
    }

    log_.WriteLog("exists");
    if (!files.rename(kUpdateFile, updateCopyFile())) {
        // Tried again at each check, but said once.
        if (std::exchange(renameFailed_, found) != found) {
            report(join("update not applied: ", kUpdateFile, " cannot be renamed to ",
                        updateCopyFile(), ": ", files.failure()));
        }
        return false;
    }
    for (const char* marker : {"rename", "delete", "exists", "run"}) log_.WriteLog(marker);
    return true;
}

bool SelfUpdate::startUpdateCopy() {
    // Whoever delivered the file has had time to change it since the check, and may change it
    // again at any moment: so the bytes that are checked here are the bytes that start.
    Processes& processes = host_.platform.processes();
    const std::string copy = updateCopyFile();
    const auto program = processes.hold(copy);
    if (!program) {
        report(join("update not applied: ", copy, " cannot be held to be started"));
        return false;
    }
    if (!isSigned(host_, program->bytes())) {
        report(join("update not applied: ", copy, " changed after its check"));
        return false;
    }
    // The update copy puts in the program's place only these bytes, which a later update may
    // have signed with a key of its own.
    const auto digest = sha256Text(program->bytes());
    if (!digest) {
        report(join("update not applied: ", copy, " cannot be digested"));
        return false;
    }

    log_.WriteLog("shell run");
    const std::vector<std::string> arguments{join(kCheckedSwitch, *digest)};
    if (!processes.startHeld(*program, arguments, StartStyle::Normal)) {
        report(join("update not applied: ", copy, " did not start"));
        return false;
    }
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

    // The program that ran so far is read now, to be put back should the update not stay what
    // was checked; it is not held, since on Windows a held file could not be renamed over.
    FileSystem& files = host.files;
    const auto previous = files.read(program);

    // The file may have changed since this copy was started from it: what takes the program's
    // place is read once, and written only when those very bytes are the ones checked.
    const auto update = files.read(updateCopyFile());
    const bool valid = update && isChecked(host, *update);
    if (!valid) {
        log.WriteLog(checkedDigest(host).empty() ? join("update not installed: ", updateCopyFile(),
                                                        " has no valid signature")
                                                 : join("update not installed: ", updateCopyFile(),
                                                        " is not the file that was checked"));
    }

    const std::string temporary = program + ".new";
    const bool replaced = valid && putInPlace(files, program, temporary, *update);
    if (!replaced) {
        // What was written of the temporary goes first: on a full disk it holds the room that
        // the log line needs.
        const std::string failure = files.failure();
        files.remove(temporary);
        if (valid) {
            log.WriteLog(join("update not installed: ", program, " cannot be replaced: ", failure));
        }
        host.platform.processes().start(program, {}, StartStyle::Normal);
        return;
    }
    switch (startInstalled(host, program, *update)) {
        case Start::Done: return;
        case Start::Failed:
            return log.WriteLog(join("update not started: ", program, " did not start"));
        case Start::Changed: return putBack(host, log, program, previous);
    }
}

}  // namespace zar
