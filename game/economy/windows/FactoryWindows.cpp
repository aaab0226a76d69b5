/*
 * Opens each form on the existing UI and does nothing when there is none; the support window is
 * not given the factory.
 */
#include "game/economy/windows/FactoryWindows.h"

#include "game/economy/windows/UIUnlockShow.h"
#include "game/ui/UI.h"
#include "game/ui/windows/UISupport.h"

namespace game {

void FactoryWindows::ShowSupport(FactoryInfo*) {
    if (UI* ui = UI::Existing()) ui->ShowForm<UISupport>();
}

void FactoryWindows::ShowUnlockShow(FactoryInfo* factoryInfo) {
    if (UI* ui = UI::Existing()) ui->ShowForm<UIUnlockShow>(factoryInfo);
}

}  // namespace game
