#pragma once

#include <memory>

#include "game/camera_input/CameraIndependent.h"
#include "game/camera_input/RenderTexture.h"
#include "game/core/SingletonMonoBehavior.h"

namespace game {

/// Makes independent camera views: extra cameras, placed far from everything the main
/// camera shows, that draw into textures windows can show.
class ShootManager : public SingletonMonoBehavior<ShootManager> {
public:
    static constexpr int kTextureSize = 1080;

    /// Views made so far.
    int index = 0;

    /// A texture of 1080 × 1080 pixels: no depth buffer, 32-bit ARGB, 4× anti-aliasing,
    /// two-dimensional, bilinear, clamped at the edges.
    static std::shared_ptr<RenderTexture> CreateRenderTexture();
    /// A new object "CameraIndependent" carrying a view numbered with the count so far.
    CameraIndependent* CreateCameraIndependent();
    /// Places the view beside the main camera, 100 × index + 500 units along its up and
    /// right directions, and gives it a new texture.
    void GetCameraIndependent(CameraIndependent* view);
    /// A new view, placed and with a texture of 1080 × 1080 pixels.
    CameraIndependent* GetCameraIndependent();
    /// A new view, placed and with a texture of width × height pixels; nothing for a
    /// size below one pixel.
    CameraIndependent* GetCameraIndependent(int width, int height);
    /// Takes the texture from the view without releasing it.
    void ReleaseCameraIndependent(CameraIndependent* view);
    /// Destroys the view's behaviour; its object stays.
    void DestroyCameraIndependent(CameraIndependent* view);
    /// Nothing calls these; they do nothing.
    void SetRenderSize(int width, int height, CameraIndependent* view);
    void Recycle(CameraIndependent* view);

private:
    void Place(CameraIndependent& view);
};

}  // namespace game
