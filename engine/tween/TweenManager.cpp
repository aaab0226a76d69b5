/*
 * Holds the tweens of an engine and steps them once per Update. Add puts a tween on the list,
 * Update advances the active ones, and Sweep then drops those that ended or joined a sequence.
 * Callbacks run during these walks and may add or kill tweens, so the loops use a snapshot or an
 * index, and erasing waits until the walk is over.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/tween/TweenCore.h"

namespace engine {

TweenManager& TweenManager::Of(Engine& engine) {
    for (std::size_t i = 0; i < engine.rootCount(); ++i) {
        Node* root = engine.GetRoot(i);
        if (root->IsAlive() && root->name() == kNodeName)
            if (auto* manager = root->GetComponent<TweenManager>()) return *manager;
    }
    Node* node = Node::Create(engine, kNodeName);
    node->DontDestroyOnLoad();
    return *node->AddComponent<TweenManager>();
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    // Copied now, so a later change of the manager's default does not reach tweens already added.
    tween->defaultEase = defaultEase;
    tweens_.push_back(std::move(tween));
}

int TweenManager::Kill(const Object* target, bool complete) {
    int killed = 0;
    // Callbacks of a killed tween may add tweens: walk a snapshot.
    auto snapshot = tweens_;
    for (const auto& t : snapshot) {
        // Without the null test, Kill(nullptr) would end the tweens that have no target.
        if (t->active() && !t->nested() && t->target() == target && target) {
            t->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    auto snapshot = tweens_;
    for (const auto& t : snapshot) {
        if (t->active() && !t->nested()) {
            t->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->active() && !t->nested(); }));
}

void TweenManager::Update() {
    const FrameTime& time = engine().time();
    const std::size_t count = tweens_.size();  // tweens added by callbacks wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a callback may call Add, and a growing vector moves its
        // elements.
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (!t->active() || t->nested()) continue;
        t->Advance(t->independentUpdate ? time.unscaledDeltaTime : time.deltaTime);
    }
    Sweep();
}

void TweenManager::Sweep() {
    std::erase_if(tweens_, [](const auto& t) { return !t->active() || t->nested(); });
}

void TweenManager::OnDestroy() {
    // The scene is going away: the tweens end without touching it.
    auto snapshot = std::move(tweens_);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    tweens_.clear();
    for (const auto& t : snapshot) t->Abandon();
}

}  // namespace engine
