#include "app/Gallery.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/Drawing.h"
#include "app/GameApp.h"
#include "framework/i18n/I18N.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FarmAnimalInfo.h"
#include "game/economy/FarmInfo.h"
#include "game/economy/FarmMgr.h"
#include "game/economy/FlyRewardType.h"
#include "game/economy/LoungeInfo.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldManager.h"
#include "game/economy/windows/FarmUpgradeInfo.h"
#include "game/gift/GiftInfo.h"
#include "game/startup/GameStateMgr.h"
#include "game/startup/WindowDeclarations.h"
#include "game/ui/UI.h"
#include "game/ui/UICanvas.h"
#include "game/ui/main/UIMain.h"

namespace app {

namespace {

// Windows open with a 0.2 s scale-up; half a second shows them settled.
constexpr double kSettleSeconds = 0.5;
// Start-up, the loading screen and the first frames of play.
constexpr double kStartLimitSeconds = 120;

std::string ShortName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

game::FactoryInfo* Factory(int worldID, int sortID) {
    game::WorldInfo* world = game::WorldManager::Instance().GetWorldInfo(worldID);
    return world ? world->GetFactory(sortID) : nullptr;
}

game::FarmAnimalInfo* FirstAnimal() {
    for (const auto& [id, farm] : game::FarmMgr::Instance().farmDic)
        for (const auto& [type, animal] : farm->animalDic)
            if (animal) return animal.get();
    return nullptr;
}

// What the game itself hands each window when it opens it, so the picture shows real
// contents: the first factory, the first world, its first lounge, a new player's gift,
// three hours away, the first animal of the farm, a gift of each kind, a gold flyer's offer.
game::UIArgs ArgsFor(const std::string& window) {
    if (window == "UIResearch" || window == "UIUnlock") return {window == "UIResearch" ? 1 : 2};
    if (window == "UIUnlockWorld") return {2};
    if (window == "UIReset") return {1};
    if (window == "UIUnlockShow") return {Factory(1, 1)};
    if (window == "Win_BlockUnlockedWindow") {
        game::WorldInfo* world = game::WorldManager::Instance().GetWorldInfo(1);
        game::LoungeInfo* lounge = world && !world->LoungeInfoList.empty() ? world->LoungeInfoList.front().get()
                                                                           : nullptr;
        return {lounge};
    }
    if (window == "UIMessage") return {framework::I18N::Instance().getValue("GoldNoEnough")};
    if (window.starts_with("UIOffline")) return {std::int64_t{3 * 3600}};
    if (window == "UINew") return {std::make_shared<game::GiftInfo>(game::GiftType::New)};
    if (window == "UIGift") return {std::make_shared<game::GiftInfo>(game::GiftType::GoldProduct, 1500.0)};
    if (window == "UIRandomGift") return {std::make_shared<game::GiftInfo>(game::GiftType::Gift, 800.0)};
    if (window == "UIFlyReward") return {game::FlyRewardType::Coin, 2250.0};
    if (window == "UIAchievementComponent") return {std::string("+10%")};
    if (window == "UIFarmAnimalUp") return {FirstAnimal()};
    if (window == "UIFarmUpgrade") return {game::FarmUpgradeInfo(nullptr, FirstAnimal())};
    return {};
}

bool Showing(std::type_index type) {
    if (game::UI* ui = game::UI::Existing())
        for (game::UICanvas* canvas : ui->ShowUIList())
            if (canvas && canvas->baseUI && std::type_index(typeid(*canvas->baseUI)) == type) return true;
    return false;
}

void Close(std::type_index type) {
    game::UI* ui = game::UI::Existing();
    if (!ui) return;
    const std::vector<game::UICanvas*> showing = ui->ShowUIList();
    for (game::UICanvas* canvas : showing)
        if (canvas && canvas->baseUI && std::type_index(typeid(*canvas->baseUI)) == type) {
            ui->RemoveShowingForm(canvas);
            canvas->baseUI->CloseForm();
        }
}

// The lock window's shooting camera goes on drawing to the screen after the window
// closes (it has no engine render target), covering the world; it is drawn last.
constexpr const char* kDrawnLast = "UILock";

class Gallery {
public:
    Gallery(GameApp& game, std::filesystem::path dir) : game_(game), dir_(std::move(dir)) {
        for (const game::WindowDeclaration& window : game::WindowDeclarations())
            if (Showing(window.type)) resident_.push_back(window.type);
    }

    void Settle(double seconds) { game_.Advance(seconds); }

    void Shoot(const std::string& name) {
        GalleryShot shot;
        shot.name = name;
        shot.file = (dir_ / (name + ".png")).string();
        std::string message;
        if (!SaveScreenshot(game_.engine(), shot.file, message, &shot.missingSprites)) shot.problem = message;
        shots_.push_back(std::move(shot));
    }

    void Fail(const std::string& name, const std::string& problem) { shots_.push_back({name, {}, {}, problem}); }

    // Each window the game has not drawn yet, opened as the game opens it. A window that
    // refuses what it is shown (a factory still locked) waits for a later pass, when the
    // world has more to show; `last` draws the ones left and names those still refused.
    void Windows(bool last) {
        std::vector<game::WindowDeclaration> waiting;
        for (game::WindowDeclaration& window : pending_) {
            const std::string name = ShortName(window.path);
            if (name == kDrawnLast && !last) {
                waiting.push_back(std::move(window));
                continue;
            }
            const bool resident = Showing(window.type);
            if (!window.open || !window.open(ArgsFor(name))) {
                if (last) Fail("Window_" + name, "the window did not open (see the log)");
                else waiting.push_back(std::move(window));
                continue;
            }
            Settle(kSettleSeconds);
            Shoot("Window_" + name);
            // The main interface stays: every other screen is drawn over it.
            if (!resident) Close(window.type);
            Settle(kSettleSeconds);
        }
        pending_ = std::move(waiting);
    }

    // Closes what play opened on its own (the celebration of a new factory), so a world
    // is seen as the player sees it between windows.
    void CloseExtras() {
        game::UI* ui = game::UI::Existing();
        if (!ui) return;
        const std::vector<game::UICanvas*> showing = ui->ShowUIList();
        for (game::UICanvas* canvas : showing) {
            if (!canvas || !canvas->baseUI) continue;
            const std::type_index type(typeid(*canvas->baseUI));
            if (std::find(resident_.begin(), resident_.end(), type) == resident_.end()) Close(type);
        }
        Settle(kSettleSeconds);
    }

    // A world as a new player finds it, then with every factory open at its highest levels.
    void World(int worldID) {
        game::WorldManager& worlds = game::WorldManager::Instance();
        game::WorldInfo* world = worlds.GetWorldInfo(worldID);
        const std::string name = "World" + std::to_string(worldID);
        if (!world) return Fail(name + "_Early", "no such world");
        if (!world->IsUnlock() && !world->UnlockWorld(true)) return Fail(name + "_Early", "the world did not unlock");
        worlds.ChangeCurrentWorldInfo(world);
        if (game::UI* ui = game::UI::Existing())
            if (auto* main = ui->GetForm<game::UIMain>()) main->LookAtWorld(worldID - 1);
        // The first factory opens as a new player's does.
        if (game::FactoryInfo* first = world->GetFactory(1); first && !first->IsUnlock()) first->UnlockFactory(true);
        Settle(4);
        CloseExtras();
        Shoot(name + "_Early");
        if (worldID == 1) Windows(false);
        worlds.GM_UnlockAllFactory();
        worlds.GM_UnlockFactoryLevelMax();
        Settle(6);
        CloseExtras();
        Shoot(name + "_Late");
        if (worldID == 1) Windows(false);
    }

    const std::vector<GalleryShot>& shots() const { return shots_; }

private:
    GameApp& game_;
    std::filesystem::path dir_;
    std::vector<GalleryShot> shots_;
    std::vector<std::type_index> resident_;  // windows showing when the gallery began
    std::vector<game::WindowDeclaration> pending_ = game::WindowDeclarations();
};

}  // namespace

int RunGallery(const GameOptions& options, std::ostream& out) {
    if (!DrawingBuiltIn()) {
        out << "tycoon gallery: " << kDrawingNotBuiltIn << "\n";
        return 1;
    }
    const std::filesystem::path dir(options.galleryDir);
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (!std::filesystem::is_directory(dir)) {
        out << "tycoon gallery: cannot make the folder " << dir.string() << "\n";
        return 1;
    }
    // A fresh game on a save of its own, so the player's progress is never touched.
    const std::filesystem::path save =
        std::filesystem::temp_directory_path() / ("tycoon-gallery-" + std::to_string(::getpid()));
    std::filesystem::remove_all(save, error);
    std::filesystem::create_directories(save, error);
    GameOptions play = options;
    play.command = GameOptions::Command::Headless;
    play.saveDir = save.string();
    play.privacyAgreed = true;  // the gallery plays a player who has agreed, like a headless run
    int exitCode = 0;
    {
        GameApp game(play);
        if (game.saveProblem().fatal) {
            out << "tycoon gallery: " << game.saveProblem().message << "\n";
            return 1;
        }
        if (!game.Start() || !game.StepUntilBattle(kStartLimitSeconds)) {
            out << "tycoon gallery: the game did not start (see the log)\n";
            return 1;
        }
        Gallery gallery(game, dir);
        gallery.Settle(2);
        gallery.Shoot("World1_Start");
        // Enough of both currencies that prices show as affordable.
        game::PlayerManager::Instance().GoldInterface().AddGold(1e7);
        game::PlayerManager::Instance().GoldInterface().AddDiamond(500);
        for (int world = 1; world <= 3; ++world) gallery.World(world);
        gallery.Windows(true);

        std::vector<std::string> pictures;
        for (const GalleryShot& shot : gallery.shots()) {
            if (!shot.problem.empty()) {
                out << shot.name << ": not drawn: " << shot.problem << "\n";
                exitCode = 1;
                continue;
            }
            pictures.push_back(shot.file);
            out << shot.name << ": " << shot.file;
            if (!shot.missingSprites.empty()) {
                exitCode = 1;
                out << ": drawn as plain colour, no picture for";
                for (const std::string& sprite : shot.missingSprites) out << " " << sprite;
            }
            out << "\n";
        }
        std::string message;
        const std::string sheet = (dir / "ContactSheet.png").string();
        if (SaveContactSheet(pictures, sheet, message)) {
            out << "contact sheet: " << sheet << "\n";
        } else {
            out << "contact sheet: not saved: " << message << "\n";
            exitCode = 1;
        }
        game.Shutdown();
    }
    std::filesystem::remove_all(save, error);
    return exitCode;
}

}  // namespace app
