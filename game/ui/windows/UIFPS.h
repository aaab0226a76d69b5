#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/ui/BaseUI.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

/// The frame-rate overlay, a developer tool opened by no game code.
///
/// The engine has no immediate-mode interface, so the label and the open button are
/// elements of the template ("lb_fps", "btnOpen") switched on and off each frame.
/// It is deliberately not a registered template component: the manager adds it to
/// its template, and it finds its elements by name.
class UIFPS : public BaseUI {
public:
    static std::string getPath() { return "UI/UIFPS"; }

    struct GUIStyle {
        int fontSize = 30;
    };
    struct GMInfo {
        std::string content;
        std::function<void()> callBack;
    };

    GUIStyle gUIStyle;
    std::string fpsText = "FPS";
    std::vector<GMInfo> list;
    bool isOpen = false;
    bool isHide = false;
    float initPosX = 40;
    float initPosY = 0;
    float width = 240;
    float height = 70;

    engine::Text* lb_fps = nullptr;
    engine::Node* btnOpen = nullptr;

    /// Where the frame rate and its target come from (the frame-rate guard installs
    /// them); by default the last frame's real rate and no target (-1).
    using FrameRateSource = std::function<float()>;
    using TargetFrameRateSource = std::function<int()>;
    static void SetFrameRateSource(FrameRateSource source);
    static void SetTargetFrameRateSource(TargetFrameRateSource source);

    UIFPS() { layer = UILayer::DEBUG; }

    void Awake() override;
    void OnUpdate() override;
    void OnClick(const std::string& name) override;

    /// "FPS: " + rate with one decimal + "max:" + target.
    static std::string FormatFps(float frameRate, int targetFrameRate);
    /// Top-left corner of button slot `index` for a screen `screenHeight` high: a column
    /// of `height` steps from (initPosX, initPosY), wrapping `width` to the right.
    engine::Vector2 SlotPosition(int index, float screenHeight) const;
    void AddGMInfo(std::function<void()> callBack, std::string content);
    /// Ends the tutorial; installed by the guide manager (nothing happens without it).
    using GuidePasser = std::function<void()>;
    static void SetGuidePasser(GuidePasser passer);
    void PassGuide();
};

}  // namespace game
