#pragma once

#include <string>

namespace engine {
class Node;
}

namespace game {

/// Hears the text events of a model's animation clips, with the animated node.
class IAnimationInter {
public:
    virtual ~IAnimationInter() = default;
    virtual void OnModelAnimationEvent(engine::Node* node, const std::string& arg) = 0;
};

}  // namespace game
