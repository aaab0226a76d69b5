#pragma once

#include "engine/scene/Node.h"
#include "game/core/BaseMonBehaviour.h"

namespace game {

/// One rest seat of a lounge. A resting worker stands on SeatPark and faces its way;
/// isSend records that the lounge has posted a rest job for this seat, so it is posted
/// only once per run.
class RestSeatBind : public BaseMonBehaviour {
public:
    engine::Node* SeatPark = nullptr;
    bool isSend = false;

    void Awake() override;
};

}  // namespace game
