/*
 * Clears the posted mark when the seat wakes; a missing SeatPark is only reported.
 */
#include "game/scene/RestSeatBind.h"

namespace game {

void RestSeatBind::Awake() {
    BaseMonBehaviour::Awake();
    isSend = false;
    if (!SeatPark) ErrLog("rest seat has no SeatPark: resting workers stand on the seat itself");
}

}  // namespace game
