/*
 * Builds extra camera views in three steps: a new node with its view behaviour, a position away
 * from the main camera, and a render texture handed over through Init. The GetCameraIndependent
 * overloads run these steps, differing in whether the view already exists and in the texture's
 * size. The shared counter index both numbers the views and spreads them out, so creation has to
 * come before placement for a new view to get its own distance.
 */
#include "game/camera_input/ShootManager.h"

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace game {

using engine::Vector3;

std::shared_ptr<RenderTexture> ShootManager::CreateRenderTexture() {
    auto texture = std::make_shared<RenderTexture>();
    texture->width = kTextureSize;
    texture->height = kTextureSize;
    texture->depth = 0;
    texture->format = RenderTexture::Format::ARGB32;
    texture->antiAliasing = 4;
    texture->dimension = RenderTexture::Dimension::Tex2D;
    texture->filterMode = RenderTexture::FilterMode::Bilinear;
    texture->wrapMode = RenderTexture::WrapMode::Clamp;
    return texture;
}

CameraIndependent* ShootManager::CreateCameraIndependent() {
    engine::Node* holder = engine::Node::Create(engine(), "CameraIndependent");
    auto* view = holder->AddComponent<CameraIndependent>();
    // The view takes the count before it is raised, so the first view is number 0 while index
    // already reads 1.
    view->index = index;
    ++index;
    return view;
}

void ShootManager::Place(CameraIndependent& view) {
    // The distance comes from the manager's counter, not from view.index. The first view made is
    // placed with index 1, which gives 100 × 1 + 500 = 600 units along each axis; the second gives
    // 700.
    const float d = 100.0f * static_cast<float>(index) + 500.0f;
    Vector3 origin, up = Vector3::up(), right = Vector3::right();
    if (const engine::Camera* main = engine::Camera::main()) {
        const engine::Node* n = main->node();
        origin = n->position();
        up = n->up();
        right = n->right();
    } else {
        WarnLog("no main camera: the view is placed from the world origin");
    }
    view.node()->SetPosition(origin + up * d + right * d);
}

void ShootManager::GetCameraIndependent(CameraIndependent* view) {
    if (!view || !view->IsAlive()) {
        ErrLog("GetCameraIndependent needs a view");
        return;
    }
    Place(*view);
    view->Init(CreateRenderTexture());
}

CameraIndependent* ShootManager::GetCameraIndependent() {
    CameraIndependent* view = CreateCameraIndependent();
    GetCameraIndependent(view);
    return view;
}

CameraIndependent* ShootManager::GetCameraIndependent(int width, int height) {
    // Tested before anything is created, so a refused size leaves no stray node in the scene and
    // uses up no number.
    if (width < 1 || height < 1) {
        ErrLog(fmt::format("GetCameraIndependent: a view of {}x{} pixels cannot be made", width, height));
        return nullptr;
    }
    CameraIndependent* view = CreateCameraIndependent();
    Place(*view);
    auto texture = CreateRenderTexture();
    // Replaces the square default size before Init receives the texture.
    texture->width = width;
    texture->height = height;
    view->Init(std::move(texture));
    return view;
}

void ShootManager::ReleaseCameraIndependent(CameraIndependent* view) {
    if (!view || !view->IsAlive()) {
        ErrLog("ReleaseCameraIndependent needs a view");
        return;
    }
    if (view->RenderTexture()) view->ClearRenderTexture();
}

void ShootManager::DestroyCameraIndependent(CameraIndependent* view) {
    if (!view || !view->IsAlive()) {
        ErrLog("DestroyCameraIndependent needs a view");
        return;
    }
    engine::Node::Destroy(view);
}

void ShootManager::SetRenderSize(int, int, CameraIndependent*) {}

void ShootManager::Recycle(CameraIndependent*) {}

}  // namespace game
