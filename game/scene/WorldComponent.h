#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "game/camera_input/IWatchWorld.h"
#include "game/economy/IWorldView.h"
#include "game/economy/WorldInfo.h"
#include "game/persistence/DataMonBehaviour.h"
#include "game/scene/SceneUnlockPanel.h"
#include "game/scene/WorldTouchItemInterface.h"

namespace game {

/// A world's scenery: locked or unlocked scenery, the pointer inviting to unlock or
/// reset the world, and the area the world camera may show.

class WorldComponent : public DataMonBehaviour<WorldInfo>,
                       public IWorldView,
                       public IWatchWorld,
                       public WorldTouchItemInterface {
public:
    /// Worlds stand side by side, this far apart.
    static constexpr float kWorldSpacing = 200.0f;

    float Width = 0;
    float Height = 0;
    engine::Vector3 centerPos;
    int PrefabWorldID = 0;
    engine::Node* Unlock = nullptr;
    engine::Node* Lock = nullptr;
    engine::Node* Finger = nullptr;
    /// The world's unlock panel, shown while the paid unlock waits.
    SceneUnlockPanel<WorldInfo>* uIUnlock = nullptr;
    engine::Node* WorkerBirth = nullptr;
    engine::Node* nd_unlockTip = nullptr;
    engine::Node* nd_resetTip = nullptr;

    void Awake() override;

    // IWorldView
    int GetPrefabWorldID() const override { return PrefabWorldID; }
    void SetPrefabWorldID(int worldID) override { PrefabWorldID = worldID; }
    engine::Node* SceneNode() override { return node(); }
    void LoadData(WorldInfo* worldInfo) override;
    void InitData() override;
    void OnUpdate() override;

    // IWatchWorld
    CameraArea GetCameraArea() const override;
    void SetSceneryActive(bool active) override;
    void ApplySky() override {}
    void ShowWorldInfo() override;
    void HideWorldInfo() override;
    bool IsUnlocked() const override { return Data && Data->IsUnlock(); }

    void ShowTouchInfo(TouchType touchType) override;

private:
    void FindTips();
};

}  // namespace game
