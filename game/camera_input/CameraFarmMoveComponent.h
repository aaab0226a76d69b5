#pragma once

#include "engine/scene/Node.h"
#include "game/camera_input/BaseCameraMoveComponent.h"

namespace game {

/// The farm camera's controller: pans on drags outside the interface and keeps the view
/// inside the farm's area. It has no zoom and no focus, and runs every frame; the farm
/// sets its look target.
class CameraFarmMoveComponent : public BaseCameraMoveComponent {
public:
    CameraFarmMoveComponent() { MoveSpeed = 30; }

    /// First setup, once per run, looking at birthPos; needs a look target.
    void InitData(engine::Node* birthPos);
    /// Moves the look point to a world position on the ground plane.
    void SetWatchPos(engine::Vector3 position);

    ICameraLookTarget* LookTarget() const { return Target(); }
    void SetLookTarget(ICameraLookTarget* target) { SetTarget(target); }

protected:
    bool RunsFrame() const override { return true; }
    bool MeasuresPerspective() const override { return false; }
};

}  // namespace game
