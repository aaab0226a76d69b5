#include "game/ui/effect/UIGuide.h"

#include "game/economy/IGuideProgressInterface.h"
#include "game/economy/WorldManager.h"

namespace game {

void UIGuide::OnShow(const UIArgs&) {
    // The installed tutorial is the model when it is one; a stand-in has no finger.
    if (auto* guide = dynamic_cast<GuideInfo<GuideType>*>(WorldManager::Instance().Guide())) ShowGuide(guide);
}

void UIGuide::OnClose() { StopAllRoutines(); }

IGuideEffect* UIGuide::Effect(const std::string& key) const {
    auto found = guideDict.find(key);
    return found == guideDict.end() ? nullptr : found->second.get();
}

}  // namespace game
