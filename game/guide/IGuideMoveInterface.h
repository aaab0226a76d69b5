#pragma once

#include "engine/math/Vector3.h"

namespace game {

/// A target the finger slides over: the screen points and the seconds of one move.
template <class T>
class IGuideMoveInterface {
public:
    virtual ~IGuideMoveInterface() = default;
    virtual void GetMoveInfo(T guideType, engine::Vector3& start, engine::Vector3& end, float& time) = 0;
};

}  // namespace game
