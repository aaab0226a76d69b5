/*
 * Adds only log lines when the window awakes and shows.
 */
#include "game/ui/windows/UILoading.h"

namespace game {

void UILoading::Awake() {
    BaseUI::Awake();
    Log("UILoading created");
}

void UILoading::OnShow(const UIArgs&) { Log("OnShow"); }

}  // namespace game
