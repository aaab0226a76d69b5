/*
 * Turns each scene request into one form on the existing UI, passing its argument through
 * unchanged; without a UI the request is dropped. Factory sort IDs and world IDs are both plain
 * ints, so the compiler will not notice if one is passed in place of the other.
 */
#include "game/economy/windows/SceneWindows.h"

#include "game/economy/windows/UIResearch.h"
#include "game/economy/windows/UIReset.h"
#include "game/economy/windows/UIUnlock.h"
#include "game/economy/windows/UIUnlockWorld.h"
#include "game/economy/windows/Win_BlockUnlockedWindow.h"
#include "game/ui/UI.h"

namespace game {

void SceneWindows::ShowFactoryInfo(int factorySortID) {
    if (UI* ui = UI::Existing()) ui->ShowForm<UIResearch>(factorySortID);
}

void SceneWindows::ShowUnlockFactory(int factorySortID) {
    if (UI* ui = UI::Existing()) ui->ShowForm<UIUnlock>(factorySortID);
}

void SceneWindows::ShowUnlockWorld(int worldID) {
    if (UI* ui = UI::Existing()) ui->ShowForm<UIUnlockWorld>(worldID);
}

void SceneWindows::ShowResetWorld(int worldID) {
    if (UI* ui = UI::Existing()) ui->ShowForm<UIReset>(worldID);
}

void SceneWindows::ShowLoungeInfo(LoungeInfo* loungeInfo) {
    if (UI* ui = UI::Existing()) ui->ShowForm<Win_BlockUnlockedWindow>(loungeInfo);
}

}  // namespace game
