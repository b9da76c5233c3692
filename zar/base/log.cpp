#include "zar/base/log.h"

#include <utility>

#include "zar/base/clock.h"
#include "zar/base/file_system.h"
#include "zar/base/text.h"

namespace zar {

Log::Log(FileSystem& files, const Clock& clock, const bool& logEnabled, std::string fileName)
    : files_(files), clock_(clock), logEnabled_(logEnabled), fileName_(std::move(fileName)) {}

void Log::WriteLog(std::string_view text) {
    if (!logEnabled_) return;
    std::string line = join(dateTimeText(clock_.localTime()), " ", text, kLineEnd);
    if (holding_) {
        held_ += line;
    } else {
        files_.append(fileName_, line);
    }
}

void Log::WriteLasting(std::string_view text) {
    // A held line outlives the fresh start already.
    if (!begun_ && !holding_ && logEnabled_) {
        lasting_ += join(dateTimeText(clock_.localTime()), " ", text, kLineEnd);
    }
    WriteLog(text);
}

void Log::erase() { files_.remove(fileName_); }

void Log::release() {
    holding_ = false;
    // Lines of a log that has been switched off since are dropped with it.
    const std::string lines = std::exchange(held_, {});
    if (logEnabled_ && !lines.empty()) files_.append(fileName_, lines);
}

void Log::beginAfresh(std::initializer_list<std::string_view> heading) {
    erase();
    std::string held = std::exchange(held_, {});
    holding_ = false;
    for (const std::string_view line : heading) WriteLog(line);
    begun_ = true;
    held_ = std::exchange(lasting_, {}) + held;
    release();
}

}  // namespace zar
