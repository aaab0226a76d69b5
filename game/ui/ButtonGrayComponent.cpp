/*
 * Shows a tinted cover over a button while it cannot be pressed, checking the button's state every
 * frame.
 */
#include "game/ui/ButtonGrayComponent.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ButtonGrayComponent::Awake() {
    btn = node()->GetComponent<engine::Button>();
    if (!image) image = node()->GetComponent<engine::Image>();
    // A cover already in the template is used as it is; garyColor applies only to one created
    // here.
    unActive = node()->Find("unActive");
    if (!unActive) {
        unActive = engine::Node::Create(node()->engine(), "unActive", node());
        unActive->SetAsFirstSibling();  // drawn below the other children
        unActive->AddComponent<engine::RectTransform>()->Stretch();
        auto* cover = unActive->AddComponent<engine::Image>();
        if (image) cover->sprite = image->sprite;
        cover->color = garyColor;
        // Keeps the cover from catching presses meant for the button.
        cover->raycastTarget = false;
    }
}

void ButtonGrayComponent::Update() {
    if (unActive) unActive->SetActive(btn && !btn->IsInteractable());
}

}  // namespace game
