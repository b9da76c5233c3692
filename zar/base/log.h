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

    /// As `WriteLog`, for a line that must outlive the log's fresh start: `beginAfresh` writes it
    /// again, with its own time, after the heading and before the lines held.
    void WriteLasting(std::string_view text);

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
    bool begun_ = false;  ///< whether the log has begun afresh
    std::string held_;
    std::string lasting_;  ///< the lines of `WriteLasting` from before it began afresh
};

}  // namespace zar
