#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"

namespace engine {

class Engine;
class TweenCore;

/// Runs the tweens of one engine. It lives as a behaviour on the persistent root node
/// "[Tweens]", made the first time a tween is created, so it steps once per frame in
/// the Update pass: scaled tweens by the frame's deltaTime, independent ones by its
/// unscaled time. A tween created during that pass first moves on the next frame.
class TweenManager final : public Behaviour {
public:
    static constexpr const char* kNodeName = "[Tweens]";

    /// The engine's manager, made on first use.
    static TweenManager& Of(Engine& engine);

    /// Ease of tweens that set none (the library's default, OutQuad).
    Ease defaultEase = Ease::OutQuad;

    void Add(std::shared_ptr<TweenCore> tween);
    /// Kills the running tweens whose target is `target`; returns how many.
    int Kill(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    /// Running tweens that are not nested in a sequence.
    std::size_t ActiveCount() const;

    void Update() override;
    void OnDestroy() override;

private:
    void Sweep();

    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace engine
