#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "game/camera_input/IWatchWorldSource.h"
#include "game/economy/BattleType.h"
#include "game/economy/IWorldRootView.h"
#include "game/economy/WorldManager.h"
#include "game/persistence/DataMonBehaviour.h"

namespace game {

class CameraMoveComponent;
class ISceneWindowInterface;

/// The root of the world scene: the worlds hang below it. It switches between the
/// factory and the farm scene and turns taps on the scenery into their owners' actions.
class LoadComponent : public DataMonBehaviour<WorldManager>, public IWorldRootView, public IWatchWorldSource {
public:
    /// A press and release further apart than this (pixels) is a drag, not a tap.
    static constexpr float kTapTolerance = 0.5f;

    /// The world camera controller, the first one in the scene when the root wakes.
    CameraMoveComponent* cameraMoveComponent = nullptr;
    bool init = false;
    /// The factory scene's light object.
    engine::Node* factoryLight = nullptr;
    engine::Vector3 startPos;

    /// The windows taps open; installed by the window manager.
    static inline ISceneWindowInterface* windowInterface = nullptr;
    static void SetWindowInterface(ISceneWindowInterface* windows) { windowInterface = windows; }
    /// The root the world manager is bound to, or none.
    static LoadComponent* Current();

    void Awake() override;

    // IWorldRootView
    engine::Node* SceneNode() override { return node(); }
    void LoadData(WorldManager* worldManager) override;
    void InitData() override;

    void OnShowBattleType();
    void ShowBattleType(BattleType battleType);
    void OnTouchStartWithOutUI(engine::Vector3 p);
    void OnTouchEndWithOutUI(engine::Vector3 p);

    // IWatchWorldSource
    std::vector<IWatchWorld*> GetWatchWorlds() override;
    void ChangeCurrentWorld(IWatchWorld* world) override;

    /// Whether the world camera looks at `world`.
    bool IsWatching(const WorldInfo* world) const;
};

}  // namespace game
