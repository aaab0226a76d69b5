#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Node.h"
#include "game/economy/FarmDecorationType.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class FarmCompnent;
class FarmDecorationInfo;
class FarmDecorationLockUI;

/// One decoration of the farm: a road piece (its tiles land one after another when it
/// is bought), the house or a prop, shown from its decoration level, with a price badge
/// over the next piece on sale.
class FarmDecorationView {
public:
    static constexpr float kDropHeight = 10.0f;

    FarmDecorationView(FarmCompnent* farmView, FarmDecorationType type, engine::Node* tr, int showLv);

    FarmCompnent* farmView;
    FarmDecorationType type;
    int showLv;
    FarmDecorationInfo* info = nullptr;
    engine::Node* tr;
    FarmDecorationLockUI* DecorationLockUI = nullptr;
    std::vector<engine::Node*> pieceList;
    engine::Vector3 defaultPoint;
    engine::ParticleSystem* effect = nullptr;
    engine::RoutineHandle coDelayRoad;

    void Refresh(bool isInit);
    void ShowLockUI(bool show);

private:
    engine::Routine DelayRoad();
};

}  // namespace game
