/*
 * Steps the main tutorial on each update while the current world's id is below 2 and sets it to
 * End in a later world, after which updates return early.
 */
#include "game/guide/GuideManager.h"

#include "game/economy/WorldManager.h"

namespace game {

GuideManager::GuideManager(WorldManager& worldManager)
    : GuideInfo<GuideType>(GuideType::UnlockFactory, kKey, &worldManager), worldManager_(worldManager) {}

void GuideManager::OnUpdate() {
    if (CurrentGuideType() == GuideType::End) return;
    const WorldInfo* world = worldManager_.CurrentWorldInfo;
    // Without a current world the tutorial keeps its step and waits.
    if (!world) return;
    if (world->WorldID < 2) GuideInfo::OnUpdate();
    else SetGuide(GuideType::End);
}

void GuideManager::SetGuideInterfaceInfo(GuideType guideType, IGuideInterface<GuideType>* target) {
    RegisterTarget(guideType, target);
    if (guideType == CurrentGuideType() && !CurrentGuideData->GuideInterface) CurrentGuideData->GuideInterface = target;
}

}  // namespace game
