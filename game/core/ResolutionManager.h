#pragma once

#include <array>

#include "game/core/IScreen.h"
#include "game/core/SingletonMonoBehavior.h"

namespace game {

/// Lowers the rendering resolution once on a slow device. It samples the frame rate
/// every half second of real time into a ring of the last 8 samples; once play has
/// started (isStartCheck) and more than 10 s have passed, an average below 22 fps
/// slows the fixed step to 0.04 s and shrinks the screen to 720 pixels wide.
class ResolutionManager : public SingletonMonoBehavior<ResolutionManager> {
public:
    static constexpr int fpsArrayLen = 8;
    static constexpr float standardFPS = 22;
    static constexpr int kReducedWidth = 720;
    static constexpr float kReducedFixedStep = 0.04f;
    static constexpr float kCheckAfterSeconds = 10;

    float f_UpdateInterval = 0.5f;
    float f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;
    std::array<float, fpsArrayLen> fpsArray{};
    int fpsIndex = 0;
    bool isStartCheck = false;
    float currentTime = 0;

    void Awake() override;
    void Update() override;

    /// The measured frame rate (the last sample).
    float Fps() const { return f_Fps; }
    float AverageFps() const;

    /// The screen the manager reads and resizes; the program sets its own, otherwise
    /// a screen of the engine's input size whose resolution is only recorded.
    static void SetScreen(IScreen* screen);
    static IScreen& Screen();

private:
    void Sample();
    void Reduce();
};

/// A screen that only remembers the resolution asked for: the headless runner and
/// tests, where nothing is drawn to a display.
class RecordingScreen : public IScreen {
public:
    RecordingScreen(int width, int height) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    void SetResolution(int width, int height, bool fullScreen) override;
    int setCount() const { return setCount_; }

private:
    int width_;
    int height_;
    int setCount_ = 0;
};

}  // namespace game
