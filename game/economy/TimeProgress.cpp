/*
 * On each Update it looks up the two buffs by type, shows or hides their marks and rewrites the
 * time left while a buff runs.
 */
#include "game/economy/TimeProgress.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/economy/BuffManager.h"

namespace game {

std::string TimeProgress::LeftTimeText(std::int64_t leftTicks) {
    const std::int64_t seconds = leftTicks / engine::kTicksPerSecond;
    // For 3725 s, 3725 / 60 % 60 = 2 and 3725 % 60 = 5 give "2m5s".
    return engine::ToString(seconds / 60 % 60) + "m" + engine::ToString(seconds % 60) + "s";
}

void TimeProgress::Update() {
    Refresh(BuffType::Boost, Boost, lb_BoostTime);
    Refresh(BuffType::Speed, Speed, lb_SpeedTime);
}

void TimeProgress::Refresh(BuffType type, engine::Node* mark, engine::Text* label) {
    BuffInfo* buff = BuffManager::Instance().GetBuffInfoByType(type);
    const bool active = buff && buff->IsActive();
    if (mark) mark->SetActive(active);
    // active implies that buff is not null, so it can be read here.
    if (active && label)
        label->SetText(LeftTimeText(buff->BuffEndTime() - engine::Engine::Current()->clock().LocalTicks()));
}

}  // namespace game
