#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

namespace game {

/// Greys a button out with a cover while it is not interactable.
class ButtonGrayComponent : public engine::Behaviour {
public:
    engine::Image* image = nullptr;
    engine::Color garyColor{0.5f, 0.5f, 0.5f, 0.8f};
    engine::Button* btn = nullptr;
    engine::Node* unActive = nullptr;

    void Awake() override;
    void Update() override;
};

}  // namespace game
