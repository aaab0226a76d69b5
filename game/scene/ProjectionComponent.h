#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class Node;
class Projector;
}  // namespace engine

namespace game {

/// A projected ground shadow: a camera on this node draws the casters' layers into a
/// texture that the node's projector lays onto the ground. The rig is made once, at
/// start; afterwards the node keeps 15 units behind `FollowNode` along its own forward
/// direction, its rotation left as placed.
class ProjectionComponent : public engine::Behaviour {
public:
    static constexpr const char* kTextureName = "ShadowRT";
    static constexpr const char* kTextureSlot = "_ShadowTex";
    static constexpr const char* kReplacementTag = "RenderType";
    static constexpr float kShadowCameraDepth = -100;
    /// How far behind the followed node, along the rig's forward, the rig stays.
    static constexpr float kFollowDistance = 15;

    /// Orthographic size of the projector and of the shadow camera.
    float mProjectorSize = 23;
    /// Width and height of the shadow texture in pixels.
    int mRenderTexSize = 1024;
    /// The shader the shadow camera draws casters with.
    std::string replaceshader;
    /// Layers that cast the shadow.
    engine::LayerMask mLayerCaster = engine::Layers::Nothing;
    /// Layers that receive no shadow.
    engine::LayerMask mLayerIgnoreReceiver = engine::Layers::Nothing;
    /// The node the shadow follows; none keeps it where the scene put it.
    engine::Node* FollowNode = nullptr;

    engine::Projector* mProjector = nullptr;
    engine::Camera* mShadowCam = nullptr;
    std::shared_ptr<engine::RenderTexture> mShadowRT;

    void Start() override;
    void LateUpdate() override;

private:
    /// FollowNode while the node it points to is alive.
    engine::Node* LiveFollowNode();

    engine::Node* followSeen_ = nullptr;
    engine::Weak<engine::Node> followAlive_;
};

}  // namespace game
