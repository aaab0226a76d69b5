#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/log/Log.h"

namespace storage_test {

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Compares file contents without printing them: they may be binary and large.
inline ::testing::AssertionResult HasBytes(const std::filesystem::path& file, const std::string& expected) {
    if (!std::filesystem::is_regular_file(file)) return ::testing::AssertionFailure() << file << " is missing";
    std::string actual = ReadBytes(file);
    if (actual == expected) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    return ::testing::AssertionFailure() << file << " has " << actual.size() << " bytes, expected " << expected.size()
                                         << ", first difference at offset " << at;
}

/// A fresh folder per test and a log sink to read; both go away after the test.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "storage-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        log = std::make_shared<engine::MemoryLogSink>();
        engine::Log::AddSink(log);
    }
    void TearDown() override {
        engine::Log::RemoveSink(log);
        chmod(dir.c_str(), 0700);  // a test may have made it read-only
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::filesystem::path dir;
    std::shared_ptr<engine::MemoryLogSink> log;
};

}  // namespace storage_test
