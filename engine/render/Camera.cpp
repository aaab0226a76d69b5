/*
 * Converts between screen pixels, world points and rays, builds the view and projection matrices,
 * and finds the active cameras. HalfExtent holds the view size that both point conversions and the
 * orthographic projection share, so they agree on what a pixel covers. OnEnable and OnDisable keep
 * the engine's list of active cameras, which main and allCameras read.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <numbers>
#include <utility>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

bool Camera::SetPixelSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error(fmt::format("Camera pixel size must be at least 1x1, got {}x{}", width, height));
        return false;
    }
    pixelWidth_ = width;
    pixelHeight_ = height;
    return true;
}

bool Camera::SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
    if (texture) {
        // Checked before anything changes, so a refused texture leaves both the old target and the
        // old pixel size in place.
        if (texture->width < 1 || texture->height < 1) {
            Log::Error(fmt::format("Camera target texture \"{}\" must be at least 1x1, got {}x{}", texture->name,
                                   texture->width, texture->height));
            return false;
        }
        SetPixelSize(texture->width, texture->height);
    }
    targetTexture_ = std::move(texture);
    return true;
}

void Camera::SetReplacementShader(std::string shader, std::string replacementTag) {
    replacementShader_ = std::move(shader);
    replacementTag_ = std::move(replacementTag);
}

void Camera::ResetReplacementShader() {
    replacementShader_.clear();
    replacementTag_.clear();
}

Vector2 Camera::HalfExtent() const {
    // Dividing by 360 rather than 180 halves the angle while converting it to radians: 60 degrees
    // gives tan(30°), about 0.577 at depth 1.
    float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const Vector2 half = HalfExtent();
    // Maps pixels to -1..1 across the view: at width 750, x = 0 gives -1, 375 gives 0 and 750
    // gives 1.
    const float ndcX = 2.0f * screenPoint.x / static_cast<float>(pixelWidth_) - 1.0f;
    const float ndcY = 2.0f * screenPoint.y / static_cast<float>(pixelHeight_) - 1.0f;
    // A perspective view widens in proportion to depth; an orthographic one is equally wide at
    // every depth.
    const float spread = orthographic ? 1.0f : screenPoint.z;
    const Vector3 local{ndcX * half.x * spread, ndcY * half.y * spread, screenPoint.z};
    return node()->position() + node()->rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Vector3 local = node()->rotation().Inverse() * (worldPoint - node()->position());
    const Vector2 half = HalfExtent();
    float spread = 1.0f;
    if (!orthographic) {
        // Avoids dividing by a depth of almost zero in the camera's plane.
        if (std::fabs(local.z) < 1e-7f) return {pixelWidth_ * 0.5f, pixelHeight_ * 0.5f, local.z};
        // Behind the camera this is negative, so x and y come out mirrored through the screen
        // centre.
        spread = local.z;
    }
    const float ndcX = local.x / (half.x * spread);
    const float ndcY = local.y / (half.y * spread);
    return {(ndcX + 1.0f) * 0.5f * pixelWidth_, (ndcY + 1.0f) * 0.5f * pixelHeight_, local.z};
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    const Vector3 origin = ScreenToWorldPoint({screenPoint.x, screenPoint.y, nearClipPlane});
    // In perspective this needs a nearClipPlane other than 0; at 0 the origin falls on the
    // camera's position and the difference is zero.
    const Vector3 direction = orthographic ? node()->forward() : origin - node()->position();
    return Ray(origin, direction);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Quaternion inverse = node()->rotation().Inverse();
    // Applied right to left: move the camera to the origin, undo its rotation, then flip z so that
    // forward becomes -z.
    return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::Rotate(inverse) * Matrix4x4::Translate(-node()->position());
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    const Vector2 half = HalfExtent();
    return Matrix4x4::Ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

void Camera::OnEnable() { engine().activeCameras().push_back(this); }

void Camera::OnDisable() { std::erase(engine().activeCameras(), this); }

// The active cameras are kept as they are enabled, not in scene order; the scene is
// walked only in the rare case where that order decides between several of them.

Camera* Camera::main() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    Camera* found = nullptr;
    for (Camera* camera : engine->activeCameras()) {
        if (camera->node()->tag() != kMainCameraTag) continue;
        // Reached only at a second tagged camera; a single one is returned without walking the
        // scene.
        if (found) {
            for (Camera* inScene : engine->FindObjectsOfType<Camera>())
                if (inScene->enabled() && inScene->node()->tag() == kMainCameraTag) return inScene;
        }
        found = camera;
    }
    return found;
}

std::vector<Camera*> Camera::allCameras() {
    Engine* engine = Engine::Current();
    if (!engine) return {};
    // With one camera or none there is no order to settle, so the list is returned as it is.
    if (engine->activeCameras().size() <= 1) return engine->activeCameras();
    std::vector<Camera*> out;
    for (Camera* camera : engine->FindObjectsOfType<Camera>())
        if (camera->enabled()) out.push_back(camera);
    return out;
}

}  // namespace engine
