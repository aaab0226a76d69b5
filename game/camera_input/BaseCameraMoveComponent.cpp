/*
 * Moves a camera over the ground plane of its look target. Touches set a wanted position; Update
 * measures how much ground the view covers, keeps the position within the target's area and eases
 * the orthographic size; LateUpdate eases the move node there and places the camera behind it.
 * Setup needs EnsureAngleNode before CreateMoveNode, which hangs the move node under the angle
 * node and sets the plane and distance used afterwards.
 */
#include "game/camera_input/BaseCameraMoveComponent.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/math/Ray.h"
#include "engine/runtime/Engine.h"
#include "game/camera_input/SmoothDamp.h"
#include "game/camera_input/SolvedNode.h"

namespace game {

using engine::Camera;
using engine::Node;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

void BaseCameraMoveComponent::Awake() {
    BaseMonBehaviour::Awake();
    selfCamera = GetComponent<Camera>();
    if (Camera* camera = selfCamera.Get())
        endOrthoSize = camera->orthographicSize;  // nothing eases before the first setup
    else ErrLog("a camera controller needs a camera on its own object");
    RegEvent(EventEnum::TouchStartWithOutUI, &BaseCameraMoveComponent::OnTouchStartWithOutUI);
    RegEvent(EventEnum::TouchMoveWithOutUI, &BaseCameraMoveComponent::OnTouchMoveWithOutUI);
}

void BaseCameraMoveComponent::Update() {
    if (!RunsFrame()) return;
    Camera* camera = selfCamera.Get();
    if (!camera) return;
    // Measured first, because the clamping in CheckCurrentPos depends on the size of the view.
    RefreshCameraSize();
    CheckCurrentPos();
    camera->orthographicSize =
        SmoothDamp(camera->orthographicSize, endOrthoSize, speed, kSizeSmoothTime, engine::Time::deltaTime());
}

void BaseCameraMoveComponent::LateUpdate() {
    if (!RunsFrame()) return;
    Node* move = moveNode.Get();
    Camera* camera = selfCamera.Get();
    if (!move || !camera) return;
    move->SetLocalPosition(
        SmoothDamp(move->localPosition(), currentPos, velocity, kMoveSmoothTime, engine::Time::deltaTime()));
    Node* cameraNode = camera->node();
    // Stepping back along the view direction keeps the move node in the centre of the view. It
    // uses the node's world position, so the node must be moved first.
    cameraNode->SetPosition(move->position() - cameraNode->forward() * distance);
}

// A target that is an engine object counts as gone once targetObject_ reads null, and target_ is
// then not handed out. Any other target has no such check, so it must be cleared here before it is
// destroyed.
ICameraLookTarget* BaseCameraMoveComponent::Target() const {
    if (targetIsObject_ && !targetObject_) return nullptr;
    return target_;
}

void BaseCameraMoveComponent::SetTarget(ICameraLookTarget* target) {
    target_ = target;
    // A cross-cast from the interface to the object base; a null target gives null here and so
    // clears everything.
    auto* object = dynamic_cast<engine::Object*>(target);
    targetObject_ = object;
    targetIsObject_ = object != nullptr;
}

// Without a target, or for a perspective camera that is not to be measured, the last sizes stay in
// force.
void BaseCameraMoveComponent::RefreshCameraSize() {
    if (!Target()) return;
    const Camera* camera = selfCamera.Get();
    if (!camera) return;
    if (camera->orthographic) RefreshOrthographicSize(*camera);
    else if (MeasuresPerspective()) RefreshPerspectiveSize(*camera);
}

void BaseCameraMoveComponent::RefreshOrthographicSize(const Camera& camera) {
    const Node& n = *camera.node();
    // Uses the size being eased towards, not the current one, so the limits do not shift during a
    // zoom. With endOrthoSize 5 and aspect 2 the view is 10 high and 20 wide.
    const float h = 2 * endOrthoSize;
    const float w = h * camera.aspect();
    const Vector3 pos = n.position();
    const Vector3 right = n.right() * (w / 2);
    const Vector3 up = n.up() * (h / 2);
    // Projecting along the view accounts for the tilt: a view 10 high looking down at 30 degrees
    // covers 20 on level ground.
    const Vector3 leftBottom = ProjectOnPlane(pos - right - up);
    const Vector3 leftTop = ProjectOnPlane(pos - right + up);
    const Vector3 rightTop = ProjectOnPlane(pos + right + up);
    cameraWatchWidth = Vector3::Distance(leftTop, rightTop);
    cameraWatchHeight = Vector3::Distance(leftBottom, leftTop);
}

void BaseCameraMoveComponent::RefreshPerspectiveSize(const Camera& camera) {
    // The rays through the screen's corners are the frustum's edges; turning forward by
    // each half angle in turn would overstate one side by the other angle's secant.
    const float w = static_cast<float>(camera.pixelWidth());
    const float h = static_cast<float>(camera.pixelHeight());
    const Vector3 origin = camera.node()->position();
    // corner[i][j]: i = 0 left, 1 right; j = 0 bottom, 1 top.
    Vector3 corner[2][2];
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const engine::Ray edge = camera.ScreenPointToRay({i ? w : 0, j ? h : 0, 0});
            // Only the direction is taken from the screen ray; the edges of the frustum all meet
            // at the camera's position.
            const engine::Ray ray(origin, edge.direction);
            float enter = 0;
            corner[i][j] = plane.Raycast(ray, enter) ? ray.GetPoint(enter) : Vector3::zero();
        }
    // A tilted camera sees a trapezoid, wider at the far side, so the shorter of each pair of
    // opposite sides counts.
    cameraWatchWidth =
        std::min(Vector3::Distance(corner[0][0], corner[1][0]), Vector3::Distance(corner[0][1], corner[1][1]));
    cameraWatchHeight =
        std::min(Vector3::Distance(corner[0][0], corner[0][1]), Vector3::Distance(corner[1][0], corner[1][1]));
}

// Keeps currentPos, which is relative to the angle node, within the area. For a width of 100 and a
// view of 40, x stays within -30 and 30; a view as wide as the area or wider is centred at 0.
// Depth works the same way through z.
void BaseCameraMoveComponent::CheckCurrentPos() {
    const ICameraLookTarget* target = Target();
    if (!target) return;
    const CameraArea area = target->GetCameraArea();
    if (cameraWatchWidth < area.Width) {
        const float half = (area.Width - cameraWatchWidth) / 2;
        currentPos.x = std::clamp(currentPos.x, -half, half);
    } else {
        currentPos.x = 0;
    }
    if (cameraWatchHeight < area.Height) {
        const float half = (area.Height - cameraWatchHeight) / 2;
        currentPos.z = std::clamp(currentPos.z, -half, half);
    } else {
        currentPos.z = 0;
    }
}

void BaseCameraMoveComponent::OnTouchStartWithOutUI(Vector3 p) {
    const Node* move = moveNode.Get();
    if (watchType != WatchType::Move || !move) return;
    startTouchPos = {p.x, p.y};
    // The drag starts from where the node is now, even if it was still easing towards an earlier
    // position.
    _prevPosition = move->localPosition();
}

void BaseCameraMoveComponent::OnTouchMoveWithOutUI(Vector3 p) {
    if (watchType != WatchType::Move || !moveNode) return;
    const engine::Input& input = engine().input();
    const Vector2 screen = input.screenSize();
    // Counted from the start of the touch, so clamped moves do not add up to an error. The
    // position runs against the finger: from 3, a p.x grown by 200 on a screen 1000 wide with
    // MoveSpeed 10 gives 1.
    currentPos.x = _prevPosition.x + (startTouchPos.x - p.x) / screen.x * MoveSpeed;
    currentPos.z = _prevPosition.z + (startTouchPos.y - p.y) / screen.y * MoveSpeed;
    CheckCurrentPos();
}

void BaseCameraMoveComponent::EnsureAngleNode() {
    if (angleNode) return;
    Node* angle = Node::Create(engine(), "angleNode");
    // Takes only the camera's turn about the vertical axis, so x and z below this node stay level
    // however the camera is tilted. Later calls keep the first angle.
    angle->SetRotation(Quaternion::Euler(0, node()->eulerAngles().y, 0));
    angleNode = angle;
}

void BaseCameraMoveComponent::PlaceAngleNode(const CameraArea& area) {
    if (Node* angle = angleNode.Get()) angle->SetPosition(area.centre);
}

// Returns the world point on the plane that the camera looks at. The plane must be set before the
// ray is cast, and the length of that ray becomes the distance LateUpdate keeps.
Vector3 BaseCameraMoveComponent::CreateMoveNode(const CameraArea& area) {
    Node* move = Node::Create(engine(), "moveNode", angleNode.Get());
    move->SetLocalRotation(Quaternion::identity());
    move->AddComponent<SolvedNode>();
    moveNode = move;
    plane = engine::Plane(area.up, area.centre);
    const engine::Ray ray(node()->position(), node()->forward());
    float enter = 0;
    if (!plane.Raycast(ray, enter)) WarnLog("the camera does not look at the ground plane of its target");
    distance = enter;
    return ray.GetPoint(enter);
}

// Follows the view direction, not the plane's normal, to the ground. A ray that misses the plane
// gives the world origin.
Vector3 BaseCameraMoveComponent::ProjectOnPlane(Vector3 point) const {
    const engine::Ray ray(point, node()->forward());
    float enter = 0;
    return plane.Raycast(ray, enter) ? ray.GetPoint(enter) : Vector3::zero();
}

// Turns a world point into the frame currentPos is kept in; without an angle node the point comes
// back unchanged.
Vector3 BaseCameraMoveComponent::ToAngleFrame(Vector3 world) const {
    const Node* angle = angleNode.Get();
    return angle ? angle->InverseTransformPoint(world) : world;
}

float BaseCameraMoveComponent::MoveNodeHeight() const {
    const Node* move = moveNode.Get();
    return move ? move->localPosition().y : 0;
}

}  // namespace game
