/*
 * Walks through saving a game to a file and bringing it back with the buttons a player would
 * press. Different gold amounts mark the states: the one exported, the one played since and the
 * one that must survive. The toast gives the immediate answer, while an accepted import happens
 * later, so the tests advance simulated time past its delay before they look at the purse and the
 * backups.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/support/ScriptedScenarioTest.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveBackups.h"
#include "engine/storage/StorageTestSupport.h"
#include "engine/ui/Text.h"
#include "framework/i18n/I18N.h"
#include "game/economy/PlayerManager.h"
#include "game/ui/UI.h"
#include "game/ui/windows/UIMessage.h"

namespace app {
namespace {

namespace fs = std::filesystem;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The settings window's export and import as the player uses them on the desktop.
class SettingsSaveScenarioTest : public test::ScriptedScenarioTest {
protected:
    // Empty when no message is showing, so a missing toast fails a comparison instead of crashing.
    std::string Toast() {
        auto* message = game::UI::Instance()->GetShowForm<game::UIMessage>();
        return message && message->lb_message ? message->lb_message->text() : std::string();
    }
    // A failed ASSERT leaves only this helper; the calling test goes on with its next statement.
    void Press(const std::string& button) {
        ASSERT_TRUE(Line("press " + button)) << out.str();
        game->Advance(0.1);
    }
    void OpenSettings() {
        Press("btnSetting");
        game->Advance(0.3);
    }
    double Gold() { return game::PlayerManager::Instance().Gold(); }
    // Builds the expected text through the same lookup as the game, so no wording is fixed in the
    // tests.
    static std::string Said(const std::string& key, const std::string& detail) {
        return framework::I18N::Instance().getValue(key, detail);
    }
};

TEST_F(SettingsSaveScenarioTest, ExportThenImportBringsTheExportedGameBackAfterARestart) {
    PlayToBattle();
    ASSERT_TRUE(Line("gm gold 777777")) << out.str();
    OpenSettings();
    Press("btnExport");
    ASSERT_TRUE(fs::is_regular_file(game->exportFile()));
    EXPECT_EQ(Toast(), Said("^SaveExported", game->exportFile().string()));

    // Moves the purse away from the exported amount; otherwise an import that did nothing would
    // pass.
    ASSERT_TRUE(Line("gm gold 5")) << out.str();
    Press("btnImport");
    EXPECT_EQ(Toast(), Said("^SaveImportStarted", game->exportFile().string()));
    EXPECT_TRUE(game->importPending());
    // The press only schedules the import, so the game must run beyond the delay before it is no
    // longer pending.
    game->Advance(GameApp::kImportDelaySeconds + 2.0);
    EXPECT_FALSE(game->importPending());
    ASSERT_TRUE(game->StepUntilBattle(10.0));
    // A range leaves room for gold earned meanwhile, yet excludes both the 5 and a doubled
    // 1555554.
    EXPECT_GE(Gold(), 777777.0);
    EXPECT_LT(Gold(), 800000.0);

    // The save the import replaced is kept, with the 5 gold it held.
    std::string kept;
    for (const auto& e : engine::SaveBackups::List(engine::SaveBackups::FolderOf(saveDir)))
        if (e.name.starts_with("before-import-")) kept = e.name;
    ASSERT_FALSE(kept.empty());
    std::string error;
    auto previous = engine::KeyValueStore::ReadSnapshot(engine::SaveBackups::FolderOf(saveDir) / kept, error);
    ASSERT_TRUE(previous) << error;
    // Asked first because std::stod throws on text that holds no number.
    ASSERT_TRUE(previous->HasKey("Player_Gold_World_0"));
    // Tells the replaced save, with about 5, from the exported one with 777777.
    EXPECT_LT(std::stod(previous->GetString("Player_Gold_World_0")), 1000.0);
}

TEST_F(SettingsSaveScenarioTest, ADamagedExportIsRefusedInTheWindowAndTheGamePlaysOn) {
    PlayToBattle();
    ASSERT_TRUE(Line("gm gold 1000")) << out.str();
    OpenSettings();
    Press("btnImport");
    EXPECT_EQ(Toast(), Said("^SaveImportMissing", game->exportFile().string()));
    Press("btnExport");
    // Half of the text never reaches its closing brackets, which makes the file incomplete JSON.
    std::string text = storage_test::ReadBytes(game->exportFile());
    storage_test::WriteBytes(game->exportFile(), text.substr(0, text.size() / 2));
    // The export holds 1000, so at least 2000 at the end means that it was not applied.
    ASSERT_TRUE(Line("gm gold 2000")) << out.str();
    game->Advance(2.5);  // the last toast closes
    Press("btnImport");
    EXPECT_TRUE(Has(Toast(), Said("^SaveImportRefused", "it is not a complete JSON file"))) << Toast();
    EXPECT_FALSE(game->importPending());
    // Runs past the delay, so an import scheduled by mistake would have happened by now.
    game->Advance(GameApp::kImportDelaySeconds + 1.0);
    EXPECT_GE(Gold(), 2000.0);
    // Nothing was replaced, so no backup may have been made.
    for (const auto& e : engine::SaveBackups::List(engine::SaveBackups::FolderOf(saveDir)))
        EXPECT_FALSE(e.name.starts_with("before-import-")) << e.name;
}

}  // namespace
}  // namespace app
