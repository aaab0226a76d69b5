#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace engine {

/// Where the engine's sounds go: the desktop program plays them through its mixer, and
/// a run without one (headless, tests) keeps them silent but on record.
///
/// A voice is one sound started by Play; a looping voice plays until stopped.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Starts `file` at `volume` (0..1); the voice's id, or -1 when it could not start.
    virtual int Play(const std::filesystem::path& file, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;

    /// True the first time a clip is reported missing, so each is logged once.
    bool FirstMissing(const std::string& clip) { return missingClips_.insert(clip).second; }

private:
    std::set<std::string> missingClips_;
};

/// Plays nothing and remembers every request, so tests and scripts can see what would
/// have been heard. A one-shot voice counts as playing until it is stopped.
class SilentAudioOutput : public AudioOutput {
public:
    struct PlayRecord {
        std::filesystem::path file;
        float volume = 1;
        bool loop = false;
    };

    int Play(const std::filesystem::path& file, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;

    const std::vector<PlayRecord>& plays() const { return plays_; }
    int stopCount() const { return stops_; }
    /// Plays whose file name (without folder and extension) is `stem`.
    int PlayCount(const std::string& stem) const;

private:
    std::vector<PlayRecord> plays_;
    std::set<int> playing_;
    int stops_ = 0;
};

}  // namespace engine
