#pragma once

#include <memory>

#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"
#include "game/economy/IOfflineInterface.h"
#include "game/economy/windows/FactoryWindows.h"
#include "game/economy/windows/SceneWindows.h"
#include "game/guide/GuideManager.h"
#include "game/startup/GameState.h"

namespace engine {
class Camera;
}

namespace game {

/// The start-up state machine: from an empty process through configuration,
/// managers, pooled assets and the world scene to Battle, where the game stays.
/// It also opens the offline-earnings window for the offline manager.
class GameStateMgr : public Singleton<GameStateMgr>, public IOfflineInterface {
public:
    /// Opens the offline-earnings window with the seconds the game was away.
    void ShowUIOffice(std::int64_t endSecTime) override;

    GameState curState() const { return curState_; }
    GameState preState() const { return preState_; }
    /// Stores a different state and emits GameStateChange; the same state does nothing.
    void SetCurState(GameState state);

    /// The only way states change: stores the state, then runs its entry work.
    void SwitchState(GameState state);

    /// The interface roots built while Loading.
    void CreateUI();
    void CreateWorldCanvas();
    void CreateUIWorldCamera();
    void OpenSceneCameraRenderer();
    void CloseSceneCameraRenderer();

private:
    void EnterLoading();
    void EnterInitManager();
    void EnterLoadAsset();
    void EnterLogin();
    void EnterMain();
    void EnterLoadBattle();
    void EnterBattle();
    void Advance();
    /// The main tutorial, with the world manager as its condition source, handed to it.
    void InstallGuide();

    engine::Routine LoadingRoutine();
    engine::Routine LoadBattleRoutine();

    engine::Camera* uiWorldCamera_ = nullptr;
    GameState curState_ = GameState::None;
    GameState preState_ = GameState::None;
    FactoryWindows factoryWindows_;
    SceneWindows sceneWindows_;
    std::unique_ptr<GuideManager> guideManager_;
};

}  // namespace game
