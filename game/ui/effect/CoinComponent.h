#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/util/BasePool.h"

namespace engine {
class Node;
class Random;
}  // namespace engine

namespace game {

/// One pooled icon of a currency burst: flies from where it was placed up and aside to
/// a random middle point, then on to the currency counter, and reports its arrival.
/// Its pool hooks do nothing.
class CoinComponent : public BasePool {
public:
    /// Duration of the first leg, in seconds.
    float t1 = 0.6f;
    /// Duration of the second leg, in seconds.
    float t2 = 0.2f;

    /// Splits a flight time 70 : 30 between the two legs.
    void SetFlyParam(float mTime);
    /// Starts the flight to `endPos` (local coordinates of the same parent) through a
    /// random middle point; `callback` receives the icon's object on arrival.
    void InitAnimation(engine::Vector3 endPos, std::function<void(engine::Node*)> callback);
    /// The same through a chosen middle point.
    void InitAnimation(engine::Vector3 endPos, engine::Vector3 middlePos, std::function<void(engine::Node*)> callback);

    /// The random offset of the middle point: x in [-200, 250), y in [50, 250), whole
    /// numbers, drawn x first.
    static engine::Vector3 RandomMiddleOffset(engine::Random& random);

private:
    engine::Routine Flight(engine::Vector3 endPos, engine::Vector3 middlePos,
                           std::function<void(engine::Node*)> callback);
    engine::Routine Leg(engine::Vector3 from, engine::Vector3 to, float duration);
};

}  // namespace game
