/*
 * Carries saves through the export, import, list and restore commands and starts the game again to
 * see whether the player's progress came through. PlayAndQuit makes a recognisable run and returns
 * a Progress snapshot, Save runs one command in this process, and StartOn opens a folder and takes
 * a new snapshot to compare. A folder belongs to one running game at a time, so the game has to be
 * reset before a command changes its folder or another game starts on it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameApp.h"
#include "app/SaveCommand.h"
#include "app/support/GameScenarioTest.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveArchive.h"
#include "engine/storage/SaveBackups.h"
#include "engine/storage/StorageTestSupport.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/ResearchInfo.h"
#include "game/economy/ResearchManager.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldManager.h"

namespace app {
namespace {

namespace fs = std::filesystem;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// What the player sees of a run: the purse, the worlds, the current world's factories,
// the research and the tutorial.
struct Progress {
    double gold = 0;
    int diamonds = 0;
    int worldsUnlocked = 0;
    int factoriesUnlocked = 0;
    std::vector<int> factoryLevels;  // value and speed level of each factory, in order
    std::vector<int> researchLevels;
    int guide = 0;
    // Compares every field, gold exactly and without tolerance, so even a small drift in a round
    // trip fails.
    bool operator==(const Progress&) const = default;
};

// Lets a failed comparison print both snapshots in words.
std::ostream& operator<<(std::ostream& out, const Progress& p) {
    out << "gold " << p.gold << ", diamonds " << p.diamonds << ", worlds " << p.worldsUnlocked << ", factories "
        << p.factoriesUnlocked << ", guide " << p.guide << ", levels";
    for (int l : p.factoryLevels) out << " " << l;
    out << ", research";
    for (int l : p.researchLevels) out << " " << l;
    return out;
}

Progress ProgressShown() {
    Progress p;
    game::PlayerManager& player = game::PlayerManager::Instance();
    game::WorldManager& worlds = game::WorldManager::Instance();
    p.gold = player.Gold();
    p.diamonds = player.Diamond();
    p.worldsUnlocked = worlds.UnlockCount();
    p.factoriesUnlocked = worlds.FactoryUnlockCount();
    for (const auto& factory : worlds.CurrentWorldInfo->FactoryList) {
        // A locked factory adds -1 twice, so it differs from an open one at a low level and each
        // factory keeps two places in the list.
        p.factoryLevels.push_back(factory->IsUnlock() ? factory->ValueLevel() : -1);
        p.factoryLevels.push_back(factory->IsUnlock() ? factory->SpeedLevel() : -1);
    }
    for (const auto& item : game::ResearchManager::Instance().researchList) p.researchLevels.push_back(item->Level());
    p.guide = static_cast<int>(worlds.CurrentGuideType());
    return p;
}

class SaveTransferScenarioTest : public test::GameScenarioTest {
protected:
    ~SaveTransferScenarioTest() override { fs::remove_all(otherDir); }

    // Plays a run that changed everything a save keeps, and ends it.
    Progress PlayAndQuit() {
        StartToBattle();
        PassGuide();
        game::PlayerManager::Instance().GoldInterface().AddGold(123456.0);
        game::PlayerManager::Instance().GoldInterface().AddDiamond(42);
        game::WorldManager& worlds = game::WorldManager::Instance();
        auto& factories = worlds.CurrentWorldInfo->FactoryList;
        EXPECT_TRUE(factories[0]->IsUnlock() || factories[0]->UnlockFactory(true));
        EXPECT_TRUE(factories[1]->UnlockFactory(true));
        factories[1]->ProduceValueLevelInfo->SetLevel(7);
        factories[1]->ProduceSpeedLevelInfo->SetLevel(3);
        auto& research = game::ResearchManager::Instance().researchList;
        EXPECT_FALSE(research.empty());
        // The expectation above does not stop the function, and front() on an empty list is
        // undefined.
        if (!research.empty()) research.front()->LevelInfo->SetLevel(2);
        Frames(2);
        // Taken before the reset, because the singletons it reads end with the game.
        Progress played = ProgressShown();
        game.reset();
        return played;
    }
    int Save(const fs::path& folder, const std::string& action, const std::string& argument = {}) {
        GameOptions o;
        o.command = GameOptions::Command::Save;
        o.saveDir = folder.string();
        o.saveAction = action;
        o.saveArgument = argument;
        // Both streams start empty, so a check cannot match text from an earlier command.
        out.str("");
        err.str("");
        return RunSaveCommand(o, out, err, 1798286400);
    }
    Progress StartOn(const fs::path& folder) {
        GameOptions o = options;
        o.saveDir = folder.string();
        // The new game is built before the old one is released, so callers must have reset game
        // beforehand or the two would overlap.
        game = std::make_unique<GameApp>(o);
        StartToBattle();
        return ProgressShown();
    }

    // A sibling of saveDir, which the base class has already set when this is initialised.
    fs::path otherDir = fs::path(saveDir.string() + "-other");
    std::ostringstream out, err;
};

TEST_F(SaveTransferScenarioTest, AnExportedSaveImportedIntoAFreshFolderShowsTheSameGame) {
    // Leftovers of an interrupted run would mean the folder is not fresh.
    fs::remove_all(otherDir);
    const Progress played = PlayAndQuit();
    const fs::path file = saveDir / "kept.json";
    ASSERT_EQ(Save(saveDir, "export", file.string()), 0) << err.str();
    EXPECT_TRUE(Has(out.str(), file.string())) << out.str();

    ASSERT_EQ(Save(otherDir, "import", file.string()), 0) << err.str();
    EXPECT_TRUE(Has(out.str(), "the previous save is kept in")) << out.str();
    const Progress imported = StartOn(otherDir);
    EXPECT_EQ(imported, played);
    // The run added 123456 gold, so this rules out two equal but empty games passing the
    // comparison.
    EXPECT_GT(imported.gold, 100000);
    EXPECT_EQ(imported.guide, static_cast<int>(game::GuideType::End));
}

TEST_F(SaveTransferScenarioTest, ADamagedImportIsRefusedAndTheGameIsAsItWas) {
    const Progress played = PlayAndQuit();
    ASSERT_EQ(Save(saveDir, "export", (saveDir / "good.json").string()), 0) << err.str();
    std::string text = storage_test::ReadBytes(saveDir / "good.json");
    // The offset counts from the opening quote of the key and lands beyond it, in the value. The
    // flip changes one character and not the length: '1' (0x31), for instance, would become '5'
    // (0x35).
    text[text.find("\"value\"") + 12] ^= 0x04;  // one bit of the first value
    storage_test::WriteBytes(saveDir / "bad.json", text);
    const std::string before = storage_test::ReadBytes(saveDir / "save.db");
    EXPECT_EQ(Save(saveDir, "import", (saveDir / "bad.json").string()), 1);
    EXPECT_TRUE(Has(err.str(), "the save was not changed")) << err.str();
    EXPECT_TRUE(storage_test::HasBytes(saveDir / "save.db", before));
    EXPECT_EQ(StartOn(saveDir), played);
}

TEST_F(SaveTransferScenarioTest, ARunningGameHoldsTheSaveAgainstEveryCommandButList) {
    StartToBattle();
    // A genuine export, made from a folder no game is using, so the import below can only be
    // refused for the lock and not for a bad file.
    ASSERT_EQ(Save(otherDir, "export", (otherDir / "x.json").string()), 0) << err.str();
    for (const auto& [action, argument] :
         std::vector<std::pair<std::string, std::string>>{{"export", (saveDir / "out.json").string()},
                                                          {"import", (otherDir / "x.json").string()},
                                                          {"restore", "backup-20261226-120000.db"}}) {
        EXPECT_EQ(Save(saveDir, action, argument), 1) << action;
        EXPECT_TRUE(Has(err.str(), "another copy of the game is using the save folder")) << err.str();
    }
    // The refused export must not leave a file behind either.
    EXPECT_FALSE(fs::exists(saveDir / "out.json"));
    EXPECT_EQ(Save(saveDir, "list"), 0);
}

TEST_F(SaveTransferScenarioTest, TheGameKeepsRollingCopiesThatListAndRestoreBringBack) {
    StartToBattle();  // the run's first copy is made during start-up, a few pages a frame
    ASSERT_NE(game->backups(), nullptr);
    // Its last stage waits for the disk on a thread of its own while frames go on.
    for (int frame = 0; frame < 3000 && game->backups()->busy(); ++frame) {
        // Steps advance only game time, so the sleep gives the disk thread real time. The limit of
        // 3000 frames keeps a stuck copy from hanging the test.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game->Step(kStep);
    }
    EXPECT_FALSE(game->backups()->busy());
    EXPECT_EQ(game->backups()->completed(), 1);
    PassGuide();
    // Added after the copy was made, so 1e9 gold marks the newer save: the current one has at
    // least that much, the rolling copy less.
    game::PlayerManager::Instance().GoldInterface().AddGold(1e9);
    Frames(2);
    game.reset();

    auto entries = engine::SaveBackups::List(engine::SaveBackups::FolderOf(saveDir));
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_EQ(Save(saveDir, "list"), 0);
    EXPECT_TRUE(Has(out.str(), entries[0].name)) << out.str();
    EXPECT_TRUE(Has(out.str(), "rolling")) << out.str();

    EXPECT_GE(StartOn(saveDir).gold, 1e9);
    EXPECT_EQ(game->backups()->completed(), 0) << "not due again within the hour";
    game.reset();
    ASSERT_EQ(Save(saveDir, "restore", entries[0].name), 0) << err.str();
    EXPECT_LT(StartOn(saveDir).gold, 1e9);
    game.reset();
    ASSERT_EQ(Save(saveDir, "list"), 0);
    EXPECT_TRUE(Has(out.str(), "before-restore-")) << out.str();
    std::string kept;
    // The restore puts the replaced save aside under this prefix, and its name is needed to undo
    // the restore.
    for (const auto& e : engine::SaveBackups::List(engine::SaveBackups::FolderOf(saveDir)))
        if (e.name.starts_with("before-restore-")) kept = e.name;
    ASSERT_EQ(Save(saveDir, "restore", kept), 0) << err.str();
    EXPECT_GE(StartOn(saveDir).gold, 1e9) << "the save replaced by the restore came back";
}

}  // namespace
}  // namespace app
