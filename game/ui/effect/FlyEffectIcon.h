#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/core/BaseMonBehaviour.h"

namespace engine {
class Node;
}

namespace game {

/// One icon of a currency burst: flies from where it was placed up and aside to a
/// random middle point, then on to its end, and reports its arrival.
class FlyEffectIcon : public BaseMonBehaviour {
public:
    /// Duration of the first leg.
    float t1 = 0.6f;
    /// Duration of the second leg.
    float t2 = 0.2f;

    /// Splits a flight time 70 : 30 between the two legs.
    void SetFlyParam(float mTime);
    /// Starts the flight to `endPos` (local coordinates of the icon's parent) through a
    /// random middle point; `callback` gets the icon's node on arrival.
    void InitAnimation(engine::Vector3 endPos, std::function<void(engine::Node*)> callback);
    /// The same with a chosen middle point.
    void InitAnimation(engine::Vector3 endPos, engine::Vector3 middlePos, std::function<void(engine::Node*)> callback);

private:
    engine::Routine Flight(engine::Vector3 endPos, engine::Vector3 middlePos, std::function<void(engine::Node*)> callback);
    engine::Routine Leg(engine::Vector3 from, engine::Vector3 to, float duration);
};

}  // namespace game
