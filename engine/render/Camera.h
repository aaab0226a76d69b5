#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/text/EnumNames.h"

namespace engine {

/// What a camera's view starts from before it draws.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

/// A view of the scene from its node, looking along the node's forward (+z) with the
/// node's up as screen up; the node's scale plays no part.
///
/// Screen points are in pixels from the bottom-left corner of the screen the camera
/// draws to, with z the distance in front of the camera along its forward axis. The
/// field of view is vertical, in degrees; the orthographic size is half the view's
/// height in world units; both spread horizontally by the aspect ratio.
class Camera : public Component {
public:
    static constexpr int kDefaultPixelWidth = 750;
    static constexpr int kDefaultPixelHeight = 1334;
    static constexpr const char* kMainCameraTag = "MainCamera";

    bool orthographic = false;
    float fieldOfView = 60;
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// Cameras draw in increasing depth; a later one draws over an earlier one.
    float depth = 0;
    LayerMask cullingMask = Layers::Everything;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};

    /// The texture the camera draws into; none draws to the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    /// Draws into `texture` from now on, at its size; none goes back to the screen (the
    /// pixel size is then left as it was). A texture smaller than 1x1 pixel is refused
    /// with an error and the old target kept.
    bool SetTargetTexture(std::shared_ptr<RenderTexture> texture);

    /// The shader every drawn object is drawn with instead of its own, picked per object
    /// by the value of its shader's tag `replacementTag`; empty draws objects as they are.
    const std::string& replacementShader() const { return replacementShader_; }
    const std::string& replacementTag() const { return replacementTag_; }
    void SetReplacementShader(std::string shader, std::string replacementTag);
    void ResetReplacementShader();

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    /// The size of the screen or target the camera draws to. Sizes below 1 pixel are
    /// refused with an error and the old size is kept.
    bool SetPixelSize(int width, int height);
    float aspect() const { return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_); }

    /// The ray from the near plane through the screen point (its z is ignored): from
    /// the camera's position outwards in perspective, along forward in orthographic.
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    /// Pixels and the depth in front of the camera. A point behind the camera comes out
    /// with a negative depth; one in the camera's own plane maps to the screen centre.
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    /// The world point at the screen point's pixels and depth (z).
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;

    /// World to view space, where the camera looks along −z (the drawing convention).
    Matrix4x4 worldToCameraMatrix() const;
    /// View space to clip space for the current projection and aspect ratio.
    Matrix4x4 projectionMatrix() const;

    /// The first active and enabled camera tagged "MainCamera" in the current engine's
    /// scene, or nothing.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;
    /// Every active and enabled camera of the current engine's scene, in scene order.
    static std::vector<Camera*> allCameras();

private:
    // Half the view's width and height at depth 1 (perspective) or in world units (orthographic).
    Vector2 HalfExtent() const;

    std::shared_ptr<RenderTexture> targetTexture_;
    std::string replacementShader_;
    std::string replacementTag_;
    int pixelWidth_ = kDefaultPixelWidth;
    int pixelHeight_ = kDefaultPixelHeight;
};

inline constexpr EnumEntry<CameraClearFlags> kCameraClearFlagsEntries[] = {
    {CameraClearFlags::Skybox, "Skybox"},
    {CameraClearFlags::SolidColor, "SolidColor"},
    {CameraClearFlags::Depth, "Depth"},
    {CameraClearFlags::Nothing, "Nothing"},
};
constexpr std::span<const EnumEntry<CameraClearFlags>> EnumEntries(CameraClearFlags) {
    return kCameraClearFlagsEntries;
}

}  // namespace engine
