#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/scene/Behaviour.h"

namespace engine {

/// Legacy clip player. Each frame (its Update) every playing clip moves on by
/// deltaTime × its speed, poses the node and fires the events it passed, by its wrap
/// mode: Once stops at the end (isPlaying false on the frame the length is reached) and
/// rewinds; Loop and PingPong go on; ClampForever holds the last pose and keeps playing.
class Animation : public Behaviour {
public:
    /// Clip resources ("Animations/ShowAnimation") added when the animation wakes,
    /// under their clip names; the first becomes the default clip unless one is set.
    std::vector<std::string> clipNames;
    /// Plays the default clip when enabled.
    bool playAutomatically = true;
    /// For clips whose own wrap mode is Default.
    WrapMode wrapMode = WrapMode::Default;
    /// The default clip, what Play() plays.
    std::shared_ptr<const AnimationClip> clip;

    /// Adds (or replaces) the state `name` for `clip`.
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
    void RemoveClip(std::string_view name);
    const AnimationClip* GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    /// The state of clip `name`; null when there is none. Stays valid until removed.
    AnimationState* GetState(std::string_view name);

    /// Plays the default clip. False (with a warning) when there is none.
    bool Play();
    /// Plays the clip `name` and stops the others; a clip already playing is not
    /// rewound. False (with a warning) for a name it does not have.
    bool Play(std::string_view name);
    /// Stops every clip (and rewinds them).
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);

    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Slot {
        AnimationState state;
        bool fresh = false;  // just started: events at its start time fire too
    };
    Slot* Find(std::string_view name);
    const Slot* Find(std::string_view name) const;
    Slot* DefaultSlot();
    WrapMode ModeOf(const AnimationState& state) const;
    void StartSlot(Slot& slot);
    void Step(Slot& slot, float dt);

    std::vector<std::unique_ptr<Slot>> states_;
};

}  // namespace engine
