#pragma once

namespace engine {
class Node;
}

namespace game {

class WorldManager;

/// The root behaviour of the world scene as the world manager drives it: the farm
/// and every world hang below SceneNode().
class IWorldRootView {
public:
    virtual ~IWorldRootView() = default;

    virtual engine::Node* SceneNode() = 0;
    /// Binds the world manager, once.
    virtual void LoadData(WorldManager* worldManager) = 0;
    /// When play starts: picks the watched world and the scene.
    virtual void InitData() = 0;
};

}  // namespace game
