#pragma once

#include <cstdint>
#include <string>

#include "game/core/BaseMonBehaviour.h"
#include "game/economy/BuffType.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

/// The running boosts on the main screen: the Boost and the Speed marks are shown
/// only while their buff is active, each with the time left as "{0}m{1}s".
class TimeProgress : public BaseMonBehaviour {
public:
    engine::Node* Boost = nullptr;
    engine::Text* lb_BoostTime = nullptr;
    engine::Node* Speed = nullptr;
    engine::Text* lb_SpeedTime = nullptr;

    void Update() override;

    /// The minutes and seconds parts of a time span ("15m0s" for 1 h 15 min); hours
    /// are not shown.
    static std::string LeftTimeText(std::int64_t leftTicks);

private:
    static void Refresh(BuffType type, engine::Node* mark, engine::Text* label);
};

}  // namespace game
