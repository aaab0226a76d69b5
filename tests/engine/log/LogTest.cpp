/*
 * Checks the log from the call that writes a line to what its sinks keep, print or store. Tests of
 * the shared log register sinks through the fixture, which takes them out again afterwards; tests
 * of one sink's own behaviour write to it directly. File tests work in a directory of their own
 * and read the log back from disk. Rotation is checked with lines of exactly 100 bytes, so that
 * the contents of the numbered files follow from simple sums.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/log/Log.h"

using namespace engine;

namespace {

using Line = MemoryLogSink::Line;

// `getline` drops the newline, and a file that can't be opened gives an empty list, so a missing
// file shows up as a wrong line count.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A fresh directory under the system's temp dir, removed with its content.
class TempDir {
public:
    // Must be built inside a running test, as the test's name is part of the path and there is no
    // current test elsewhere. The process id keeps test runs at the same time apart.
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ =
            std::filesystem::temp_directory_path() / ("tycoon-log-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears what an earlier run with the same id may have left, since a file sink would
        // append to old lines and the counts would be off.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The overload with an error code reports file system errors instead of throwing, as an
        // exception that leaves a destructor ends the program.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Adds a sink for the test and takes it away after, so other tests' sinks stay.
class LogTest : public ::testing::Test {
protected:
    // Runs even when a failed ASSERT ends the test body early. A sink the test has already removed
    // is passed again, which does nothing.
    void TearDown() override {
        for (auto& s : added_) Log::RemoveSink(s);
    }
    // Returns the concrete type, so a test can read `lines()` although `added_` holds the sink as
    // a plain `LogSink`.
    template <class Sink>
    std::shared_ptr<Sink> Add(std::shared_ptr<Sink> sink) {
        Log::AddSink(sink);
        added_.push_back(sink);
        return sink;
    }
    std::vector<std::shared_ptr<LogSink>> added_;
};

bool SameLines(const std::vector<Line>& a, const std::vector<Line>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].level != b[i].level || a[i].message != b[i].message) return false;
    return true;
}

TEST_F(LogTest, EverySinkReceivesLevelAndMessageInOrder) {
    auto first = Add(std::make_shared<MemoryLogSink>());
    auto second = Add(std::make_shared<MemoryLogSink>());
    Log::Info("starting");
    Log::Warning("low memory");
    Log::Error("save failed");
    // The view's seven characters are followed by more text, not by a null, so a sink that ignored
    // the length would show the whole string.
    Log::Write(LogLevel::Info, std::string_view("trimmed message").substr(0, 7));
    const std::vector<Line> expected = {{LogLevel::Info, "starting"},
                                        {LogLevel::Warning, "low memory"},
                                        {LogLevel::Error, "save failed"},
                                        {LogLevel::Info, "trimmed"}};
    EXPECT_TRUE(SameLines(first->lines(), expected));
    EXPECT_TRUE(SameLines(second->lines(), expected));
}

TEST_F(LogTest, RemovedSinkNoLongerReceives) {
    auto kept = Add(std::make_shared<MemoryLogSink>());
    auto removed = Add(std::make_shared<MemoryLogSink>());
    Log::Info("one");
    Log::RemoveSink(removed);
    Log::RemoveSink(std::make_shared<MemoryLogSink>());  // never added: nothing happens
    Log::Info("two");
    ASSERT_EQ(removed->lines().size(), 1u);
    EXPECT_EQ(removed->lines()[0].message, "one");
    ASSERT_EQ(kept->lines().size(), 2u);
    EXPECT_EQ(kept->lines()[1].message, "two");
}

TEST_F(LogTest, MemorySinkAnswersQuestionsAboutItsLines) {
    MemoryLogSink sink;
    sink.Write(LogLevel::Warning, "routine 'a' failed");
    sink.Write(LogLevel::Error, "routine 'b' failed: boom");
    EXPECT_TRUE(sink.Contains("failed: boom"));
    EXPECT_FALSE(sink.Contains("missing"));
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "'a'"));
    // An error line and a line with 'a' both exist, but level and text must match on the same
    // line.
    EXPECT_FALSE(sink.Contains(LogLevel::Error, "'a'"));
    EXPECT_EQ(sink.Count("failed"), 2u);
    EXPECT_EQ(sink.Count("'b'"), 1u);
    sink.Clear();
    EXPECT_TRUE(sink.lines().empty());
    EXPECT_FALSE(sink.Contains("failed"));
}

TEST_F(LogTest, LevelNames) {
    EXPECT_EQ(LogLevelName(LogLevel::Info), "info");
    EXPECT_EQ(LogLevelName(LogLevel::Warning), "warning");
    EXPECT_EQ(LogLevelName(LogLevel::Error), "error");
}

TEST_F(LogTest, ConsoleSinkWritesLevelLettersFromItsMinimumLevelUp) {
    struct Case {
        LogLevel minimum;
        const char* output;
    };
    const Case cases[] = {
        {LogLevel::Info, "I hello\nW careful\nE broken\n"},
        {LogLevel::Warning, "W careful\nE broken\n"},
        {LogLevel::Error, "E broken\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LogLevelName(c.minimum));
        ConsoleLogSink sink(c.minimum);
        ::testing::internal::CaptureStderr();
        sink.Write(LogLevel::Info, std::string_view("hello world").substr(0, 5));
        sink.Write(LogLevel::Warning, "careful");
        sink.Write(LogLevel::Error, "broken");
        // Also ends the capture, which must happen before the next pass starts one.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.output);
    }
}

TEST_F(LogTest, FileSinkWritesTimestampedLinesThatAreOnDiskAtOnce) {
    TempDir dir;
    const auto path = dir.path() / "game.log";
    auto sink = Add(std::make_shared<FileLogSink>(path.string()));
    ASSERT_TRUE(sink->IsOpen());
    Log::Info("first");
    Log::Warning("second");
    Log::Error("third");
    // Read while the sink is still open: every line is flushed as it is written.
    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 3u);
    // Group 1 is the year, group 2 the level letter and group 3 the message; `regex_match` needs
    // the whole line to fit.
    const std::regex format(R"((\d{4})-\d{2}-\d{2} \d{2}:\d{2}:\d{2} ([IWE]) (.*))");
    const char* letters[] = {"I", "W", "E"};
    const char* messages[] = {"first", "second", "third"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, format));
        EXPECT_GE(std::stoi(m[1]), 2024);
        EXPECT_EQ(m[2], letters[i]);
        EXPECT_EQ(m[3], messages[i]);
    }
}

TEST_F(LogTest, FileSinkAppendsToAnExistingLog) {
    TempDir dir;
    const auto path = dir.path() / "game.log";
    {
        // The inner scope closes the first sink, so the second one opens a file that already has
        // content.
        FileLogSink sink(path.string());
        sink.Write(LogLevel::Info, "before restart");
    }
    {
        FileLogSink sink(path.string());
        sink.Write(LogLevel::Error, "after restart");
    }
    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].ends_with(" I before restart"));
    EXPECT_TRUE(lines[1].ends_with(" E after restart"));
}

TEST_F(LogTest, FileSinkThatCannotOpenIgnoresWrites) {
    TempDir dir;
    FileLogSink sink((dir.path() / "missing" / "game.log").string());
    EXPECT_FALSE(sink.IsOpen());
    sink.Write(LogLevel::Error, "lost");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

// Every line is "YYYY-MM-DD HH:MM:SS L " (22 bytes), the message and a newline: a
// message of 77 characters makes a line of exactly 100 bytes.
std::string HundredByteMessage(int n) {
    std::string text = "line " + std::to_string(n) + " ";
    // For n = 0 the text has 7 characters and gets 70 dots. It must not be longer than 77, or the
    // unsigned subtraction wraps round to a huge length.
    return text + std::string(77 - text.size(), '.');
}

std::vector<std::string> MessagesIn(const std::filesystem::path& path) {
    std::vector<std::string> out;
    // Cuts the date (10), the time (8), the letter (1) and three spaces. A line shorter than 22
    // characters makes `substr` throw, which fails the test.
    for (const auto& line : ReadLines(path)) out.push_back(line.substr(22));
    return out;
}

TEST_F(LogTest, FileSinkRotatesBeforeALineWouldPassTheLimitAndKeepsOnlySoManyFiles) {
    TempDir dir;
    const auto path = dir.path() / "game.log";
    auto numbered = [&](int n) { return std::filesystem::path(path.string() + "." + std::to_string(n)); };
    {
        // Two lines fill a file exactly; the third starts a new one.
        FileLogSink sink(path.string(), 200, 2);
        for (int i = 0; i < 7; ++i) sink.Write(LogLevel::Info, HundredByteMessage(i));
    }
    using Messages = std::vector<std::string>;
    EXPECT_EQ(MessagesIn(path), (Messages{HundredByteMessage(6)}));
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(MessagesIn(numbered(1)), (Messages{HundredByteMessage(4), HundredByteMessage(5)}));
    EXPECT_EQ(MessagesIn(numbered(2)), (Messages{HundredByteMessage(2), HundredByteMessage(3)}));
    EXPECT_FALSE(std::filesystem::exists(numbered(3))) << "the oldest lines are dropped";
    for (const auto& f : {path, numbered(1), numbered(2)}) EXPECT_LE(std::filesystem::file_size(f), 200u) << f;
}

TEST_F(LogTest, FileSinkCountsWhatTheLogAlreadyHoldsAndGivesAnOverlongLineAFileOfItsOwn) {
    TempDir dir;
    const auto path = dir.path() / "game.log";
    {
        FileLogSink sink(path.string(), 200, 3);
        sink.Write(LogLevel::Info, HundredByteMessage(0));
    }
    {
        FileLogSink sink(path.string(), 200, 3);
        sink.Write(LogLevel::Info, HundredByteMessage(1));  // fits beside the line of the last run
        sink.Write(LogLevel::Info, HundredByteMessage(2));  // does not
        // Takes 22 + 500 + 1 = 523 bytes. It is written whole: message 2 rotates out to make room,
        // and the next write rotates this line out in turn.
        sink.Write(LogLevel::Warning, std::string(500, 'x'));
        sink.Write(LogLevel::Info, HundredByteMessage(3));
    }
    using Messages = std::vector<std::string>;
    EXPECT_EQ(MessagesIn(path), (Messages{HundredByteMessage(3)}));
    EXPECT_EQ(MessagesIn(path.string() + ".1"), (Messages{std::string(500, 'x')}));
    EXPECT_EQ(MessagesIn(path.string() + ".2"), (Messages{HundredByteMessage(2)}));
    EXPECT_EQ(MessagesIn(path.string() + ".3"), (Messages{HundredByteMessage(0), HundredByteMessage(1)}));
}

TEST_F(LogTest, LinesFromSeveralThreadsAllArrive) {
    auto sink = Add(std::make_shared<MemoryLogSink>());
    constexpr int kThreads = 4, kLines = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) Log::Info("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    // All writers must be done before the lines are read and counted.
    for (auto& t : threads) t.join();
    ASSERT_EQ(sink->lines().size(), static_cast<std::size_t>(kThreads * kLines));
    for (int t = 0; t < kThreads; ++t) {
        // Each thread's lines keep their order.
        int next = 0;
        const std::string prefix = "thread " + std::to_string(t) + " line ";
        for (const Line& l : sink->lines()) {
            if (!l.message.starts_with(prefix)) continue;
            // Lines of different threads may interleave in any way, so the count runs per thread;
            // a lost, doubled or swapped line breaks the sequence.
            EXPECT_EQ(l.message, prefix + std::to_string(next++));
        }
        EXPECT_EQ(next, kLines);
    }
}

}  // namespace
