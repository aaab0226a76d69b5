#pragma once

#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/camera_input/ICameraLookTarget.h"
#include "game/camera_input/WatchType.h"
#include "game/core/BaseMonBehaviour.h"

namespace game {

/// The rig both camera controllers share. "angleNode" stands at the look target's
/// centre, turned only to the camera's yaw; its child "moveNode" is the point the camera
/// looks at, at local position currentPos (x sideways, z in depth). Each frame the view
/// extent on the ground plane is measured, the look point kept inside the target's
/// area and the orthographic size eased towards endOrthoSize; late in the frame
/// moveNode eases towards currentPos and the camera is placed `distance` behind it
/// along its own forward direction. The camera's rotation is never changed.
///
/// Drags outside the interface pan the look point in Move mode. Heights in currentPos
/// are taken relative to angleNode, so a target whose centre is not at height 0 keeps
/// the look point on its ground plane.
class BaseCameraMoveComponent : public BaseMonBehaviour {
public:
    static constexpr float kSizeSmoothTime = 0.05f;
    static constexpr float kMoveSmoothTime = 0.1f;

    engine::Weak<engine::Node> angleNode;
    engine::Weak<engine::Node> moveNode;
    engine::Vector3 currentPos;
    engine::Plane plane;
    float distance = 0;
    float cameraWatchWidth = 0;
    float cameraWatchHeight = 0;
    float endOrthoSize = 0;
    float speed = 0;
    engine::Vector3 velocity;
    engine::Vector2 startTouchPos;
    engine::Vector3 _prevPosition;
    /// World units per screen width or height dragged.
    float MoveSpeed = 10;
    WatchType watchType = WatchType::Move;
    engine::Weak<engine::Camera> selfCamera;
    bool isInit = false;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    /// Measures the view's extent on the ground plane; nothing without a look target.
    void RefreshCameraSize();
    /// Keeps the look point inside the target's area; nothing without a look target.
    void CheckCurrentPos();

    void OnTouchStartWithOutUI(engine::Vector3 p);
    void OnTouchMoveWithOutUI(engine::Vector3 p);

protected:
    ICameraLookTarget* Target() const;
    void SetTarget(ICameraLookTarget* target);

    /// Whether the frame steps run yet.
    virtual bool RunsFrame() const = 0;
    /// Whether a perspective camera's extent is measured (else the last one is kept).
    virtual bool MeasuresPerspective() const = 0;

    /// Makes angleNode if it is missing, turned to the camera's yaw.
    void EnsureAngleNode();
    /// Moves angleNode to the look target's centre.
    void PlaceAngleNode(const CameraArea& area);
    /// Makes moveNode with the ground plane and the camera's distance to it; answers
    /// where the camera's forward ray meets the plane.
    engine::Vector3 CreateMoveNode(const CameraArea& area);
    /// The point moved along the camera's forward direction onto the plane; the origin
    /// when it misses.
    engine::Vector3 ProjectOnPlane(engine::Vector3 point) const;
    /// A world position in angleNode's frame.
    engine::Vector3 ToAngleFrame(engine::Vector3 world) const;
    /// moveNode's height in angleNode's frame, 0 without it.
    float MoveNodeHeight() const;

private:
    void RefreshOrthographicSize(const engine::Camera& camera);
    void RefreshPerspectiveSize(const engine::Camera& camera);

    ICameraLookTarget* target_ = nullptr;
    // Set when the target is a scene object, so a destroyed target reads as none.
    engine::Weak<engine::Object> targetObject_;
    bool targetIsObject_ = false;
};

}  // namespace game
