/*
 * Reads the children's positions anew at each call; no node or no children gives an empty path.
 */
#include "game/scene/WalkPathComponent.h"

#include "engine/scene/Node.h"

namespace game {

std::vector<engine::Vector3> WalkPathComponent::GetPath() const {
    std::vector<engine::Vector3> points;
    if (!node()) return points;
    points.reserve(node()->childCount());
    for (std::size_t i = 0; i < node()->childCount(); ++i) points.push_back(node()->GetChild(i)->position());
    return points;
}

}  // namespace game
