/*
 * Watches the frame rate and cuts the load once when it stays too low. Update samples first, then
 * either tests the ring's average or keeps counting time; Reduce acts on whichever IScreen is
 * current, the installed one or the input-size fallback.
 */
#include "game/core/ResolutionManager.h"

#include <numeric>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"

namespace game {

namespace {

// Holds a borrowed pointer: the installed screen must outlive its use, and setting null brings the
// fallback back.
IScreen*& InstalledScreen() {
    static IScreen* screen = nullptr;
    return screen;
}

// The engine's input size, where nothing else was installed.
class InputScreen : public IScreen {
public:
    int width() const override { return size().x > 0 ? static_cast<int>(size().x) : engine::Input::kDesignWidth; }
    int height() const override { return size().y > 0 ? static_cast<int>(size().y) : engine::Input::kDesignHeight; }
    // The request has no effect on this screen, so here Reduce changes only the fixed step.
    void SetResolution(int, int, bool) override {}

private:
    static engine::Vector2 size() { return engine::Engine::Current()->input().screenSize(); }
};

}  // namespace

void RecordingScreen::SetResolution(int width, int height, bool) {
    width_ = width;
    height_ = height;
    ++setCount_;
}

void ResolutionManager::SetScreen(IScreen* screen) { InstalledScreen() = screen; }

IScreen& ResolutionManager::Screen() {
    static InputScreen fallback;
    return InstalledScreen() ? *InstalledScreen() : fallback;
}

void ResolutionManager::Awake() {
    SingletonMonoBehavior<ResolutionManager>::Awake();
    // The base Awake destroys a duplicate's node, and such a copy must stop here.
    if (!IsAlive()) return;
    Log("now ResolutionRatio width:" + std::to_string(Screen().width()) +
        " height:" + std::to_string(Screen().height()));
}

float ResolutionManager::AverageFps() const {
    // Divides by the full ring length, so unfilled slots count as 0: four samples of 60 average
    // 30.
    return std::accumulate(fpsArray.begin(), fpsArray.end(), 0.0f) / fpsArrayLen;
}

void ResolutionManager::Update() {
    Sample();
    if (isStartCheck && currentTime > kCheckAfterSeconds) {
        if (AverageFps() < standardFPS) Reduce();
    } else {
        // Time also accumulates while isStartCheck is off, so the wait may already be over when it
        // is switched on.
        currentTime += engine::Time::deltaTime();
    }
}

void ResolutionManager::Sample() {
    ++i_Frames;
    const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    if (now <= f_LastInterval + f_UpdateInterval) return;
    // Uses the real elapsed time, not the nominal interval: 33 frames in 0.55 s give 60.
    f_Fps = static_cast<float>(i_Frames) / (now - f_LastInterval);
    i_Frames = 0;
    f_LastInterval = now;
    fpsArray[static_cast<std::size_t>(fpsIndex)] = f_Fps;
    fpsIndex = (fpsIndex + 1) % fpsArrayLen;
}

void ResolutionManager::Reduce() {
    // Cleared before the width test, so a screen already narrow enough ends the check too.
    isStartCheck = false;
    engine().time().fixedDeltaTime = kReducedFixedStep;
    IScreen& screen = Screen();
    const int w = screen.width();
    const int h = screen.height();
    if (w <= kReducedWidth) return;
    // Keeps the aspect ratio: 1080 x 1920 gives x = 1.5 and a new height of 1280.
    const float x = static_cast<float>(w) / kReducedWidth;
    const int newHeight = static_cast<int>(static_cast<float>(h) / x);
    if (newHeight >= h) return;
    Log("reduce ResolutionRatio width:" + std::to_string(kReducedWidth) + " height:" + std::to_string(newHeight));
    screen.SetResolution(kReducedWidth, newHeight, true);
}

}  // namespace game
