#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {

namespace {
std::mutex& SinkMutex() {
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
    std::lock_guard lock(SinkMutex());
    for (auto& sink : Sinks()) sink->Write(level, message);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(SinkMutex());
    Sinks().push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    std::lock_guard lock(SinkMutex());
    std::erase(Sinks(), sink);
}

void Log::ClearSinks() {
    std::lock_guard lock(SinkMutex());
    Sinks().clear();
}

void ConsoleLogSink::Write(LogLevel level, std::string_view message) {
    if (level < minimum_) return;
    std::fprintf(stderr, "%c %.*s\n", LevelLetter(level), static_cast<int>(message.size()), message.data());
}

FileLogSink::FileLogSink(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {}

FileLogSink::~FileLogSink() {
    if (file_) std::fclose(file_);
}

void FileLogSink::Write(LogLevel level, std::string_view message) {
    if (!file_) return;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    std::fprintf(file_, "%s %c %.*s\n", stamp, LevelLetter(level), static_cast<int>(message.size()),
                 message.data());
    std::fflush(file_);
}

void MemoryLogSink::Write(LogLevel level, std::string_view message) {
    lines_.push_back({level, std::string(message)});
}

bool MemoryLogSink::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.message.find(text) != std::string::npos; });
}

bool MemoryLogSink::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.level == level && l.message.find(text) != std::string::npos;
    });
}

std::size_t MemoryLogSink::Count(std::string_view text) const {
    return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.message.find(text) != std::string::npos;
    }));
}

}  // namespace engine
