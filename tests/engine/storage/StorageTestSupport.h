#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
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

/// Makes a file or folder read-only for this process while it lives, as a player's
/// chmod would. Root ignores permission bits, so for root the immutable attribute
/// stands in (it binds root too). active() is false when neither binds, e.g. on a file
/// system without attributes; the caller then skips.
class WriteProtection {
public:
    explicit WriteProtection(std::filesystem::path path) : path_(std::move(path)) {
        struct stat st {};
        if (stat(path_.c_str(), &st) != 0) return;
        mode_ = st.st_mode & 07777;
        chmod(path_.c_str(), mode_ & ~0222);
        if (access(path_.c_str(), W_OK) != 0) {
            active_ = true;
            return;
        }
        immutable_ = SetImmutable(true);
        active_ = immutable_ && access(path_.c_str(), W_OK) != 0;
    }
    ~WriteProtection() {
        if (immutable_) SetImmutable(false);
        chmod(path_.c_str(), mode_);
    }
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;
    bool active() const { return active_; }

private:
    bool SetImmutable(bool on) {
        int fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
        return done;
    }

    std::filesystem::path path_;
    mode_t mode_ = 0700;
    bool immutable_ = false;
    bool active_ = false;
};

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
