#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"

namespace game {

class FarmAnimalView;

/// One animal of a pen: ready to be worked or not. Where a worker stands to work it and
/// where it faces depend on the pen's animal type.
class FarmAnimalModelView {
public:
    FarmAnimalModelView(FarmAnimalView* farmAnimal, engine::Node* tr);

    FarmAnimalView* farmAnimal;
    engine::Node* tr;
    bool isReadyCollect = false;
    /// World position of the node at creation.
    engine::Vector3 birthPos;
    /// The pen's working spots (fishing pens only), taken once at creation.
    std::vector<engine::Vector3> CollectPosList;

    void Show(bool show);
    void Reset() { isReadyCollect = false; }
    /// Shown and not ready yet.
    bool CanUse() const;
    void ReadyCollect();
    /// Where a worker stands to work it (before the worker's own offset): in front of a
    /// chicken, at one of a fishing pen's spots drawn at random, else at the animal.
    engine::Vector3 GetCollectPos() const;
    /// The point the worker turns to face.
    engine::Vector3 GetCollectAngle() const;
};

}  // namespace game
