#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

/// Where log lines go. Sinks are called on the thread that logs.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

/// The engine's log: one process-wide list of sinks (console, file, and the
/// memory sink tests read). With no sink installed, lines are dropped.
class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void ClearSinks();
};

/// Writes "I message" / "W message" / "E message" lines to standard error.
class ConsoleLogSink final : public LogSink {
public:
    explicit ConsoleLogSink(LogLevel minimum = LogLevel::Info) : minimum_(minimum) {}
    void Write(LogLevel level, std::string_view message) override;

private:
    LogLevel minimum_;
};

/// Appends timestamped lines to a file, flushed per line so a crash keeps them.
///
/// The log is bounded: before a line would take the file past `maxBytes`, the older
/// files move up one ("x.log" to "x.log.1", "x.log.1" to "x.log.2"... the one past
/// `keep` is dropped) and a new "x.log" begins, so the log never holds more than
/// (keep + 1) * maxBytes plus one line.
class FileLogSink final : public LogSink {
public:
    static constexpr std::size_t kDefaultMaxBytes = 4 * 1024 * 1024;
    static constexpr int kDefaultKeep = 3;

    explicit FileLogSink(const std::string& path, std::size_t maxBytes = kDefaultMaxBytes, int keep = kDefaultKeep);
    ~FileLogSink() override;
    bool IsOpen() const { return file_ != nullptr; }
    void Write(LogLevel level, std::string_view message) override;

private:
    void Rotate();

    std::string path_;
    std::size_t maxBytes_;
    int keep_;
    std::size_t size_ = 0;  // bytes in the current file
    std::FILE* file_ = nullptr;
};

/// Keeps the lines in memory; tests assert on them.
class MemoryLogSink final : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string message;
    };
    void Write(LogLevel level, std::string_view message) override;
    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    std::size_t Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

}  // namespace engine
