/*
 * Tells the component registry which members of the unlock windows, rows and panels can be set by
 * name, and builds the windows ahead of use. Each entry pairs a type name with its base class and
 * a list of named member pointers. The two timed panels share one template because their widgets
 * are the same; the other classes list theirs one by one.
 */
#include "game/economy/windows/UnlockWindowComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "game/economy/windows/UIFactoryUnlock.h"
#include "game/economy/windows/UILoungeInfoUnlock.h"
#include "game/economy/windows/UIUnlock.h"
#include "game/economy/windows/UIUnlockShow.h"
#include "game/economy/windows/UIUnlockWorld.h"
#include "game/economy/windows/UIWorldUnlock.h"
#include "game/economy/windows/Win_BlockUnlockedWindow.h"
#include "game/economy/windows/Win_BlockUnlockedWindow_Child.h"
#include "game/ui/UI.h"

namespace game {

namespace {
// Panel must offer all the members named below, its own or inherited. A missing one stops the
// build at the call for that panel.
template <class Panel>
void RegisterTimedPanel(engine::ComponentRegistry& registry, const char* name) {
    // The type returned here depends on Panel, so the Base call below needs the word template;
    // without it the < would be read as a comparison.
    registry.Register<Panel>(name)
        .template Base<BaseMonBehaviour>()
        .Field("BuildInfo", &Panel::BuildInfo)
        .Field("LeftTime", &Panel::LeftTime)
        .Field("lb_unlockCost", &Panel::lb_unlockCost)
        .Field("lb_leftTime", &Panel::lb_leftTime)
        .Field("img_progress", &Panel::img_progress)
        .Field("btnOK", &Panel::btnOK)
        .Field("btnAd", &Panel::btnAd);
}
}  // namespace

void RegisterUnlockWindowComponents(engine::ComponentRegistry& registry) {
    registry.Register<UIUnlock>("UIUnlock")
        .Base<BaseUI>()
        .Field("lb_unlockCost", &UIUnlock::lb_unlockCost)
        .Field("lb_unlockTime", &UIUnlock::lb_unlockTime)
        .Field("lb_title", &UIUnlock::lb_title)
        .Field("lb_leftTime", &UIUnlock::lb_leftTime)
        .Field("btnOK", &UIUnlock::btnOK)
        .Field("btnAd", &UIUnlock::btnAd)
        .Field("BuildInfo", &UIUnlock::BuildInfo)
        .Field("LeftTime", &UIUnlock::LeftTime)
        .Field("icon", &UIUnlock::icon);
    // Unlike UIUnlock, this window binds no video button, title or icon.
    registry.Register<UIUnlockWorld>("UIUnlockWorld")
        .Base<BaseUI>()
        .Field("BuildInfo", &UIUnlockWorld::BuildInfo)
        .Field("LeftTime", &UIUnlockWorld::LeftTime)
        .Field("lb_unlockCost", &UIUnlockWorld::lb_unlockCost)
        .Field("lb_unlockTime", &UIUnlockWorld::lb_unlockTime)
        .Field("lb_leftTime", &UIUnlockWorld::lb_leftTime)
        .Field("btnOK", &UIUnlockWorld::btnOK);
    registry.Register<UIUnlockShow>("UIUnlockShow")
        .Base<BaseUI>()
        .Field("imgLight", &UIUnlockShow::imgLight)
        .Field("item", &UIUnlockShow::item);
    // Only the widgets are bound. The lounge, the level info and the line type are left out
    // because RefreshInfo sets them while the game runs.
    registry.Register<Win_BlockUnlockedWindow_Child>("Win_BlockUnlockedWindow_Child")
        .Base<BaseMonBehaviour>()
        .Field("level", &Win_BlockUnlockedWindow_Child::level)
        .Field("txtCost", &Win_BlockUnlockedWindow_Child::txtCost)
        .Field("txtAdDesc", &Win_BlockUnlockedWindow_Child::txtAdDesc)
        .Field("desc", &Win_BlockUnlockedWindow_Child::desc)
        .Field("btnMain", &Win_BlockUnlockedWindow_Child::btnMain)
        .Field("goADInfo", &Win_BlockUnlockedWindow_Child::goADInfo)
        .Field("Icon", &Win_BlockUnlockedWindow_Child::Icon);
    // The rows are not bound by name: the window's Awake collects them from its child nodes, and
    // OnShow supplies the lounge.
    registry.Register<Win_BlockUnlockedWindow>("Win_BlockUnlockedWindow")
        .Base<BaseUI>()
        .Field("lb_name", &Win_BlockUnlockedWindow::lb_name);
    // UIWorldUnlock declares none of these fields itself, so its member pointers have the type of
    // the base class that does, and the registry has to accept that.
    RegisterTimedPanel<UIFactoryUnlock>(registry, "UIFactoryUnlock");
    RegisterTimedPanel<UIWorldUnlock>(registry, "UIWorldUnlock");
    // Names just a price and a button, so it does not go through RegisterTimedPanel, which also
    // binds the time and progress widgets.
    registry.Register<UILoungeInfoUnlock>("UILoungeInfoUnlock")
        .Base<BaseMonBehaviour>()
        .Field("lb_unlockCost", &UILoungeInfoUnlock::lb_unlockCost)
        .Field("btnOK", &UILoungeInfoUnlock::btnOK);
}

// Covers the four classes registered above with BaseUI as their base. The rows and panels are
// BaseMonBehaviour parts and are not forms, so a new window needs a line in both functions.
void CreateUnlockWindows() {
    UI* ui = UI::Instance();
    ui->CreateForm<UIUnlock>();
    ui->CreateForm<UIUnlockWorld>();
    ui->CreateForm<UIUnlockShow>();
    ui->CreateForm<Win_BlockUnlockedWindow>();
}

}  // namespace game
