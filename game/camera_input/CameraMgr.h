#pragma once

#include <map>

#include "engine/render/Camera.h"
#include "game/core/Singleton.h"
#include "game/economy/BattleType.h"

namespace game {

/// The camera of each scene the player can look at; only one shows at a time.
class CameraMgr : public Singleton<CameraMgr> {
public:
    std::map<BattleType, engine::Weak<engine::Camera>> cameraDict;

    /// Registers the main camera for the factory scene.
    void Init() override;
    /// Registers a camera for a scene; a scene keeps the first camera registered for it.
    void AddCamera(BattleType battleType, engine::Camera* camera);
    /// Each registered camera's object is active exactly when its scene is the given one.
    void ShowCameraByBattleType(BattleType battleType);
    /// The camera registered for the scene, or nothing.
    engine::Camera* GetCamera(BattleType battleType) const;

private:
    friend class Singleton<CameraMgr>;
    CameraMgr() = default;
};

}  // namespace game
