#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace game {

/// A pedestrian's path: the node's children, in order, are its waypoints.
class WalkPathComponent : public engine::Component {
public:
    /// The waypoints' world positions, in child order.
    std::vector<engine::Vector3> GetPath() const;
};

}  // namespace game
