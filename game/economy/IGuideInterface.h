#pragma once

#include "engine/math/Vector3.h"

namespace game {

/// A tutorial target: whether the finger may show for a step now.
template <class T>
class IGuideInterface {
public:
    virtual ~IGuideInterface() = default;
    virtual bool CanShowGuide(T guideType) = 0;
};

/// A target the finger presses: the screen point of the press for a step.
template <class T>
class IGuidePressInterface {
public:
    virtual ~IGuidePressInterface() = default;
    virtual void GetStartPos(T guideType, engine::Vector3& position) = 0;
};

}  // namespace game
