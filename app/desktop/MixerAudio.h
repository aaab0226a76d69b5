#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/log/Log.h"

namespace app {

/// What opening the sound has to tell the log; empty text: nothing.
struct AudioNotice {
    engine::LogLevel level = engine::LogLevel::Info;
    std::string text;
};

/// The window's sound through SDL2_mixer; none when the build has no mixer or no audio
/// device opens (the game then plays silently, as headless). With `notice`, what it
/// would log is left there instead, for the caller to log in its place: the device can
/// then open on another thread while the window is made.
std::unique_ptr<engine::AudioOutput> OpenMixerAudio(AudioNotice* notice = nullptr);

}  // namespace app
