#include "game/camera_input/CameraIndependent.h"

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace game {

void CameraIndependent::Awake() {
    BaseMonBehaviour::Awake();
    engine::Camera* camera = node()->GetOrAddComponent<engine::Camera>();
    _camera = camera;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->orthographic = true;
    camera->farClipPlane = kFarClipPlane;
}

void CameraIndependent::Init(std::shared_ptr<game::RenderTexture> texture) {
    if (!texture) {
        ErrLog("Init needs a texture; ClearRenderTexture removes the target");
        return;
    }
    renderTexture_ = std::move(texture);
    // The texture is the camera's engine target, so the camera draws there and not over
    // the screen (its solid-colour clear would hide the world behind the lock window).
    if (engine::Camera* camera = _camera.Get()) camera->SetTargetTexture(renderTexture_);
}

void CameraIndependent::ClearRenderTexture() {
    renderTexture_.reset();
    // Without a target the camera draws to the screen again.
    if (engine::Camera* camera = _camera.Get()) {
        camera->SetTargetTexture(nullptr);
        const engine::Input& input = engine().input();
        camera->SetPixelSize(input.screenWidth(), input.screenHeight());
    }
}

void CameraIndependent::SetOrthographicSize(float size) {
    if (engine::Camera* camera = _camera.Get()) camera->orthographicSize = size;
}

}  // namespace game
