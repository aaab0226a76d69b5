/*
 * Builds a shadow rig at start and afterwards only moves it. The projector is set up first, since
 * the camera copies its clip distances. Both take the same orthographic size and share mShadowRT,
 * the camera as its target and the projector as its texture, so a caster drawn by the camera lands
 * at the matching spot on the ground.
 */
#include "game/scene/ProjectionComponent.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Projector.h"
#include "engine/scene/Node.h"

namespace game {

namespace {
constexpr int kDefaultTextureSize = 1024;
}  // namespace

void ProjectionComponent::Start() {
    int size = mRenderTexSize;
    // A texture needs at least one pixel, so a size of 0 becomes 1024; the field itself keeps its
    // value.
    if (size < 1) {
        engine::Log::Error(
            fmt::format("ProjectionComponent on \"{}\": mRenderTexSize must be at least 1, got {}; "
                        "using {}",
                        node()->name(), size, kDefaultTextureSize));
        size = kDefaultTextureSize;
    }
    mShadowRT = std::make_shared<engine::RenderTexture>();
    mShadowRT->width = size;
    mShadowRT->height = size;
    mShadowRT->depth = 0;
    mShadowRT->format = engine::RenderTexture::Format::ARGB32;
    mShadowRT->name = kTextureName;
    mShadowRT->antiAliasing = 1;
    mShadowRT->filterMode = engine::RenderTexture::FilterMode::Bilinear;
    mShadowRT->wrapMode = engine::RenderTexture::WrapMode::Clamp;

    mProjector = node()->GetComponent<engine::Projector>();
    if (!mProjector) {
        // The rig still needs the projector's clip distances; one with the defaults stands in.
        engine::Log::Error(
            fmt::format("ProjectionComponent on \"{}\": no Projector on the node; one is added", node()->name()));
        mProjector = node()->AddComponent<engine::Projector>();
    }
    mProjector->orthographic = true;
    mProjector->orthographicSize = mProjectorSize;
    mProjector->ignoreLayers = mLayerIgnoreReceiver;
    mProjector->material.SetTexture(kTextureSlot, mShadowRT);

    mShadowCam = node()->AddComponent<engine::Camera>();
    mShadowCam->clearFlags = engine::CameraClearFlags::SolidColor;
    mShadowCam->backgroundColor = engine::Color(0, 0, 0, 1);
    mShadowCam->orthographic = true;
    mShadowCam->orthographicSize = mProjectorSize;
    mShadowCam->depth = kShadowCameraDepth;
    mShadowCam->nearClipPlane = mProjector->nearClipPlane;
    mShadowCam->farClipPlane = mProjector->farClipPlane;
    mShadowCam->SetTargetTexture(mShadowRT);
    mShadowCam->cullingMask = mLayerCaster;
    mShadowCam->SetReplacementShader(replaceshader, kReplacementTag);
}

// With a forward of (0, -1, 0) and the followed node at (4, 0, 2), the rig goes to (4, 15, 2).
// Once that node is gone, the rig stays at its last place.
void ProjectionComponent::LateUpdate() {
    engine::Node* follow = LiveFollowNode();
    if (!follow) return;
    node()->SetPosition(follow->position() - node()->forward() * kFollowDistance);
}

// The weak reference is renewed only when FollowNode changes. A destroyed node leaves the raw
// pointer as it was, so the comparison still matches and the weak reference gives null; renewing
// it every frame would wrap a dangling pointer.
engine::Node* ProjectionComponent::LiveFollowNode() {
    if (FollowNode != followSeen_) {
        followSeen_ = FollowNode;
        followAlive_ = FollowNode;
    }
    return followAlive_.Get();
}

}  // namespace game
