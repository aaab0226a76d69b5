/*
 * Throws a fixed number of pooled icons at once; their paths differ because each flight picks its
 * own random middle point. The pool is made in the constructor, borrowed from in `StartFly` and
 * refilled by each icon's arrival callback.
 */
#include "game/ui/effect/FlyEffect.h"

#include "engine/scene/Node.h"
#include "game/ui/effect/CoinComponent.h"
#include "game/util/BasePoolComponent.h"

namespace game {

FlyEffect::FlyEffect(engine::Node* flyNode, engine::Node* Parent) : parent_(Parent) {
    // On a null argument `flyPool` stays empty, and `StartFly` then only warns.
    if (!flyNode || !Parent) {
        ErrLog("FlyEffect needs an icon and a parent");
        return;
    }
    flyPool = BasePoolComponent::Init(PoolTemplate(flyNode), Parent, Parent, flyCount);
}

void FlyEffect::StartFly(engine::Vector3 startLocalPos, engine::Vector3 endLocalPos) {
    BasePoolComponent* pool = flyPool.Get();
    engine::Node* parent = parent_.Get();
    if (!pool || !parent) {
        WarnLog("FlyEffect has no pool");
        return;
    }
    for (int i = 0; i < flyCount; ++i) {
        engine::Node* icon = pool->GetNode(parent);
        if (!icon) return;  // the pool has logged why
        // Has to precede `InitAnimation`, which offsets the middle point from the current
        // position.
        icon->SetLocalPosition(startLocalPos);
        auto* flight = icon->GetComponent<CoinComponent>();
        if (!flight) flight = icon->AddComponent<CoinComponent>();
        // 0.7 s splits into 0.49 s and 0.21 s.
        flight->SetFlyParam(flyAllTime);
        // The callback holds the pool weakly and doesn't capture `this`, so an icon may arrive
        // after the effect object or the pool is gone.
        engine::Weak<BasePoolComponent> home = flyPool;
        flight->InitAnimation(endLocalPos, [home](engine::Node* arrived) {
            if (BasePoolComponent* p = home.Get()) p->RecycleNode(arrived);
        });
    }
}

}  // namespace game
