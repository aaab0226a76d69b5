/*
 * Feeds the installed tutorial to the finger routines and decides when a finger must give way to
 * another window. OnShow starts a routine that calls CoveredByWindow each frame, then hides or
 * updates the finger; LateUpdate follows moved targets.
 */
#include "game/ui/effect/UIGuide.h"

#include "game/economy/IGuideProgressInterface.h"
#include "game/economy/WorldManager.h"
#include "game/ui/UI.h"
#include "game/ui/UICanvas.h"

namespace game {

void UIGuide::OnShow(const UIArgs&) {
    // The installed tutorial is the model when it is one; a stand-in has no finger.
    if (auto* guide = dynamic_cast<GuideInfo<GuideType>*>(WorldManager::Instance().Guide())) ShowGuide(guide);
}

void UIGuide::OnClose() { StopAllRoutines(); }

void UIGuide::LateUpdate() {
    if (!uiCanvas || !uiCanvas->isShow) return;
    for (auto& [key, effect] : guideDict) effect->LateFollow();
}

bool UIGuide::CoveredByWindow(const BaseUI* target) const {
    const UI* ui = UI::Existing();
    if (!ui) return false;
    for (const UICanvas* canvas : ui->ShowUIList()) {
        // A canvas may hold no window yet, and this window must not count as covering itself.
        const BaseUI* window = canvas->baseUI;
        if (window && window != this && window != target && window->isShowBg) return true;
    }
    return false;
}

IGuideEffect* UIGuide::Effect(const std::string& key) const {
    auto found = guideDict.find(key);
    return found == guideDict.end() ? nullptr : found->second.get();
}

}  // namespace game
