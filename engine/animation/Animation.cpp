/*
 * Plays clips on a node by keeping one slot per clip name and moving the enabled slots on by the
 * frame's time. Play and StartSlot only mark a slot as running; Update then hands each running
 * slot to Step, which works out the events passed, poses the node, stores the new time and sends
 * the events last. Event handlers may call back into this component, so Update and Step hold names
 * and a shared clip across those calls rather than trusting the slot list to stay as it was.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/template/TemplateLoader.h"

namespace engine {

// A resource that fails to load is skipped, so the default becomes the first clip that does load.
// Two resources with the same last name part share one state, and the later one replaces the
// earlier.
void Animation::Awake() {
    for (const std::string& resource : clipNames) {
        std::shared_ptr<const AnimationClip> loaded = engine().templates().assets().Get(resource, &AnimationClip::Load);
        if (!loaded) continue;
        if (!clip) clip = loaded;
        AddClip(loaded, loaded->name);
    }
}

void Animation::OnEnable() {
    if (playAutomatically && clip) Play();
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> added, std::string name) {
    if (!added) {
        Log::Warning("Animation.AddClip(\"" + name + "\"): no clip");
        return;
    }
    // Replacing keeps the slot itself, so pointers from GetState stay valid and a playing state
    // carries on with the new clip from time 0.
    if (Slot* existing = Find(name)) {
        existing->state.clip = std::move(added);
        existing->state.time = 0;
        return;
    }
    auto slot = std::make_unique<Slot>();
    slot->state.name = std::move(name);
    slot->state.clip = std::move(added);
    states_.push_back(std::move(slot));
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(states_, [&](const auto& s) { return s->state.name == name; });
}

Animation::Slot* Animation::Find(std::string_view name) {
    for (auto& s : states_)
        if (s->state.name == name) return s.get();
    return nullptr;
}

const Animation::Slot* Animation::Find(std::string_view name) const {
    for (const auto& s : states_)
        if (s->state.name == name) return s.get();
    return nullptr;
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    const Slot* s = Find(name);
    return s ? s->state.clip.get() : nullptr;
}

AnimationState* Animation::GetState(std::string_view name) {
    Slot* s = Find(name);
    return s ? &s->state : nullptr;
}

// Matches by clip pointer, not by name, so the default clip is found even when it was added under
// another name.
Animation::Slot* Animation::DefaultSlot() {
    if (!clip) return nullptr;
    for (auto& s : states_)
        if (s->state.clip == clip) return s.get();
    // A default clip that was never added plays under its own name.
    AddClip(clip, clip->name);
    return Find(clip->name);
}

// The first setting that is not Default wins, in the order state, clip, component. A Default state
// with a Loop clip on a Once component loops.
WrapMode Animation::ModeOf(const AnimationState& state) const {
    WrapMode mode = state.wrapMode != WrapMode::Default                       ? state.wrapMode
                    : state.clip && state.clip->wrapMode != WrapMode::Default ? state.clip->wrapMode
                                                                              : wrapMode;
    return mode == WrapMode::Default ? WrapMode::Once : mode;
}

void Animation::StartSlot(Slot& slot) {
    for (auto& other : states_) {
        if (other.get() != &slot && other->state.enabled) {
            other->state.enabled = false;
            other->state.time = 0;
        }
    }
    // A slot that is already running is left alone, so calling Play every frame does not restart
    // it.
    if (!slot.state.enabled) {
        slot.state.enabled = true;
        slot.state.time = 0;
        slot.fresh = true;
    }
}

bool Animation::Play() {
    Slot* slot = DefaultSlot();
    if (!slot) {
        Log::Warning("Animation.Play: no default clip on \"" + (node() ? node()->GetPath() : std::string()) + "\"");
        return false;
    }
    StartSlot(*slot);
    return true;
}

bool Animation::Play(std::string_view name) {
    Slot* slot = Find(name);
    if (!slot) {
        Log::Warning("Animation.Play: no clip \"" + std::string(name) + "\" on \"" +
                     (node() ? node()->GetPath() : std::string()) + "\"");
        return false;
    }
    StartSlot(*slot);
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s->state.enabled = false;
        s->state.time = 0;
    }
}

void Animation::Stop(std::string_view name) {
    if (Slot* s = Find(name)) {
        s->state.enabled = false;
        s->state.time = 0;
    }
}

void Animation::Rewind(std::string_view name) {
    if (Slot* s = Find(name)) {
        s->state.time = 0;
        // A running clip fires its events at time 0 again; a stopped one gets the mark from
        // StartSlot when it is next played.
        s->fresh = s->state.enabled;
    }
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->state.enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const Slot* s = Find(name);
    return s && s->state.enabled;
}

void Animation::Update() {
    const float dt = engine().time().deltaTime;
    // Events may stop, add or remove clips: step the ones playing now, by name.
    std::vector<std::string> playing;
    for (const auto& s : states_)
        if (s->state.enabled) playing.push_back(s->state.name);
    for (const std::string& name : playing) {
        // Looked up afresh for each name, because an earlier clip's event may have removed or
        // stopped this one. A clip that such an event starts waits for the next frame.
        Slot* slot = Find(name);
        if (slot && slot->state.enabled) Step(*slot, dt);
        if (!IsAlive()) return;
    }
}

void Animation::Step(Slot& slot, float dt) {
    AnimationState& state = slot.state;
    // This copy keeps the clip alive while its events are sent, since a handler may remove the
    // slot and the passed list points into the clip.
    const std::shared_ptr<const AnimationClip> played = state.clip;
    const WrapMode mode = ModeOf(state);
    const float length = played->length;
    const bool fresh = slot.fresh;
    slot.fresh = false;
    const float before = state.time;
    // A negative speed holds the clip still; time never runs backwards.
    float now = before + std::max(0.0f, dt * state.speed);
    const bool bounded = mode == WrapMode::Once || mode == WrapMode::ClampForever || length <= 0;
    // The time used for pose and events stops at the length, while now may overshoot it. Once with
    // length 0.5, going from 0.4 by 0.2, has now 0.6 but poses at 0.5.
    float until = bounded ? std::min(now, length) : now;

    // The events the step passed, on the unwound timeline of its plays.
    std::vector<std::pair<float, const AnimationEvent*>> passed;
    if (length > 0 && !played->events.empty() && (until > before || fresh)) {
        // Plays are numbered from 0 along the unwound time. Looping with length 0.5 from 0.4 to
        // 0.6 covers plays 0 and 1, so events at 0.45 and 0.05 both fire, at 0.45 and 0.55.
        const int first = static_cast<int>(std::floor(before / length));
        const int last = bounded ? 0 : static_cast<int>(std::floor(until / length));
        for (int play = std::max(0, first); play <= last; ++play) {
            const bool backwards = mode == WrapMode::PingPong && play % 2 == 1;
            for (const AnimationEvent& e : played->events) {
                float at = static_cast<float>(play) * length + (backwards ? length - e.time : e.time);
                // The start is left out because the previous step already fired events there; only
                // a fresh start includes it.
                if ((at > before || (fresh && at >= before)) && at <= until) passed.emplace_back(at, &e);
            }
        }
        std::stable_sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    } else if (length <= 0 && fresh) {
        for (const AnimationEvent& e : played->events) passed.emplace_back(0.0f, &e);
    }

    float pose = until;
    if (mode == WrapMode::Loop && length > 0) {
        pose = std::fmod(until, length);
    } else if (mode == WrapMode::PingPong && length > 0) {
        float cycle = std::fmod(until, 2 * length);
        pose = cycle <= length ? cycle : 2 * length - cycle;
    }
    state.time = now;
    if (node()) played->SampleAnimation(*node(), pose);
    const bool ends = mode == WrapMode::Once && now >= length;
    // Ended before the events go out, so a handler sees the clip as stopped and can play it again
    // from the start.
    if (ends) {
        state.enabled = false;
        state.time = 0;
    }
    // The slot must not be touched from here on, as a handler may have removed it. Events already
    // passed still go out when one of them stops the clip.
    for (const auto& [at, event] : passed) {
        if (!node() || !IsAlive()) return;
        AnimationEventReceiver::Send(*node(), *event);
    }
}

}  // namespace engine
