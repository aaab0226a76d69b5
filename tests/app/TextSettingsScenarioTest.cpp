/*
 * Drives the settings window by script presses and checks that a new notation or language reaches
 * the windows already open, is marked in its row and still holds after a restart. The fixture's
 * helpers read the texts afresh from the live nodes at each call, so a check made after Press sees
 * what the labels hold by then. The settings window has to be open before Marked is asked. A
 * parameterised suite then covers the first start, where the language follows from LANG.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "app/support/WindowScenarioTest.h"
#include "engine/ui/Text.h"
#include "framework/i18n/I18N.h"
#include "game/economy/BigNumber.h"
#include "game/economy/CurrencyComponent.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/windows/UIReset.h"
#include "game/economy/windows/UIUpgrade.h"
#include "game/economy/windows/UIUpgradeChild.h"
#include "game/ui/TextSettingManager.h"
#include "game/ui/windows/UISetting.h"

namespace app {
namespace {

// The notation and language rows of the settings window through the real start-up.
class TextSettingsScenarioTest : public test::WindowScenarioTest {
protected:
    void PressSetting() {
        ASSERT_TRUE(Line("press btnSetting")) << out.str();
        game->Advance(0.5);
        ASSERT_NE(Setting(), nullptr);
    }
    void Press(const std::string& button) {
        ASSERT_TRUE(Line("press " + button)) << out.str();
        Frames(1);
    }
    game::UISetting* Setting() { return ui().GetShowForm<game::UISetting>(); }
    std::string SettingTitle() {
        engine::Node* title = Setting() ? Setting()->node()->Find("panel/lb_title") : nullptr;
        auto* text = title ? title->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "(no settings title)";
    }
    // Call it only while the settings window is showing. A button whose mSelected node is not
    // found counts as unmarked.
    bool Marked(const std::string& row, const std::string& button) {
        engine::Node* mark = Setting()->node()->Find("panel/" + row + "/" + button + "/mSelected");
        return mark && mark->activeSelf();
    }
    std::string GoldText() {
        for (auto* bar : game->engine().FindObjectsOfType<game::CurrencyComponent>())
            if (bar->lb_gold) return bar->lb_gold->text();
        return "(no gold label)";
    }
    // Titles come in the order in which the engine finds the rows. The language test compares them
    // index by index, so it relies on that order staying the same between two calls.
    std::vector<std::string> UpgradeTitles() {
        std::vector<std::string> titles;
        for (auto* row : game->engine().FindObjectsOfType<game::UIUpgradeChild>())
            if (row->info && row->lb_Title) titles.push_back(row->lb_Title->text());
        return titles;
    }
    // The last argument overwrites a LANG that is already set. Tests call this before PlayToBattle
    // so that the start-up finds the new value.
    static void SetLocale(const char* lang) { ::setenv("LANG", lang, 1); }
};

TEST_F(TextSettingsScenarioTest, TheNotationSwitchesAtOnceInEveryOpenWindowAndSurvivesARestart) {
    PlayToBattle();
    game::WorldInfo* world = World(1);
    SetUpThroughModels([&] { world->GM_UnlockAllFactory(); });
    // Stops scaled time so that production does not change the purse between setting the gold and
    // reading its label.
    game->engine().time().timeScale = 0;
    const double gold = 1.5e18;
    SetGold(gold);
    const double price = world->ResetLevelInfo->GetLevelUpCost();
    ASSERT_GE(price, 1000) << "the reset price reads differently in each notation";
    ASSERT_NE(ui().ShowForm<game::UIReset>(1), nullptr);
    game::UIReset* reset = ui().GetShowForm<game::UIReset>();
    ASSERT_NE(reset, nullptr);
    ASSERT_NE(ui().ShowForm<game::UISetting>(), nullptr);
    game->Advance(0.5);
    Frames(1);
    EXPECT_EQ(GoldText(), "1.5ab") << "the default notation writes today's texts";
    EXPECT_EQ(reset->lb_ResetCost->text(), game::BigNumber::Format(price, game::NumberNotation::Units));
    EXPECT_TRUE(Marked("notationPanel", "btnNotationUnits"));

    // The route leaves the default Units, comes back to it and ends on Engineering, so the value
    // saved for the restart is not the default. The gold cannot tell Scientific from Engineering
    // here: 18 is a multiple of three, so both write 1.5e18.
    const struct {
        const char* button;
        game::NumberNotation notation;
        const char* gold;
    } steps[] = {
        {"btnNotationScientific", game::NumberNotation::Scientific, "1.5e18"},
        {"btnNotationEngineering", game::NumberNotation::Engineering, "1.5e18"},
        {"btnNotationUnits", game::NumberNotation::Units, "1.5ab"},
        {"btnNotationEngineering", game::NumberNotation::Engineering, "1.5e18"},
    };
    for (const auto& step : steps) {
        Press(step.button);
        EXPECT_EQ(GoldText(), step.gold) << step.button;
        EXPECT_EQ(reset->lb_ResetCost->text(), game::BigNumber::Format(price, step.notation))
            << step.button << ": the open reset window follows at once";
        EXPECT_TRUE(Marked("notationPanel", step.button)) << step.button;
    }
    // If both notations wrote the price alike, the reset label would match in either one and the
    // loop would prove nothing about switching between them.
    EXPECT_NE(game::BigNumber::Format(price, game::NumberNotation::Units),
              game::BigNumber::Format(price, game::NumberNotation::Engineering));

    ASSERT_TRUE(Line("restart")) << out.str();
    game->engine().time().timeScale = 0;
    // This amount does separate the two exponent notations: Engineering keeps the exponent a
    // multiple of three, so 2.5e16 becomes 25e15.
    SetGold(2.5e16);
    Frames(1);
    EXPECT_EQ(game::TextSettingManager::Instance().Notation(), game::NumberNotation::Engineering);
    EXPECT_EQ(GoldText(), "25e15") << "the saved notation holds after a restart";
    PressSetting();
    EXPECT_TRUE(Marked("notationPanel", "btnNotationEngineering"));
    EXPECT_FALSE(Marked("notationPanel", "btnNotationUnits"));
}

TEST_F(TextSettingsScenarioTest, TheLanguageSwitchesAtOnceInEveryOpenWindowAndSurvivesARestart) {
    SetLocale("en_US.UTF-8");
    PlayToBattle();
    ASSERT_EQ(framework::I18N::Instance().language(), framework::LanguageCode::EN);
    ASSERT_TRUE(Line("press btnUpgrade")) << out.str();
    game->Advance(0.5);
    ASSERT_NE(ui().GetShowForm<game::UIUpgrade>(), nullptr);
    ASSERT_NE(ui().ShowForm<game::UISetting>(), nullptr);
    game->Advance(0.5);
    const std::vector<std::string> english = UpgradeTitles();
    ASSERT_FALSE(english.empty());
    EXPECT_EQ(SettingTitle(), "Settings");
    EXPECT_TRUE(Marked("languagePanel", "btnLanguageEN"));

    Press("btnLanguageCN");
    EXPECT_EQ(framework::I18N::Instance().language(), framework::LanguageCode::CN);
    EXPECT_EQ(SettingTitle(), "设置") << "a template label follows at once";
    const std::vector<std::string> chinese = UpgradeTitles();
    // Equal sizes are required before the loop, which uses one index for both lists.
    ASSERT_EQ(chinese.size(), english.size());
    for (std::size_t i = 0; i < chinese.size(); ++i)
        EXPECT_NE(chinese[i], english[i]) << "the code-set title of upgrade row " << i << " follows at once";
    EXPECT_TRUE(Marked("languagePanel", "btnLanguageCN"));
    EXPECT_FALSE(Marked("languagePanel", "btnLanguageEN"));

    Press("btnLanguageEN");
    EXPECT_EQ(UpgradeTitles(), english);
    // Ends on Chinese while LANG still says English, so after the restart only the saved choice
    // can explain a Chinese window.
    Press("btnLanguageCN");

    // The saved choice wins over the system's English.
    ASSERT_TRUE(Line("restart")) << out.str();
    EXPECT_EQ(framework::I18N::Instance().language(), framework::LanguageCode::CN);
    PressSetting();
    EXPECT_EQ(SettingTitle(), "设置");
    EXPECT_TRUE(Marked("languagePanel", "btnLanguageCN"));
}

struct LocaleCase {
    const char* lang;
    framework::LanguageCode language;
    const char* title;
};

class FirstStartLanguageTest : public TextSettingsScenarioTest, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(FirstStartLanguageTest, TheFirstStartFollowsTheSystemsLanguage) {
    SetLocale(GetParam().lang);
    PlayToBattle();
    EXPECT_EQ(framework::I18N::Instance().language(), GetParam().language);
    PressSetting();
    EXPECT_EQ(SettingTitle(), GetParam().title);
}

// The last case is a system language the game has no entry for here: fr_FR starts in Chinese, not
// in English. It also has no encoding suffix, unlike the other two.
INSTANTIATE_TEST_SUITE_P(Locales, FirstStartLanguageTest,
                         ::testing::Values(LocaleCase{"en_US.UTF-8", framework::LanguageCode::EN, "Settings"},
                                           LocaleCase{"zh_CN.UTF-8", framework::LanguageCode::CN, "设置"},
                                           LocaleCase{"fr_FR", framework::LanguageCode::CN, "设置"}));

}  // namespace
}  // namespace app
