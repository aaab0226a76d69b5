/*
 * Switches a window's canvas on and off and links it with the window it hosts. Awake fetches the
 * canvas and raycaster that ShowActive later toggles.
 */
#include "game/ui/UICanvas.h"

#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/ui/BaseUI.h"

namespace game {

void UICanvas::Awake() {
    BaseMonBehaviour::Awake();
    canvas = node()->GetComponent<engine::Canvas>();
    graphicRaycaster = node()->GetComponent<engine::GraphicRaycaster>();
}

void UICanvas::ShowActive(bool show) {
    isShow = show;
    if (graphicRaycaster) graphicRaycaster->SetEnabled(show);
    // UICamera draws only the "UI" layer, so moving the node to "Default" also takes it out of
    // that camera's view.
    node()->SetLayer(engine::Layers::NameToLayer(show ? "UI" : "Default"));
    if (canvas) canvas->SetEnabled(show);
    node()->SetActive(show);
}

void UICanvas::SetBaseUI(BaseUI* ui) {
    baseUI = ui;
    if (ui) ui->uiCanvas = this;
}

void UICanvas::SetBaseUI(BaseUI* ui, engine::Node* /*bg*/) { SetBaseUI(ui); }

}  // namespace game
