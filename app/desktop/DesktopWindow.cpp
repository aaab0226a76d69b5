#include <SDL.h>

#include <time.h>

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <utility>

#include "app/DesktopInput.h"
#include "app/Drawing.h"
#include "app/GameApp.h"
#include "app/desktop/MixerAudio.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/runtime/Clock.h"
#include "engine/sdl/SceneRenderer.h"
#include "game/core/ResolutionManager.h"
#include "publisher/platform/PlatformManager.h"

namespace app {

namespace {

constexpr int kDefaultRefreshRate = 60;
// Less than this left of a frame is vsync's own jitter, not worth a sleep.
constexpr double kPacingSlack = 0.002;
// After this many frames in a row with nothing new to draw, frames come at kStillRate
// until something changes or input arrives (input wakes the loop at once either way).
constexpr int kStillFrames = 30;
constexpr double kStillRate = 15;

// SDL's video, window and renderer, released in reverse order whatever path leaves.
struct Video {
    bool initialised = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Video() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (initialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

int RefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return kDefaultRefreshRate;
}

// The window as the frame-rate guard's screen: its drawable size, and a reduced
// resolution applied as a smaller window (the desktop stays windowed).
class WindowScreen : public game::IScreen {
public:
    explicit WindowScreen(Video& video) : video_(video) { game::ResolutionManager::SetScreen(this); }
    ~WindowScreen() override { game::ResolutionManager::SetScreen(nullptr); }
    int width() const override { return Size().first; }
    int height() const override { return Size().second; }
    void SetResolution(int width, int height, bool) override {
        // Window points may be larger than pixels (high-density displays).
        int points = 0, pixels = 0;
        SDL_GetWindowSize(video_.window, &points, nullptr);
        pixels = width;
        const double scale = this->width() > 0 ? static_cast<double>(points) / this->width() : 1.0;
        SDL_SetWindowSize(video_.window, static_cast<int>(pixels * scale), static_cast<int>(height * scale));
    }

private:
    std::pair<int, int> Size() const {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(video_.renderer, &w, &h) != 0) SDL_GetWindowSize(video_.window, &w, &h);
        return {w, h};
    }
    Video& video_;
};

// Plays the game in an open window; returns the exit code.
class WindowLoop {
public:
    WindowLoop(const GameOptions& options, Video& video, std::future<std::unique_ptr<engine::AudioOutput>> audio,
               const AudioNotice& audioNotice, std::ostream& out)
        : options_(options),
          video_(video),
          out_(out),
          game_(options, std::make_shared<engine::SystemClock>()),
          input_(game_.engine().input().queue()),
          screen_(video) {
        std::unique_ptr<engine::AudioOutput> opened = audio.get();
        // Logged here, once the run's log is open, as if the device had opened here.
        if (!audioNotice.text.empty()) engine::Log::Write(audioNotice.level, audioNotice.text);
        if (opened) game_.engine().SetAudio(std::move(opened));
    }

    int Run() {
        // The renderer shows the design resolution whatever the window's size, so the
        // engine's screen stays 750 x 1334 and a resize changes nothing it sees.
        game_.engine().input().queue().PushScreenSize(engine::Input::kDesignWidth, engine::Input::kDesignHeight);
        // Told in the window as well as on the console: a player who started the game
        // from a menu sees no console.
        if (const auto& problem = game_.saveProblem(); !problem.message.empty()) {
            out_ << "tycoon: " << problem.message << "\n";
            out_.flush();
            SDL_ShowSimpleMessageBox(problem.fatal ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING, "Tycoon",
                                     problem.message.c_str(), video_.window);
            if (problem.fatal) return 2;
        }
        // The privacy page opens in the system browser.
        publisher::PlatformManager::SetUrlOpener([](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Error("cannot open " + url + ": " + SDL_GetError());
        });
        if (!game_.Start()) {
            out_ << "tycoon: the game could not start (see the log)\n";
            return 1;
        }
        engine::sdl::SceneRenderer scene(video_.renderer);
        if (!scene.fontLoaded()) out_ << "tycoon: no font was found, so the text is not drawn\n";

        const double frameBudget = 1.0 / RefreshRate(video_.window);
        const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
        Uint64 last = SDL_GetPerformanceCounter();
        double elapsed = 0;
        std::int64_t frames = 0, drawn = 0;
        out_ << "tycoon: playing in a window; close it to save and quit\n";
        out_.flush();

        while (!closed_ && !game_.engine().quitRequested() && !LimitReached(frames, elapsed)) {
            HandleEvents();
            if (closed_) break;
            const Uint64 now = SDL_GetPerformanceCounter();
            const double dt = frames == 0 ? frameBudget : FrameSeconds(now - last, ticksPerSecond);
            last = now;
            game_.Step(dt);
            elapsed += dt;
            ++frames;
            // A frame whose draw list equals the last one shown is neither drawn nor presented:
            // the window still shows it (the list starts with a clear of the whole target).
            if (!activity_.minimised) {
                if (repaint_) scene.Invalidate();
                repaint_ = false;
                if (scene.DrawIfChanged(game_.engine())) {
                    SDL_RenderPresent(video_.renderer);
                    ++drawn;
                    stillFrames_ = 0;
                    if (options_.startupReport && !reported_) ReportFirstFrame();
                } else {
                    ++stillFrames_;
                }
            }
            // Vsync already holds a drawn frame to the display's rate; a skipped frame (or no
            // vsync, a renderer that only claims it, a minimised window) waits out the rest,
            // woken at once by input.
            const double spent =
                static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(ticksPerSecond);
            const double budget = stillFrames_ >= kStillFrames ? 1.0 / kStillRate : frameBudget;
            if (budget - spent > kPacingSlack) SDL_WaitEventTimeout(nullptr, static_cast<int>((budget - spent) * 1000));
        }
        // Quit tells the behaviours and makes the store durable before anything goes.
        game_.Shutdown();
        out_ << "tycoon: saved and closed after " << frames << " frames (" << drawn << " drawn)\n";
        return 0;
    }

private:
    void ReportFirstFrame() {
        reported_ = true;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        out_ << "first frame presented at " << now.tv_sec * 1'000'000'000LL + now.tv_nsec << "\n";
        out_.flush();
    }

    bool LimitReached(std::int64_t frames, double elapsed) const {
        if (options_.frames) return frames >= *options_.frames;
        if (options_.seconds) return elapsed >= *options_.seconds;
        return false;
    }

    void HandleEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            stillFrames_ = 0;  // input may change the picture: back to the full rate
            switch (e.type) {
                case SDL_QUIT: closed_ = true; break;
                case SDL_MOUSEBUTTONDOWN:
                    input_.ButtonDown(e.button.button, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    input_.ButtonUp(e.button.button, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                    break;
                case SDL_MOUSEMOTION:
                    input_.Motion(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                    break;
                case SDL_MOUSEWHEEL: {
                    const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                    input_.Wheel(e.wheel.preciseX * flip, e.wheel.preciseY * flip);
                    break;
                }
                case SDL_KEYDOWN:
                    // Escape is the phone's back key.
                    if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && !e.key.repeat)
                        if (auto* platform = publisher::PlatformManager::Existing()) platform->PressBackKey();
                    break;
                case SDL_WINDOWEVENT:
                    // Exposed, resized, shown again: what the window showed may be gone.
                    repaint_ = true;
                    HandleWindowEvent(e.window.event);
                    break;
                case SDL_RENDER_TARGETS_RESET:
                case SDL_RENDER_DEVICE_RESET: repaint_ = true; break;
                default: break;
            }
        }
    }

    void HandleWindowEvent(Uint8 event) {
        switch (event) {
            case SDL_WINDOWEVENT_FOCUS_LOST: activity_.focused = false; break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: activity_.focused = true; break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: activity_.minimised = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: activity_.minimised = false; break;
            case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
            default: return;
        }
        if (activity_.background()) input_.Cancel();
        // Going to the background saves; the engine ignores a repeat of the same state.
        game_.SetPaused(activity_.background());
    }

    const GameOptions& options_;
    Video& video_;
    std::ostream& out_;
    GameApp game_;
    DesktopInput input_;
    WindowScreen screen_;
    WindowActivity activity_;
    bool closed_ = false;
    bool repaint_ = false;   // the next frame is drawn even when its draw list is unchanged
    int stillFrames_ = 0;    // frames in a row that drew nothing new
    bool reported_ = false;  // --startup-report has printed the first frame
};

}  // namespace

WindowRun RunWindow(const GameOptions& options, std::ostream& out) {
    Video video;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {false, 0, SdlError("cannot reach the display")};
    video.initialised = true;
    // The sound device opens while the window and its renderer are made: a device that is
    // not there can take a tenth of a second to give up, which held back the first frame.
    AudioNotice audioNotice;
    std::future<std::unique_ptr<engine::AudioOutput>> audio = std::async(std::launch::async, [&audioNotice] {
        std::unique_ptr<engine::AudioOutput> output = OpenMixerAudio(&audioNotice);
        // SDL keeps per-thread data (its error text) for a thread it did not create
        // until told to let it go.
        SDL_TLSCleanup();
        return output;
    });
    video.window = SDL_CreateWindow("Tycoon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowWidth,
                                    options.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!video.window) return {false, 0, SdlError("cannot open a window")};
    video.renderer = SDL_CreateRenderer(video.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!video.renderer) video.renderer = SDL_CreateRenderer(video.window, -1, SDL_RENDERER_SOFTWARE);
    if (!video.renderer) return {false, 0, SdlError("cannot draw in the window")};
    SDL_RenderSetLogicalSize(video.renderer, engine::Input::kDesignWidth, engine::Input::kDesignHeight);

    WindowLoop loop(options, video, std::move(audio), audioNotice, out);
    return {true, loop.Run(), ""};
}

}  // namespace app
