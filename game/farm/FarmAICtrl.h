#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "game/core/BaseMonBehaviour.h"

namespace game {

class FarmAIInfo;
class FarmCharAIProxy;
class FarmCompnent;

/// The farm's walking characters, their spawn point and the wander points they reserve
/// so that no two stand on the same one.
class FarmAICtrl : public BaseMonBehaviour {
public:
    FarmCompnent* farmView = nullptr;
    engine::Node* spawnPointNode = nullptr;
    engine::Vector3 spawnPoint;
    std::vector<engine::Vector3> pointList;
    std::vector<engine::Vector3> inUsePointList;
    std::vector<FarmCharAIProxy*> charAIList;

    void Awake() override;
    /// Takes the spawn point and the wander points (children named "workPoint…").
    void Init(FarmCompnent* farm);
    /// Binds a character; one without a model walks to a free wander point.
    void AddCharAI(engine::Node* character, FarmAIInfo* info);
    void Refresh();
    /// Picks a wander point (among the free ones with `checkCanUseList`) and reserves
    /// it; false when none is free or the pick is already reserved.
    bool RandomTarget(engine::Vector3& position, bool checkCanUseList);
    void RecyclePoint(engine::Vector3 position);
    bool IsReserved(engine::Vector3 position) const;
    /// On FarmAIUpgrade: a worker just hired appears at the spawn point and walks in.
    void FarmAIRefresh();
};

}  // namespace game
