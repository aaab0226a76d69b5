#pragma once

#include "game/persistence/DataMonBehaviour.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// The world-space unlock panel under a locked building, as its building sees it: the
/// building binds it (LoadData), calls InitData when it shows the locked state and
/// OnUpdate once per frame while locked. The panels are windows, which sit above the
/// scene, so the scene knows them only through this base.
template <class Model>
class SceneUnlockPanel : public DataMonBehaviour<Model> {
public:
    virtual void OnUpdate() = 0;
    /// The button that buys the building; the guide points at it.
    virtual engine::Button* OKButton() const = 0;
};

}  // namespace game
