#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace game::test {

/// A resources folder of its own under the system's temporary folder, removed afterwards.
class TempResources {
public:
    TempResources() {
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("tycoon-config-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "Config");
    }
    ~TempResources() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

    /// Writes `text` to Config/<name>.
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / "Config" / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(dir_ / "Config" / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Remove(const std::string& name) const { std::filesystem::remove(dir_ / "Config" / name); }

    /// Copies the shipped configuration files.
    void CopyShipped() const {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(TYCOON_RESOURCES_DIR) / "Config"))
            std::filesystem::copy_file(entry.path(), dir_ / "Config" / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    }

    /// Replaces the first `from` in Config/<name> with `to`; fails the test when `from` is absent,
    /// so a damage that no longer applies to the shipped data cannot pass unnoticed.
    void Replace(const std::string& name, const std::string& from, const std::string& to) const {
        std::string text = Read(name);
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << "\"" << from << "\" is not in " << name;
        text.replace(at, from.size(), to);
        Write(name, text);
    }

private:
    std::filesystem::path dir_;
};

}  // namespace game::test
