/*
 * Copies the shipped resources to a temporary folder, breaks one text in a window template and
 * checks that CheckData reports the damage under the right file. Damage edits the copy and Reports
 * scans it; the first test checks the shipped folder itself instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/DataChecker.h"
#include "engine/log/Log.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The window templates are part of what check-data validates.
class UITemplatesCheckTest : public ::testing::Test {
protected:
    UITemplatesCheckTest() {
        engine::Log::ClearSinks();
        // Clears what an aborted earlier run may have left under the same name, since the copy
        // must start undamaged.
        fs::remove_all(copy);
        fs::copy(TYCOON_RESOURCES_DIR, copy, fs::copy_options::recursive);
    }
    ~UITemplatesCheckTest() override { fs::remove_all(copy); }

    void Damage(const std::string& file, const std::string& from, const std::string& to) {
        const fs::path p = copy / file;
        std::stringstream s;
        s << std::ifstream(p).rdbuf();
        std::string text = s.str();
        const auto at = text.find(from);
        // Fails when the template no longer holds the text, as the test would otherwise check an
        // undamaged file.
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(p, std::ios::trunc) << text;
    }
    bool Reports(const std::string& file, const std::string& text) {
        for (const auto& p : CheckData(copy))
            if (p.file == file && p.ToString().find(text) != std::string::npos) return true;
        return false;
    }

    // The test's name is part of the path, so tests of this suite running side by side do not
    // share a copy.
    fs::path copy = fs::temp_directory_path() /
                    ("tycoon-ui-data-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(UITemplatesCheckTest, TheShippedWindowsAreSound) {
    // rfind from position 0 matches only a prefix, so problems in files outside UI/ do not count
    // here.
    for (const auto& p : CheckData(TYCOON_RESOURCES_DIR))
        EXPECT_EQ(p.file.rfind("UI/", 0), std::string::npos) << p.ToString();
}

TEST_F(UITemplatesCheckTest, ABadLayerNameIsNamedWithItsWindow) {
    Damage("UI/UISetting.json", R"("layer": "NORMALPLUS")", R"("layer": "SIDEWAYS")");
    EXPECT_TRUE(Reports("UI/UISetting.json", "SIDEWAYS"));
}

TEST_F(UITemplatesCheckTest, AFaceThatIsNotThereIsNamed) {
    Damage("UI/UISetting.json", R"("mOff": "panel/btnSound/mOff")", R"("mOff": "panel/btnSound/mGone")");
    EXPECT_TRUE(Reports("UI/UISetting.json", "mGone"));
}

TEST_F(UITemplatesCheckTest, AMessageLabelThatIsNotThereIsNamed) {
    Damage("UI/UIMessage.json", R"("lb_message": "bg/lb_message")", R"("lb_message": "bg/lb_gone")");
    EXPECT_TRUE(Reports("UI/UIMessage.json", "lb_gone"));
}

}  // namespace
}  // namespace app
