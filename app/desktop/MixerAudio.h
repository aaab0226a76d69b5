#pragma once

#include <memory>

#include "engine/audio/AudioOutput.h"

namespace app {

/// The window's sound through SDL2_mixer; none when the build has no mixer or no audio
/// device opens (the game then plays silently, as headless).
std::unique_ptr<engine::AudioOutput> OpenMixerAudio();

}  // namespace app
