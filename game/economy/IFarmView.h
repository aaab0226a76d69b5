#pragma once

namespace engine {
class Node;
}

namespace game {

class FarmInfo;

/// The farm's scenery as its manager drives it. The farm scene's root behaviour
/// implements it; the world root shows and hides it on a scene switch.
class IFarmView {
public:
    virtual ~IFarmView() = default;

    /// The farm's root node.
    virtual engine::Node* SceneNode() = 0;
    /// Binds the model, once.
    virtual void LoadData(FarmInfo* farmInfo) = 0;
    /// First display when play starts, and again on every switch to the farm.
    virtual void InitData() = 0;
    /// Shows or hides the farm's scenery and light.
    virtual void Show(bool show) = 0;
};

}  // namespace game
