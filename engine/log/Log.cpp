/*
 * Log passes each line to the installed sinks in the order they were added, on the calling thread
 * and under one process-wide mutex. That mutex guards the list and also serialises the sinks'
 * Write calls made through Log, so the sinks take no lock of their own. The console sink filters
 * by level, the file sink rotates by size, and the memory sink stores lines for searching.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {

namespace {
std::mutex& SinkMutex() {
    // A function-local static is built on first use, so code that logs during static
    // initialisation finds it ready.
    static std::mutex m;
    return m;
}
std::vector<std::shared_ptr<LogSink>>& Sinks() {
    static std::vector<std::shared_ptr<LogSink>> sinks;
    return sinks;
}
char LevelLetter(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return 'I';
        case LogLevel::Warning: return 'W';
        case LogLevel::Error: return 'E';
    }
    return '?';
}
}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    // Held while the sinks run: a sink must not call Log from its own Write, because this mutex is
    // not recursive.
    std::lock_guard lock(SinkMutex());
    for (auto& sink : Sinks()) sink->Write(level, message);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(SinkMutex());
    Sinks().push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    std::lock_guard lock(SinkMutex());
    // Compares pointers and erases every match, so a sink added twice goes completely.
    std::erase(Sinks(), sink);
}

void Log::ClearSinks() {
    std::lock_guard lock(SinkMutex());
    Sinks().clear();
}

void ConsoleLogSink::Write(LogLevel level, std::string_view message) {
    if (level < minimum_) return;
    // The precision bounds the print, since a string_view need not end in a null character.
    std::fprintf(stderr, "%c %.*s\n", LevelLetter(level), static_cast<int>(message.size()), message.data());
}

FileLogSink::FileLogSink(const std::string& path, std::size_t maxBytes, int keep)
    : path_(path), maxBytes_(maxBytes), keep_(std::max(keep, 0)), file_(std::fopen(path.c_str(), "a")) {
    // Append mode keeps earlier content, so its length must count towards the limit from the
    // start.
    if (file_ && std::fseek(file_, 0, SEEK_END) == 0) {
        long at = std::ftell(file_);
        size_ = at > 0 ? static_cast<std::size_t>(at) : 0;
    }
}

FileLogSink::~FileLogSink() {
    if (file_) std::fclose(file_);
}

void FileLogSink::Rotate() {
    std::fclose(file_);
    auto numbered = [this](int n) { return path_ + "." + std::to_string(n); };
    if (keep_ > 0) {
        // Works from the oldest file down so that no rename lands on a file still needed. With
        // keep_ at 3: drop .3, then .2 becomes .3, .1 becomes .2, and the current file becomes .1.
        std::remove(numbered(keep_).c_str());
        for (int n = keep_ - 1; n >= 1; --n) std::rename(numbered(n).c_str(), numbered(n + 1).c_str());
        std::rename(path_.c_str(), numbered(1).c_str());
    }
    // With nothing kept, or when the rename failed, "w" starts the file over.
    file_ = std::fopen(path_.c_str(), "w");
    size_ = 0;
}

void FileLogSink::Write(LogLevel level, std::string_view message) {
    if (!file_) return;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    std::string line = std::string(stamp) + " " + LevelLetter(level) + " ";
    line.append(message);
    line += '\n';
    // A line longer than the limit still goes whole into a file of its own.
    if (size_ > 0 && size_ + line.size() > maxBytes_) {
        // With a limit of 100 and 90 bytes written, a 20-byte line rotates first; an empty file is
        // never rotated.
        Rotate();
        // When reopening failed, file_ stays null and later writes return at the top.
        if (!file_) return;
    }
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
    size_ += line.size();
}

void MemoryLogSink::Write(LogLevel level, std::string_view message) { lines_.push_back({level, std::string(message)}); }

bool MemoryLogSink::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.message.find(text) != std::string::npos; });
}

bool MemoryLogSink::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.level == level && l.message.find(text) != std::string::npos; });
}

std::size_t MemoryLogSink::Count(std::string_view text) const {
    return static_cast<std::size_t>(std::count_if(
        lines_.begin(), lines_.end(), [&](const Line& l) { return l.message.find(text) != std::string::npos; }));
}

}  // namespace engine
