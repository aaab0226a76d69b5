#pragma once

namespace engine {
class Node;
}

namespace game {

class WorldInfo;

/// A world's scenery as its model drives it. The world scene's behaviour implements
/// it; its factories and lounges hang below SceneNode().
class IWorldView {
public:
    virtual ~IWorldView() = default;

    /// The configuration ID of the world this scenery was made for.
    virtual int GetPrefabWorldID() const = 0;
    virtual void SetPrefabWorldID(int worldID) = 0;
    /// The node below which the world's factories and lounges are found.
    virtual engine::Node* SceneNode() = 0;
    /// Binds the model, once.
    virtual void LoadData(WorldInfo* worldInfo) = 0;
    /// First display when play starts, and again when the world's unlock completes.
    virtual void InitData() = 0;
    /// Once per frame, from the model.
    virtual void OnUpdate() = 0;
};

}  // namespace game
