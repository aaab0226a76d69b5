#pragma once

#include <memory>

#include "engine/render/Camera.h"
#include "game/camera_input/RenderTexture.h"
#include "game/core/BaseMonBehaviour.h"

namespace game {

/// An extra orthographic camera that draws into a texture a window can show. It clears
/// to a solid colour and sees 50 units far. The camera on its own object is added when
/// missing.
class CameraIndependent : public BaseMonBehaviour {
public:
    static constexpr float kFarClipPlane = 50;

    engine::Weak<engine::Camera> _camera;
    /// The view's serial number.
    int index = 0;

    void Awake() override;

    /// The camera's target texture, or nothing.
    const std::shared_ptr<game::RenderTexture>& RenderTexture() const { return renderTexture_; }
    engine::Camera* Camera() const { return _camera.Get(); }

    /// Makes the texture the camera's target; the camera then draws at its size.
    void Init(std::shared_ptr<game::RenderTexture> texture);
    /// Removes the target; the texture itself is left to whoever holds it.
    void ClearRenderTexture();
    void SetOrthographicSize(float size);

private:
    std::shared_ptr<game::RenderTexture> renderTexture_;
};

}  // namespace game
