#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zar {

class Clock;
class FileSystem;

/// The log file: one dated line an entry. An entry that cannot be written is lost silently.
class Log {
public:
    /// `logEnabled` is the live setting "Log"; it must outlive the log.
    Log(FileSystem& files, const Clock& clock, const bool& logEnabled,
        std::string fileName = "zar.log");
    Log(FileSystem&, const Clock&, bool&&, std::string = {}) = delete;

    void WriteLog(std::string_view text);

    /// Deletes what has been logged so far.
    void erase();

    /// Keeps the lines from now on in memory until `release` writes them: a start reads files
    /// before it begins the log afresh, and what it found must not be deleted with the old log.
    void hold() { holding_ = true; }
    void release();

    /// Deletes the old log and begins the new one with `heading`, and then the lines held.
    void beginAfresh(std::initializer_list<std::string_view> heading);

    const Clock& clock() const { return clock_; }

private:
    FileSystem& files_;
    const Clock& clock_;
    const bool& logEnabled_;
    std::string fileName_;
    bool holding_ = false;
    std::string held_;
};

}  // namespace zar
