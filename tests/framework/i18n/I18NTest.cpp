/*
 * Checks the translation service itself: lookup with its fallbacks, the conversion of typed
 * parameters into text, the events sent on a language switch, and start-up with unusable settings.
 * A lookup finds the record by key, takes the text for the current language and fills the
 * placeholders. The service is a singleton that reads its settings when it is created, so the
 * start-up test replaces the settings and resets the registry before asking for the instance.
 */
#include "framework/i18n/I18N.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "framework/support/FrameworkTest.h"
#include "framework/support/LanguageSheet.h"
#include "framework/support/TempDir.h"

namespace framework {
namespace {

class I18NTest : public test::FrameworkTest {
protected:
    I18NTest() {
        test::UseLanguageSheet({
            {"^hello", "你好", "Hello"},
            {"^lines", "a\\nb", "one\\ntwo\\nthree"},
            {"^greet", "你好 {0} {1}", "Hi {0} {1}"},
            {"^one", "{0}", "{0}"},
            {"^cnOnly", "只有中文", ""},
            {"^apple", "苹果", "apple"},
            {"^badFormat", "{0} and {3}", "{0} and {3}"},
        });
    }
    I18N& i18n = I18N::Instance();
};

TEST_F(I18NTest, StartsInChineseWithTheShippedSettings) {
    EXPECT_EQ(i18n.language(), LanguageCode::CN);
    EXPECT_TRUE(i18n.useCustomFonts());
    ASSERT_NE(i18n.currentCustomFont(), nullptr);
    EXPECT_EQ(i18n.currentCustomFont()->lang, LanguageCode::CN);
    EXPECT_EQ(i18n.currentCustomFont()->font, "wqy-microhei");
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

TEST_F(I18NTest, TranslationsAndTheirFallbacks) {
    // Three outcomes are told apart. A text for the language is formatted; a key without a record
    // serves as the text and is formatted too; a record lacking the language gives the missing
    // message, which ignores the parameters. With no parameters at all, placeholders stay visible,
    // as in "Only {0}".
    const struct {
        LanguageCode lang;
        const char* key;
        std::vector<std::string> params;
        const char* expected;
    } cases[] = {
        {LanguageCode::CN, "^hello", {}, "你好"},
        {LanguageCode::EN, "^hello", {}, "Hello"},
        {LanguageCode::CN, "^greet", {"A", "B"}, "你好 A B"},
        {LanguageCode::EN, "^greet", {"A", "B"}, "Hi A B"},
        {LanguageCode::CN, "^lines", {}, "a\nb"},
        {LanguageCode::EN, "^lines", {}, "one\ntwo\nthree"},
        // No record: the key itself, formatted with the parameters.
        {LanguageCode::CN, "^missing", {}, "^missing"},
        {LanguageCode::EN, "Score {0}/{1}", {"3", "4"}, "Score 3/4"},
        {LanguageCode::CN, "Only {0}", {}, "Only {0}"},
        // A record without a text for the language.
        {LanguageCode::JP, "^hello", {}, "Translation JP missing for ^hello"},
        {LanguageCode::JP, "^greet", {"A", "B"}, "Translation JP missing for ^greet"},
        {LanguageCode::KO, "^hello", {}, "Translation KO missing for ^hello"},
        {LanguageCode::EN, "^cnOnly", {}, "Translation EN missing for ^cnOnly"},
        {LanguageCode::CN, "", {"x"}, ""},
    };
    for (const auto& c : cases) {
        i18n.setLanguage(c.lang);
        EXPECT_EQ(i18n.getValue(c.key, std::span<const std::string>(c.params)), c.expected)
            << engine::EnumName(c.lang) << " " << c.key;
    }
}

TEST_F(I18NTest, ABrokenPlaceholderIsLoggedNamingTheKeyAndTheTextStillShows) {
    // One parameter covers {0} but not {3}. Formatting fails as a whole, so even {0} stays
    // unfilled in the returned text.
    EXPECT_EQ(i18n.getValue("^badFormat", "x"), "{0} and {3}");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "^badFormat"));
}

TEST_F(I18NTest, FloatParametersUpToOneArePercentagesAndLargerOnesWholeNumbers) {
    // The border belongs to the percentages: 1.0 is "100%", while 1.2 is the whole number "1".
    // Halves above it round away from zero, so 2.5 gives "3" and not the even neighbour 2.
    const struct {
        float value;
        const char* expected;
    } cases[] = {
        {0.5f, "50%"}, {1.0f, "100%"}, {0.25f, "25%"}, {0.0f, "0%"},   {0.07f, "7%"},
        {1.5f, "2"},   {2.5f, "3"},    {1.2f, "1"},    {99.5f, "100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(i18n.getValue("^one", c.value), c.expected) << c.value;
        EXPECT_EQ(I18N::ParamText(c.value), c.expected) << c.value;
    }
    // In a list the rule applies to every element by itself, so one text can mix a percentage and
    // a whole number.
    const std::vector<float> list = {0.5f, 1.5f};
    EXPECT_EQ(i18n.getValue("^greet", std::span<const float>(list)), "你好 50% 2");
}

TEST_F(I18NTest, IntegersAndDoublesShowWithoutDecimalsRoundedHalfAwayFromZero) {
    // The type decides, not the value: 0.5 as a double is rounded to "1", where the float 0.5f
    // would show as "50%". A negative value that rounds to zero loses its sign, so -0.4 gives "0"
    // and not "-0".
    const struct {
        double value;
        const char* expected;
    } doubles[] = {
        {0.5, "1"}, {1.5, "2"}, {2.5, "3"}, {-2.5, "-3"}, {2.4, "2"}, {1234.5678, "1235"}, {-0.4, "0"}, {7.0, "7"},
    };
    for (const auto& c : doubles) EXPECT_EQ(i18n.getValue("^one", c.value), c.expected) << c.value;

    EXPECT_EQ(i18n.getValue("^one", 42), "42");
    EXPECT_EQ(i18n.getValue("^one", -7), "-7");
    // Too large for 32 bits, so the value must stay 64 bits wide until it has become text.
    EXPECT_EQ(i18n.getValue("^one", std::int64_t{12345678901}), "12345678901");

    const std::vector<int> ints = {3, 4};
    const std::vector<std::int64_t> longs = {5000000000, -1};
    const std::vector<double> reals = {0.5, 9.99};
    EXPECT_EQ(i18n.getValue("^greet", std::span<const int>(ints)), "你好 3 4");
    EXPECT_EQ(i18n.getValue("^greet", std::span<const std::int64_t>(longs)), "你好 5000000000 -1");
    EXPECT_EQ(i18n.getValue("^greet", std::span<const double>(reals)), "你好 1 10");
}

TEST_F(I18NTest, MixedParametersAreEachTurnedIntoTextByTheirType) {
    // Within one call a float and a double still follow their separate rules: 0.5f becomes "50%"
    // and 2.5 becomes "3". A bool is written as a capitalised word.
    EXPECT_EQ(i18n.getValue("^greet", 3, "text"), "你好 3 text");
    EXPECT_EQ(i18n.getValue("^greet", std::string("s"), 0.5f), "你好 s 50%");
    EXPECT_EQ(i18n.getValue("^greet", 2.5, true), "你好 3 True");
}

TEST_F(I18NTest, I18NParamTranslatesTheParametersFirstAndWritesThemBack) {
    // The vector is both input and output. "^apple" is replaced by its translation in the caller's
    // own list, while "plain" has no record and comes back unchanged.
    std::vector<std::string> params = {"^apple", "plain"};
    EXPECT_EQ(i18n.getValueI18NParam("^greet", params), "你好 苹果 plain");
    EXPECT_EQ(params, (std::vector<std::string>{"苹果", "plain"}));

    i18n.setLanguage(LanguageCode::EN);
    // A new list is needed after the switch, because the first one now holds the Chinese word in
    // place of the key and could not be translated again.
    std::vector<std::string> again = {"^apple", "^hello"};
    EXPECT_EQ(i18n.getValueI18NParam("^greet", again), "Hi apple Hello");
}

TEST_F(I18NTest, SetLanguageNotifiesTheLanguageAndThenItsFonts) {
    // Both listeners append to one list, which makes the order across the two events visible: the
    // language is announced before its fonts.
    std::vector<std::string> heard;
    int a = I18N::OnLanguageChanged.AddListener(
        [&](LanguageCode code) { heard.push_back("lang " + engine::EnumName(code)); });
    int b = I18N::OnFontChanged.AddListener([&](const I18NFonts* fonts) {
        heard.push_back(fonts ? "fonts " + engine::EnumName(fonts->lang) : "no fonts");
    });

    i18n.setLanguage(LanguageCode::EN);
    i18n.setLanguage(LanguageCode::KO);  // the shipped settings have no fonts for it
    EXPECT_EQ(heard, (std::vector<std::string>{"lang EN", "fonts EN", "lang KO", "no fonts"}));
    EXPECT_EQ(i18n.currentCustomFont(), nullptr);

    heard.clear();
    // With custom fonts switched off the font event is not sent at all, unlike the switch to KO
    // above, which sent it with a null pointer.
    i18n.config.useCustomFonts = false;
    i18n.setLanguage(LanguageCode::CN);
    EXPECT_EQ(heard, (std::vector<std::string>{"lang CN"}));
    EXPECT_EQ(i18n.currentCustomFont(), nullptr);

    // The events are static and the listeners refer to the local `heard`, so they have to be
    // removed before the test returns.
    I18N::OnLanguageChanged.RemoveListener(a);
    I18N::OnFontChanged.RemoveListener(b);
}

TEST_F(I18NTest, TheFirstFontEntryOfTheLanguageIsTaken) {
    auto entry = [](LanguageCode lang, const char* font) {
        I18NFonts fonts;
        fonts.lang = lang;
        fonts.font = font;
        return fonts;
    };
    // The FR entry in front shows that the search goes by language and not by position; of the two
    // DE entries the earlier one must win.
    i18n.config.langFonts = {entry(LanguageCode::FR, "french"), entry(LanguageCode::DE, "first"),
                             entry(LanguageCode::DE, "second")};
    i18n.setLanguage(LanguageCode::DE);
    ASSERT_NE(i18n.currentCustomFont(), nullptr);
    EXPECT_EQ(i18n.currentCustomFont()->font, "first");
}

// Holds no I18N reference, unlike the fixture above, because its test drops the singletons in
// every round and fetches the instance anew.
class I18NSettingsFailureTest : public test::FrameworkTest {};

TEST_F(I18NSettingsFailureTest, BadOrMissingSettingsAreLoggedAndTheGameStillRunsInChinese) {
    // In the broken JSON the text ends after 13 characters, so the error is reported at column 14,
    // one past the end.
    const struct {
        const char* what;
        const char* json;  // null: no settings file
        const char* message;
    } cases[] = {
        {"missing", nullptr, "Error getting Settings in InitAPI: resource \"I18NConfig\" not found"},
        {"unknown language", R"({"language": "XX"})",
         "Error getting Settings in InitAPI: I18NConfig: language: unknown value \"XX\""},
        {"broken JSON", R"({"language": )",
         "Error getting Settings in InitAPI: I18NConfig: line 1, column 14: not valid JSON"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        if (c.json) dir.Write("I18NConfig.json", c.json);
        engine::Resources::SetRoot(dir.path());
        // The order matters: the new root must be set and the old instance dropped before
        // Instance() is called, as otherwise the settings would not be read again. Clearing the
        // log in between ties the expected error to this round.
        SingletonRegistry::DestroyAll();
        log->Clear();
        I18N& i18n = I18N::Instance();
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.message)) << c.what;
        EXPECT_EQ(i18n.language(), LanguageCode::CN) << c.what;
        // The fallback is not a copy of the shipped settings: the language is CN in both, but
        // there custom fonts are on.
        EXPECT_FALSE(i18n.useCustomFonts()) << c.what;
    }
}

}  // namespace
}  // namespace framework
