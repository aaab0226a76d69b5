#pragma once

#include <cstdint>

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
    void OnApplicationQuit() override;

    /// The object of the background music and its clip.
    static constexpr const char* kMusicNodeName = "MainSound";
    static constexpr const char* kMusicClip = "Audio/Music";

    void PauseGame();
    void RecoverGame();

    /// Frames in which the playing-state driver ran; start-up frames do not count.
    std::int64_t battleFrames() const { return battleFrames_; }

private:
    void AddMusic();
    std::int64_t battleFrames_ = 0;
};

}  // namespace game
