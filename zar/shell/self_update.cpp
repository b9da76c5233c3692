#include "zar/shell/self_update.h"

#include <string>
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
/// Tells the update copy the digest of the program that started it, as it ran.
constexpr std::string_view kPreviousSwitch = "/previous=";
/// What follows that switch where the program had no bytes of its own to give.
constexpr std::string_view kNoPrevious = "none";

/// Whether the signature file holds a signature of `content` by the build's key.
bool isSigned(const Host& host, std::string_view content) {
    if (host.updateKey.empty()) return false;
    const auto signature = host.files.read(kSignatureFile);
    return signature && verifySignature(content, *signature, host.updateKey);
}

/// What follows `name` on the command line, up to the next blank; empty when it is not there.
std::string_view switchValue(const Host& host, std::string_view name) {
    const std::string_view line = host.platform.invocation().commandLine;
    const auto at = line.find(name);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = line.substr(at + name.size());
    return rest.substr(0, rest.find(' '));
}

/// The digest that the program which checked this update copy gave it; empty when none did.
std::string_view checkedDigest(const Host& host) { return switchValue(host, kCheckedSwitch); }

bool hasDigest(std::string_view bytes, std::string_view digest) {
    const auto found = sha256Text(bytes);
    return found && equalsIgnoringCase(*found, digest);
}

/// Whether `update` is what the old program checked. An update copy started by a program that
/// gave no digest checks the signature itself, against the key that it was built with.
bool isChecked(const Host& host, std::string_view update) {
    const std::string_view digest = checkedDigest(host);
    if (digest.empty()) return isSigned(host, update);
    return hasDigest(update, digest);
}

/// The program that ran before the update, as its file holds it once it has ended.
struct Previous {
    std::optional<std::string> bytes;
    std::string missing;    ///< why there are none
    bool replaced = false;  ///< whether the file is there but holds another program
};

/// The program that ran before, read now: not held, since on Windows a held file could not be
/// renamed over. Where the program that started this copy gave its digest, a file that holds
/// something else was put there while this copy waited, and is not the previous program.
Previous readPrevious(const Host& host, const std::string& program) {
    auto bytes = host.files.read(program);
    const std::string_view ran = switchValue(host, kPreviousSwitch);
    if (ran == kNoPrevious) {
        return {std::nullopt, "the program that ran gave no bytes to start again",
                bytes.has_value()};
    }
    if (!bytes) return {std::nullopt, "the previous program could not be read"};
    if (!ran.empty() && !hasDigest(*bytes, ran)) {
        return {std::nullopt, "the previous program was replaced while the update waited", true};
    }
    return {std::move(bytes), {}};
}

/// The name that a program is written under before it takes its place.
std::string temporaryOf(const std::string& program) { return program + ".new"; }

/// Writes `bytes` anew at the temporary name, never through whatever stood there (a link would
/// carry them to where it leads, and a read-only file would refuse them), and renames it over
/// `program`.
bool putInPlace(FileSystem& files, const std::string& program, std::string_view bytes) {
    const std::string temporary = temporaryOf(program);
    files.discard(temporary);
    return files.create(temporary, bytes) && files.markExecutable(temporary) &&
           files.rename(temporary, program);
}

enum class Start {
    Done,
    Changed,  ///< what stands there is not those bytes, or is a link
    Failed,   ///< it did not start
    NotHeld,  ///< it holds those bytes, but the system holds no program, so it cannot start safely
};

/// Starts `program`, which has just been written with `bytes`, from those bytes and no others.
Start startInstalled(const Host& host, const std::string& program, std::string_view bytes) {
    Processes& processes = host.platform.processes();
    FileSystem& files = host.files;
    // A link is never what was installed: what it leads to could change after the start.
    const auto linked = [&] { return files.replacementOf(program, {}).file != program; };
    if (const auto installed = processes.hold(program)) {
        if (installed->bytes() != bytes || linked()) return Start::Changed;
        return processes.startHeld(*installed, {}, StartStyle::Normal) ? Start::Done
                                                                       : Start::Failed;
    }
    if (linked() || files.read(program) != bytes) return Start::Changed;
    return Start::NotHeld;
}

/// Where the system can, starts `bytes` from memory, where no one can swap them.
bool startFromMemory(const Host& host, const std::string& program, std::string bytes) {
    Processes& processes = host.platform.processes();
    const auto copy = processes.holdCopy(program, std::move(bytes));
    return copy && processes.startHeld(*copy, {}, StartStyle::Normal);
}

/// How often the previous program is put back when it is swapped each time.
constexpr int kPutBackAttempts = 3;

enum class Back {
    Started,
    NotStarted,  ///< in place, but it did not start
    NotPutBack,  ///< whatever stood at the program's name stands there still
    Unchecked,   ///< what stands at the program's name is neither what was checked nor the previous
};

struct PutBack {
    Back back;
    std::string said;
};

/// Puts `bytes`, which `named` names, back in the place of `program` and starts them. `swapped`
/// tells that what stands there is neither those bytes nor what was checked.
PutBack putBack(const Host& host, const std::string& program, const std::string& bytes,
                std::string_view named, bool swapped) {
    FileSystem& files = host.files;
    for (int attempt = 0; attempt < kPutBackAttempts; ++attempt) {
        // What was swapped in may be marked read-only, which no rename replaces.
        if (swapped) files.discard(program);
        if (!putInPlace(files, program, bytes)) {
            return {swapped ? Back::Unchecked : Back::NotPutBack,
                    join(named, " could not be put back (", files.failure(), ")")};
        }
        switch (startInstalled(host, program, bytes)) {
            case Start::Done: return {Back::Started, join(named, " is back and started")};
            case Start::Failed:
                return {Back::NotStarted, join(named, " is back but did not start")};
            case Start::NotHeld:
                return {Back::NotStarted, join(named, " is back but cannot be held to be started")};
            case Start::Changed: swapped = true; break;
        }
    }
    return {Back::Unchecked, join(named, " changed each time it was put back")};
}

/// The previous program back in the place of `program`, started; or where it is not known and
/// the update `checked` was swapped for something else, the update back.
PutBack putBack(const Host& host, const std::string& program, const Previous& previous,
                const std::optional<std::string>& checked, bool swapped) {
    if (previous.bytes) {
        return putBack(host, program, *previous.bytes, "the previous program", swapped);
    }
    if (!swapped || !checked) return {Back::NotPutBack, previous.missing};
    PutBack done = putBack(host, program, *checked, "the update", swapped);
    done.said = join(previous.missing, ", and ", done.said);
    return done;
}

/// Says how a file that must not stay at `program` went.
std::string deletedText(FileSystem& files, const std::string& program) {
    const bool deleted = files.discard(program) || !files.present(program);
    return deleted ? join(", and ", program, " is deleted")
                   : join(", and ", program, " cannot be deleted (", files.failure(), ")");
}

/// Where no program has started from a file, the previous one, or else the checked update,
/// starts from memory where the system can; what follows the line that says so.
std::string startedFromMemoryText(const Host& host, const std::string& program,
                                  const Previous& previous,
                                  const std::optional<std::string>& checked) {
    if (previous.bytes && startFromMemory(host, program, *previous.bytes)) {
        return ", and the previous program is started from memory";
    }
    if (!previous.bytes && checked && startFromMemory(host, program, *checked)) {
        return ", and the update is started from memory";
    }
    return {};
}

/// What stands at `program` did not start as `what` says, or was swapped: it is neither what was
/// checked nor the previous program. The previous program takes its place again and starts; a
/// file that is neither goes, so that no one starts it later; and where no program started from a
/// file, one starts from memory where the system can. `lead` begins the line that says so.
void putBackAfter(const Host& host, Log& log, const std::string& program, const Previous& previous,
                  const std::optional<std::string>& checked, Start what, std::string_view lead) {
    FileSystem& files = host.files;
    const bool swapped = what == Start::Changed;
    const PutBack done = putBack(host, program, previous, checked, swapped);
    std::string line = join(lead, done.said);
    // Left where a put-back could not rename it.
    files.remove(temporaryOf(program));
    if (done.back == Back::Unchecked || (done.back == Back::NotPutBack && swapped)) {
        line += deletedText(files, program);
    }
    if (done.back != Back::Started) line += startedFromMemoryText(host, program, previous, checked);
    log.WriteLog(line);
}

/// After a refused update, starts the program that ran before again, from the bytes read of it;
/// where it does not start, from memory what can be, `checked` being the checked update.
void startPreviousAgain(const Host& host, Log& log, const std::string& program,
                        const Previous& previous, const std::optional<std::string>& checked) {
    const std::string notAgain =
        join("update not installed: the previous program ", program, " did not start again");
    if (previous.bytes) {
        const std::string& bytes = *previous.bytes;
        switch (const Start started = startInstalled(host, program, bytes)) {
            case Start::Done: return;
            case Start::Failed:
            case Start::NotHeld:
                return log.WriteLog(join(notAgain,
                                         started == Start::NotHeld ? ", as it cannot be held" : "",
                                         startedFromMemoryText(host, program, previous, checked)));
            case Start::Changed:
                return putBackAfter(
                    host, log, program, previous, checked, started,
                    join("update not installed: ", program, " changed before it started again; "));
        }
    }
    if (previous.replaced) {
        return log.WriteLog(join("update not installed: ", previous.missing,
                                 deletedText(host.files, program),
                                 startedFromMemoryText(host, program, previous, checked)));
    }
    // Where nothing was read to be checked (a copy started by hand), only its name can start it.
    if (switchValue(host, kPreviousSwitch).empty() &&
        host.platform.processes().start(program, {}, StartStyle::Normal)) {
        return;
    }
    log.WriteLog(join(notAgain, " (", previous.missing, ")",
                      startedFromMemoryText(host, program, previous, checked)));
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

void SelfUpdate::report(std::string_view line) { log_.WriteLasting(line); }

void SelfUpdate::removeUpdateCopy() {
    FileSystem& files = host_.files;
    const std::string copy = updateCopyFile();
    if (!FileExists(files, log_, copy)) return;
    // A finished update copy is the program's own file; any other did not take its place, or
    // did not stay there. Each is compared once, since the copy may stay where it cannot be
    // deleted.
    const auto found = files.info(copy);
    const std::string program = programFileName(kProgramBaseName);
    bool left = false;
    if (found != leftCopy_) {
        leftCopy_ = found;
        const auto bytes = files.read(copy);
        left = !bytes || bytes != files.read(program);
    }
    const bool removed = files.remove(copy);
    if (left) {
        report(join("update not installed: ", copy, " was left beside a ", program,
                    " that is not it", removed ? ", and is deleted" : ", and cannot be deleted"));
    }
}

bool SelfUpdate::sayOnce(const Fingerprint& found, std::string line) {
    if (lastRetried_ && lastRetried_->first == found && lastRetried_->second == line) return false;
    report(line);
    lastRetried_.emplace(found, std::move(line));
    return false;
}

bool SelfUpdate::refuse(const Fingerprint& found, std::string_view why) {
    if (found == refused_) return false;
    refused_ = found;
    report(join("update not applied: ", why));
    return false;
}

bool SelfUpdate::chkUpdate() {
    FileSystem& files = host_.files;
    removeUpdateCopy();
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
    if (host_.updateKey.empty()) return refuse(found, "this build has no update key");
    if (found.first && found.first->size > FileSystem::kLargestFile) {
        return refuse(found, join(kUpdateFile, " is larger than ",
                                  std::to_string(FileSystem::kLargestFile >> 20), " MiB"));
    }
    const auto content = files.read(kUpdateFile);
    if (!content) {
        // Held open for a moment, say, by whoever delivers it.
        return sayOnce(found, join("update not applied: ", kUpdateFile, " cannot be read (",
                                   files.failure(), ")"));
    }
    if (!isSigned(host_, *content)) {
        return refuse(found, join(kUpdateFile, " has no valid signature"));
    }

    log_.WriteLog("exists");
    if (!files.rename(kUpdateFile, updateCopyFile())) {
        return sayOnce(found, join("update not applied: ", kUpdateFile, " cannot be renamed to ",
                                   updateCopyFile(), ": ", files.failure()));
    }
    for (const char* marker : {"rename", "delete", "exists", "run"}) log_.WriteLog(marker);
    return true;
}

bool SelfUpdate::startUpdateCopy() {
    // Whoever delivered the file has had time to change it since the check, and may change it
    // again at any moment: so the bytes that are checked here are the bytes that start.
    Processes& processes = host_.platform.processes();
    const std::string copy = updateCopyFile();
    // A copy refused here is said once: the next check deletes it without another word.
    const auto refused = [&](std::string_view why) {
        report(join("update not applied: ", copy, why));
        leftCopy_ = host_.files.info(copy);
        return false;
    };
    const auto program = processes.hold(copy);
    if (!program) return refused(" cannot be held to be started");
    if (!isSigned(host_, program->bytes())) return refused(" changed after its check");
    // The update copy puts in the program's place only these bytes, which a later update may
    // have signed with a key of its own.
    const auto digest = sha256Text(program->bytes());
    if (!digest) return refused(" cannot be digested");

    log_.WriteLog("shell run");
    std::vector<std::string> arguments{join(kCheckedSwitch, *digest)};
    // So that the copy knows the program that it is to start again, should the update fail: the
    // bytes that run, where the system keeps them, else the program's file.
    auto running = processes.ownProgram();
    if (!running) running = host_.files.read(programFileName(kProgramBaseName));
    const auto runningDigest = running ? sha256Text(*running) : std::nullopt;
    arguments.push_back(join(kPreviousSwitch, runningDigest.value_or(std::string(kNoPrevious))));
    if (!processes.startHeld(*program, arguments, StartStyle::Normal)) {
        return refused(" did not start");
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
    // was checked.
    FileSystem& files = host.files;
    const Previous previous = readPrevious(host, program);

    // The file may have changed since this copy was started from it: what takes the program's
    // place is read once, and written only when those very bytes are the ones checked.
    const auto update = files.read(updateCopyFile());
    const bool valid = update && isChecked(host, *update);
    if (!valid) {
        const std::string why = !update ? join(" cannot be read (", files.failure(), ")")
                                : checkedDigest(host).empty()
                                    ? std::string(" has no valid signature")
                                    : std::string(" is not the file that was checked");
        log.WriteLog(join("update not installed: ", updateCopyFile(), why));
    }

    const bool replaced = valid && putInPlace(files, program, *update);
    // The checked update, for a start from memory: what was read of it, or else the bytes that
    // this copy was started from, where the system keeps them and they are the ones checked.
    auto checked = valid ? update : host.platform.processes().ownProgram();
    if (checked && !valid && !isChecked(host, *checked)) checked.reset();
    if (!replaced) {
        // What was written of the temporary goes first: on a full disk it holds the room that
        // the log line needs.
        const std::string failure = files.failure();
        files.discard(temporaryOf(program));
        if (valid) {
            log.WriteLog(join("update not installed: ", program, " cannot be replaced: ", failure));
        }
        return startPreviousAgain(host, log, program, previous, checked);
    }
    switch (const Start started = startInstalled(host, program, *update)) {
        case Start::Done: return;
        case Start::Changed:
            return putBackAfter(
                host, log, program, previous, checked, started,
                join("update not installed: ", program, " changed after it was installed; "));
        case Start::Failed:
            return putBackAfter(host, log, program, previous, checked, started,
                                join("update not started: ", program, " did not start; "));
        case Start::NotHeld:
            return putBackAfter(
                host, log, program, previous, checked, started,
                join("update not started: ", program, " cannot be held to be started; "));
    }
}

}  // namespace zar
