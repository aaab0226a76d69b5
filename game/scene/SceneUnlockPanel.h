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
    /// The price is a money text: it is written anew when the notation or language changes.
    void Awake() override {
        DataMonBehaviour<Model>::Awake();
        for (EventEnum texts : {EventEnum::NotationChange, EventEnum::LanguageChange})
            this->RegEvent(texts, [this] {
                if (this->Data) this->InitData();
            });
    }
    virtual void OnUpdate() = 0;
    /// The button that buys the building; the guide points at it.
    virtual engine::Button* OKButton() const = 0;
};

}  // namespace game
