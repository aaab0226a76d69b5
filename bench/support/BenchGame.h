#pragma once

#include <filesystem>
#include <memory>

#include "app/GameApp.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/startup/GameStateMgr.h"

namespace bench {

/// A game played headless on the shipped data up to Battle, half a second in, with the
/// main interface showing; its save lives in `saveDir`, emptied first.
inline std::unique_ptr<app::GameApp> StartGame(const std::filesystem::path& saveDir) {
    engine::Log::ClearSinks();
    std::filesystem::remove_all(saveDir);
    app::GameOptions options;
    options.saveDir = saveDir.string();
    options.resourcesDir = TYCOON_RESOURCES_DIR;
    options.privacyAgreed = true;  // a benchmark plays a player who has agreed
    engine::Resources::SetGeneratedRoot(TYCOON_GENERATED_DIR);
    auto game = std::make_unique<app::GameApp>(options);
    game->Start();
    for (int i = 0; i < 600 && game::GameStateMgr::Instance().curState() != game::GameState::Battle; ++i)
        game->Step(options.step);
    game->Advance(0.5);
    return game;
}

}  // namespace bench
