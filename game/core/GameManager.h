#pragma once

#include "game/core/SingletonMonoBehavior.h"

namespace game {

/// The root behaviour the first scene carries. It puts the game's root services
/// on its object, starts the state walk, drives the economy managers once per
/// frame while playing and turns application pause into the game's pause.
class GameManager : public SingletonMonoBehavior<GameManager> {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void PauseGame();
    void RecoverGame();
};

}  // namespace game
