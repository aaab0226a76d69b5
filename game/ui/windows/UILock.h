#pragma once

#include <memory>
#include <string>

#include "engine/tween/Tween.h"
#include "game/ui/BaseUI.h"

namespace engine {
class Image;
class Node;
struct RenderTexture;
}  // namespace engine

namespace game {

class CameraIndependent;

/// The lock view: a turning light over an image that shows an independent camera view.
class UILock : public BaseUI {
public:
    static std::string getPath() { return "UI/UILock"; }
    /// Seconds per full turn of the light.
    static constexpr float LightTurnTime = 3.0f;

    engine::Node* imgLight = nullptr;
    /// The view the image shows, taken from the shooting manager on the first show.
    CameraIndependent* cell = nullptr;
    /// The image that shows the view: the first image below the window but the light.
    engine::Image* rawImage = nullptr;
    /// The view's texture as the image shows it (the engine does not draw textures yet).
    std::shared_ptr<engine::RenderTexture> rawImageTexture;

    CameraIndependent* Camera() const { return cell; }

    void Awake() override;
    void OnShow(const UIArgs& args) override;
    /// Showing again would announce the lock item once more; the window has no code-set text.
    void OnTextsChanged() override {}
    void OnClose() override {}
    void ADFinish(int adWatchType) { (void)adWatchType; }

private:
    engine::Tween lightTween_;
};

}  // namespace game
