/*
 * Runs a floating text from pool to pool. ShowGoldText takes one out, writes the amount and calls
 * ShowMove, which places and sizes it and hands over to Init. Init turns it to the camera and
 * starts the routine, which pops, lifts and fades it and then recycles it. Scale, offset and alpha
 * keep their last values between showings, so each showing has to reset them before the routine
 * starts.
 */
#include "game/scene/TextComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichText.h"
#include "game/camera_input/CameraMoveComponent.h"
#include "game/economy/BigNumber.h"
#include "game/scene/LoadComponent.h"
#include "game/ui/BuiltInCurve.h"
#include "game/ui/WorldCanvas.h"
#include "game/util/NodePoolManager.h"

namespace game {

namespace {
constexpr const char* kShowRoutine = "Show";
// A squared distance: 1e-10 means within 0.00001 units of the goal.
constexpr float kArrivedSqr = 1e-10f;
}  // namespace

void TextComponent::Awake() {
    AbstractPool::Awake();
    lb = node()->GetComponentInChildren<engine::RichText>(true);
    if (!MoveNode) MoveNode = node()->Find("MoveNode");
    if (!lb) ErrLog("no text under the floating text");
    if (!MoveNode) ErrLog("no MoveNode under the floating text");
}

// With a watch size of 5 and a normal size of 15, a camera at 10 gives 0.5 + 0.5 = 1.0, one at 20
// the capped 1.5, and one at 3 the floor of 0.5.
float TextComponent::FontSizeForZoom(float orthographicSize, float watchSize, float normalSize) {
    const float span = normalSize - watchSize;
    // A controller whose two sizes coincide has no zoom range: treat it as the closest zoom.
    if (span <= 0) return 0.5f;
    const float z = (orthographicSize - watchSize) / span;
    return z < 0 ? 0.5f : std::min(z, 1.0f) + 0.5f;
}

void TextComponent::ShowMove(engine::Vector3 endPos) {
    node()->SetPosition(endPos);
    // The fade of the previous showing left the alpha at 0.
    SetAlpha(1);
    const LoadComponent* root = LoadComponent::Current();
    const CameraMoveComponent* controller = root ? root->cameraMoveComponent : nullptr;
    const engine::Camera* camera = engine::Camera::main();
    if (lb && controller && camera)
        lb->SetFontSize(FontSizeForZoom(camera->orthographicSize, controller->WatchOrthographicSize,
                                        controller->NormalOrthographicSize));
    Init();
}

void TextComponent::Init() {
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Node* eye = camera->node();
        node()->SetRotation(engine::Quaternion::LookRotation(eye->forward()));
        engine::Vector3 angles = node()->eulerAngles();
        angles.z = eye->eulerAngles().z;
        node()->SetEulerAngles(angles);
    }
    // A reused text still has full scale and its raised position. Without this reset both loops of
    // the routine would end at once and the text would go home unseen.
    if (MoveNode) {
        MoveNode->SetLocalScale(engine::Vector3::zero());
        MoveNode->SetLocalPosition(engine::Vector3::zero());
    }
    StopRoutine(kShowRoutine);
    returningHome_ = false;
    StartRoutine(ShowRoutine(), kShowRoutine);
}

engine::Routine TextComponent::ShowRoutine() {
    if (!MoveNode) co_return;
    // Each step waits first: a routine starts at once, inside a frame whose time has
    // already been spent, so the first frame of time counted is the next one.
    const engine::Vector3 one = engine::Vector3::one();
    float t = 0;
    while ((MoveNode->localScale() - one).SqrMagnitude() >= kArrivedSqr) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
        MoveNode->SetLocalScale(one * std::clamp(t / kPopSeconds, 0.0f, 1.0f));
    }
    const ICurve& curve = BuiltInCurve::GetCurve(EaseCurve::OutSine);
    const engine::Vector3 top = engine::Vector3::up();
    t = 0;
    while ((MoveNode->localPosition() - top).SqrMagnitude() >= kArrivedSqr) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
        // The last step uses exactly 1 instead of the curve's value, so the node reaches the top
        // and the loop can end.
        const float p = t >= kRiseSeconds ? 1.0f : curve.Evaluate(t / kRiseSeconds);
        MoveNode->SetLocalPosition(top * p);
        SetAlpha(1 - p);
    }
    // Has to be set before the call below, because RecycleNode reads it.
    returningHome_ = true;
    NodePoolManager::Instance()->RecycleNode(node());
}

void TextComponent::RecycleNode() {
    if (!returningHome_) StopRoutine(kShowRoutine);
}

void TextComponent::SetAlpha(float alpha) {
    if (!lb) return;
    engine::Color color = lb->color();
    color.a = alpha;
    lb->SetColor(color);
}

// Returns null when the pool manager, the pool or a text is lacking. Without a world canvas the
// text is still requested, with a null parent.
TextComponent* TextComponent::ShowGoldText(double gold, engine::Vector3 worldPos) {
    NodePoolManager* pools = NodePoolManager::Existing();
    if (!pools || !pools->CheckPoolTypeExist(PoolType::TextAnimation)) return nullptr;
    const WorldCanvas* canvas = WorldCanvas::Existing();
    engine::Node* parent = canvas && canvas->ShowCanvas ? canvas->ShowCanvas->node() : nullptr;
    auto* text = pools->GetNode<TextComponent>(PoolType::TextAnimation, parent);
    if (!text) return nullptr;
    if (text->lb) text->lb->SetText("+" + BigNumber(gold).ToString());
    text->ShowMove(worldPos);
    return text;
}

}  // namespace game
