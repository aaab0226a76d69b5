#pragma once

#include "game/core/SingletonMonoBehavior.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace game {

/// The world-space canvas that floating texts and progress bars live under.
class WorldCanvas : public SingletonMonoBehavior<WorldCanvas> {
public:
    engine::Canvas* ShowCanvas = nullptr;
    engine::Camera* ShowCamera = nullptr;

    void Init() override;
};

}  // namespace game
