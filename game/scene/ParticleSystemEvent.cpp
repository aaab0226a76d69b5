#include "game/scene/ParticleSystemEvent.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace game {

void ParticleSystemEvent::Start() {
    ps = node()->GetComponent<engine::ParticleSystem>();
    psAlive_ = ps;
    if (!ps) {
        ErrLog("no ParticleSystem on the node: its end cannot be reported");
        return;
    }
    ps->stopAction = engine::ParticleSystemStopAction::Callback;
}

void ParticleSystemEvent::OnParticleSystemStopped() {
    // The system on the node may be destroyed on its own; hand on only a live one.
    if (!ps || psAlive_.Get() != ps) return;
    if (IParticleSystemInter* target = sendTarget.Get()) target->OnParticleSystemFinishEvent(ps);
}

}  // namespace game
