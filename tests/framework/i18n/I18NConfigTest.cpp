/*
 * Feeds JSON text to the settings reader and checks both outcomes. Good text yields a config whose
 * members carry the parsed values and leaves the problem list empty; bad text yields no config and
 * exactly one problem. The problem text begins with the source name passed in, followed by the
 * path to the member or the line and column, and then the reason.
 */
#include "framework/i18n/I18NConfig.h"

#include <gtest/gtest.h>

#include <string>

namespace framework {
namespace {

TEST(I18NConfigTest, ReadsEveryMemberByName) {
    std::vector<engine::Problem> problems;
    // Every member of a font entry appears in the first array element, while the second gives just
    // a language, so one document covers both parsing and the defaults of absent members.
    auto config = I18NConfig::FromJson(R"({
      // comments are allowed in the settings asset
      "language": "EN",
      "useCustomFonts": true,
      "langFonts": [
        { "lang": "JP", "font": "plain", "TMPfont": "rich",
          "customLineSpacing": true, "lineSpacing": 1.25,
          "customFontSizeOffset": true, "fontSizeOffsetPercent": -20,
          "customAlignment": true, "alignment": "Right", "TMPalignment": "BottomLeft" },
        { "lang": "CN" }
      ]
    })",
                                       "I18NConfig", problems);
    // The list is tested before front() is called, since front() on an empty vector is undefined.
    ASSERT_TRUE(config) << (problems.empty() ? "" : problems.front().ToString());
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(config->language, LanguageCode::EN);
    EXPECT_TRUE(config->useCustomFonts);
    ASSERT_EQ(config->langFonts.size(), 2u);
    const I18NFonts& jp = config->langFonts[0];
    EXPECT_EQ(jp.lang, LanguageCode::JP);
    EXPECT_EQ(jp.font, "plain");
    EXPECT_EQ(jp.TMPfont, "rich");
    EXPECT_TRUE(jp.customLineSpacing);
    EXPECT_FLOAT_EQ(jp.lineSpacing, 1.25f);
    EXPECT_TRUE(jp.customFontSizeOffset);
    EXPECT_EQ(jp.fontSizeOffsetPercent, -20);
    EXPECT_TRUE(jp.customAlignment);
    EXPECT_EQ(jp.alignment, engine::TextAlignment::Right);
    EXPECT_EQ(jp.TMPalignment, engine::TextAlignmentOptions::BottomLeft);
    const I18NFonts& cn = config->langFonts[1];
    EXPECT_EQ(cn.lang, LanguageCode::CN);
    // Members left out of the entry keep their defaults: no font name and all three custom
    // switches off.
    EXPECT_TRUE(cn.font.empty());
    EXPECT_FALSE(cn.customLineSpacing);
    EXPECT_FALSE(cn.customFontSizeOffset);
    EXPECT_FALSE(cn.customAlignment);
}

TEST(I18NConfigTest, BadSettingsSayWhatAndWhere) {
    // Array elements are named by a zero-based index, so the bad second entry is langFonts[1].
    // Misspelt members are errors too, not ignored. In the last case the comma is column 18 and
    // the closing brace after it is column 19, where parsing fails.
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"([])", "I18NConfig: the settings must be a JSON object"},
        {R"({"language": 5})", "I18NConfig: language: must be a name in quotes"},
        {R"({"language": "Klingon"})", "I18NConfig: language: unknown value \"Klingon\""},
        {R"({"useCustomFonts": "yes"})", "I18NConfig: useCustomFonts: must be true or false"},
        {R"({"langFonts": {}})", "I18NConfig: langFonts: must be an array"},
        {R"({"langFonts": [{"lang": "CN"}, 3]})", "I18NConfig: langFonts[1]: must be an object"},
        {R"({"langFonts": [{"lang": "CN"}, {"lang": "XX"}]})", "I18NConfig: langFonts[1]: lang: unknown value \"XX\""},
        {R"({"langFonts": [{"fontSizeOffsetPercent": 1.5}]})",
         "I18NConfig: langFonts[0]: fontSizeOffsetPercent: must be a whole number"},
        {R"({"langFonts": [{"alignment": "Middle"}]})",
         "I18NConfig: langFonts[0]: alignment: unknown value \"Middle\""},
        {R"({"langFonts": [{"fnot": "x"}]})", "I18NConfig: langFonts[0]: fnot: unknown member"},
        {R"({"languag": "CN"})", "I18NConfig: languag: unknown member"},
        {R"({"language": "CN",})", "I18NConfig: line 1, column 19: not valid JSON"},
    };
    for (const auto& c : cases) {
        std::vector<engine::Problem> problems;
        EXPECT_FALSE(I18NConfig::FromJson(c.json, "I18NConfig", problems)) << c.json;
        ASSERT_EQ(problems.size(), 1u) << c.json;
        const std::string error = problems.front().ToString();
        // rfind with position 0 can match at the start alone, which makes this a prefix test:
        // further detail may follow the expected text without failing the case.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.json << " gave: " << error;
    }
}

}  // namespace
}  // namespace framework
