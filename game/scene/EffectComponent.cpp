#include "game/scene/EffectComponent.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "game/util/NodePoolManager.h"

namespace game {

void EffectComponent::Awake() {
    AbstractPool::Awake();
    effect = node()->GetComponentInChildren<engine::ParticleSystem>(true);
    takenEffect_ = effect;
    takenEffectAlive_ = effect;
    if (!effect) ErrLog("no ParticleSystem on the effect or below it");
    if (endTime < 0) ErrLog("endTime must be 0 or more, got ", endTime, ": the effect ends on its first frame");
}

void EffectComponent::OnEnable() {
    AbstractPool::OnEnable();
    // A system hidden with its node has been reset silently, so playing it now starts
    // it from the beginning (Play leaves a system that has just started as it is).
    if (engine::ParticleSystem* ps = LiveEffect()) ps->Play();
}

void EffectComponent::Update() {
    if (poolType == PoolType::None) return;
    if (endTime != 0) {
        currentTime += engine::Time::deltaTime();
        if (currentTime >= endTime) {
            GoHome();
            currentTime = 0;
        }
        return;
    }
    // Nothing to wait for counts as over: the effect has nothing left to show.
    const engine::ParticleSystem* ps = LiveEffect();
    if (!ps || ps->isStopped()) GoHome();
}

engine::ParticleSystem* EffectComponent::LiveEffect() const {
    if (effect && effect == takenEffect_) return takenEffectAlive_.Get();
    return effect;
}

void EffectComponent::ReuseNode() { currentTime = 0; }

void EffectComponent::GoHome() { NodePoolManager::Instance()->RecycleNode(node()); }

}  // namespace game
