#pragma once

#include "game/core/BaseMonBehaviour.h"
#include "game/ui/UILayer.h"

namespace engine {
class Canvas;
class GraphicRaycaster;
class Node;
}  // namespace engine

namespace game {

class BaseUI;

/// The canvas object that hosts one window.
class UICanvas : public BaseMonBehaviour {
public:
    engine::Canvas* canvas = nullptr;
    engine::GraphicRaycaster* graphicRaycaster = nullptr;
    UILayer layer = UILayer::NONE;
    BaseUI* baseUI = nullptr;
    bool isShow = false;

    void Awake() override;
    /// Shows or hides the whole canvas: touches, render layer, canvas and object.
    void ShowActive(bool show);
    void SetBaseUI(BaseUI* ui);
    /// The background is placed by the manager; the link is the same.
    void SetBaseUI(BaseUI* ui, engine::Node* bg);
};

}  // namespace game
