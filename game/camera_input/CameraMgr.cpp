/*
 * Keeps one weakly held camera per battle type and shows a scene by switching the cameras' nodes
 * on and off.
 */
#include "game/camera_input/CameraMgr.h"

#include "engine/scene/Node.h"
#include "game/core/EnumNames.h"

namespace game {

void CameraMgr::Init() {
    engine::Camera* main = engine::Camera::main();
    if (!main) {
        WarnLog("no main camera to show the factory scene");
        return;
    }
    AddCamera(BattleType::Factory, main);
}

void CameraMgr::AddCamera(BattleType battleType, engine::Camera* camera) {
    if (!camera) {
        ErrLog("AddCamera: no camera given for " + EnumName(battleType));
        return;
    }
    auto [it, added] = cameraDict.try_emplace(battleType, camera);
    if (added) return;
    if (!it->second) {
        it->second = camera;  // the camera registered before is gone
        return;
    }
    // Registering the same camera twice passes quietly; a different live one is reported and the
    // first stays.
    if (it->second.Get() != camera) ErrLog("AddCamera: a camera is already registered for " + EnumName(battleType));
}

// A type with no live camera leaves every registered camera switched off; destroyed cameras are
// skipped.
void CameraMgr::ShowCameraByBattleType(BattleType battleType) {
    for (auto& [type, camera] : cameraDict)
        if (engine::Camera* live = camera.Get()) live->node()->SetActive(type == battleType);
}

engine::Camera* CameraMgr::GetCamera(BattleType battleType) const {
    auto it = cameraDict.find(battleType);
    return it == cameraDict.end() ? nullptr : it->second.Get();
}

}  // namespace game
