/*
 * Builds the list that ties each window class named below to its template path, component type,
 * button names and a function that opens it. Each entry comes from DeclareWindow, which calls
 * static members of the class, so the full class definitions included here are needed. Building
 * the list opens nothing. An entry's open function looks up the UI manager only when it is called,
 * and gives false when there is no manager or when ShowFormWith returns null.
 */
#include "game/startup/WindowDeclarations.h"

#include "game/economy/windows/UIChangeScene.h"
#include "game/economy/windows/UIFarmAnimalUp.h"
#include "game/economy/windows/UIFarmUpgrade.h"
#include "game/economy/windows/UIFarmerUpgrade.h"
#include "game/economy/windows/UIOffline.h"
#include "game/economy/windows/UIResearch.h"
#include "game/economy/windows/UIReset.h"
#include "game/economy/windows/UIUnlock.h"
#include "game/economy/windows/UIUnlockShow.h"
#include "game/economy/windows/UIUnlockWorld.h"
#include "game/economy/windows/UIUpgrade.h"
#include "game/economy/windows/Win_BlockUnlockedWindow.h"
#include "game/flight/UIFlyGoldGif.h"
#include "game/flight/UIFlyReward.h"
#include "game/gift/windows/UIGift.h"
#include "game/gift/windows/UIRandomGift.h"
#include "game/goals/windows/UIAchievement.h"
#include "game/goals/windows/UIAchievementComponent.h"
#include "game/goals/windows/UITask.h"
#include "game/platform/UINoAd.h"
#include "game/platform/UIStore.h"
#include "game/spin/UISpin.h"
#include "game/ui/effect/UIEffect.h"
#include "game/ui/effect/UIGuide.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/main/UIMainFarm.h"
#include "game/ui/main/UIPlayer.h"
#include "game/ui/windows/UILoading.h"
#include "game/ui/windows/UILock.h"
#include "game/ui/windows/UIMessage.h"
#include "game/ui/windows/UINew.h"
#include "game/ui/windows/UISetting.h"
#include "game/ui/windows/UISupport.h"

namespace game {

// UIFPS is left out on purpose: the manager adds it to its template and it finds its parts by name.
std::vector<WindowDeclaration> WindowDeclarations() {
    // Each call builds a new vector and returns it by value, so a caller may sort or filter its
    // own list without touching another's. A class without a usable Buttons().Names() still gets
    // an entry, with an empty buttons vector. UIOffline2 has no include under its own name and
    // comes in through one of the headers above, so take care when removing an include that looks
    // unused.
    return {
        DeclareWindow<UILoading>(),       DeclareWindow<UIMessage>(),
        DeclareWindow<UIEffect>(),        DeclareWindow<UISetting>(),
        DeclareWindow<UISupport>(),       DeclareWindow<UINew>(),
        DeclareWindow<UILock>(),          DeclareWindow<UIPlayer>(),
        DeclareWindow<UIMain>(),          DeclareWindow<UIMainFarm>(),
        DeclareWindow<UIOffline>(),       DeclareWindow<UIOffline2>(),
        DeclareWindow<UIUnlock>(),        DeclareWindow<UIUnlockWorld>(),
        DeclareWindow<UIUnlockShow>(),    DeclareWindow<Win_BlockUnlockedWindow>(),
        DeclareWindow<UIResearch>(),      DeclareWindow<UIReset>(),
        DeclareWindow<UIChangeScene>(),   DeclareWindow<UIUpgrade>(),
        DeclareWindow<UIFarmUpgrade>(),   DeclareWindow<UIFarmAnimalUp>(),
        DeclareWindow<UIFarmerUpgrade>(), DeclareWindow<UIGuide>(),
        DeclareWindow<UISpin>(),          DeclareWindow<UITask>(),
        DeclareWindow<UIAchievement>(),   DeclareWindow<UIAchievementComponent>(),
        DeclareWindow<UIStore>(),         DeclareWindow<UINoAd>(),
        DeclareWindow<UIFlyGoldGif>(),    DeclareWindow<UIFlyReward>(),
        DeclareWindow<UIGift>(),          DeclareWindow<UIRandomGift>(),
    };
}

}  // namespace game
