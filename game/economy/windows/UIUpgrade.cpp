/*
 * Shows the research window on one of its two tabs and fills that tab's list. CheckArgs judges the
 * opening argument and OnShow turns it into a tab. OnShow, the tab buttons and a change of texts
 * all end in SetUpGrades, which switches the tab nodes and hands the result of Items to the
 * layout. currentChooseUpGrades remembers the tab between these calls.
 */
#include "game/economy/windows/UIUpgrade.h"

#include "engine/scene/Node.h"
#include "engine/ui/ScrollRect.h"
#include "game/economy/ResearchManager.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldManager.h"
#include "game/ui/list/LayoutComponent.h"
#include "game/util/ExtendMethod.h"

namespace game {

std::string UIUpgrade::Name(UpGrades upGrades) {
    switch (upGrades) {
        case UpGrades::None: return "None";
        case UpGrades::Common: return "Common";
        case UpGrades::Epic: return "Epic";
    }
    return std::to_string(static_cast<int>(upGrades));
}

// The pointers are borrowed from the research lists, which go on holding the items. None, or a
// world without its research manager, gives an empty list.
std::vector<BaseResearchInfo*> UIUpgrade::Items(UpGrades upGrades) {
    std::vector<BaseResearchInfo*> items;
    if (upGrades == UpGrades::Epic) {
        for (const auto& item : ResearchManager::Instance().researchList) items.push_back(item.get());
    } else if (upGrades == UpGrades::Common) {
        const WorldInfo* world = WorldManager::Instance().CurrentWorldInfo;
        if (world && world->ResearchWorldManager)
            for (const auto& item : world->ResearchWorldManager->researchList) items.push_back(item.get());
    }
    return items;
}

bool UIUpgrade::CheckArgs(const UIArgs& args) {
    if (args.empty()) return true;
    const UpGrades* tab = UIArg<UpGrades>(args);
    if (!tab) {
        ErrLog("UIUpgrade does not open: the argument is not an UpGrades");
        return false;
    }
    // None is a valid UpGrades but has no list behind it, so it is refused like an unknown number.
    if (*tab != UpGrades::Common && *tab != UpGrades::Epic) {
        ErrLog("currentChooseUpGrades not find :" + Name(*tab));
        return false;
    }
    return true;
}

void UIUpgrade::OnShow(const UIArgs& args) {
    const UpGrades* tab = UIArg<UpGrades>(args);
    SetUpGrades(tab ? *tab : UpGrades::Common, true);
}

void UIUpgrade::SetUpGrades(UpGrades chooseUpGrades, bool scrollToFirst) {
    LayoutComponent* layout = nullptr;
    if (chooseUpGrades == UpGrades::Epic) layout = Epic_Layout;
    else if (chooseUpGrades == UpGrades::Common) layout = Common_Layout;
    else {
        ErrLog("currentChooseUpGrades not find :" + Name(chooseUpGrades));
        return;
    }
    // Set before the layout is checked: with a missing list the tab still switches and is
    // remembered, and only the rows stay as they were.
    currentChooseUpGrades = chooseUpGrades;
    if (Common) ExtendMethod::SetActiveExpend(Common, chooseUpGrades == UpGrades::Common);
    if (Epic) ExtendMethod::SetActiveExpend(Epic, chooseUpGrades == UpGrades::Epic);
    if (!layout) {
        ErrLog("no list for the tab " + Name(chooseUpGrades));
        return;
    }
    layout->SetData(Items(chooseUpGrades));
    // Position 1 is the top of the list. A redraw after a text change passes false and keeps the
    // player's place.
    if (scrollToFirst)
        if (auto* scroll = layout->node()->GetComponent<engine::ScrollRect>()) scroll->SetVerticalNormalizedPosition(1);
}

void UIUpgrade::OnClick(const std::string& name) {
    if (name == "btnCommon") {
        // A click on the open tab does nothing, so its list does not jump back to the top.
        if (currentChooseUpGrades != UpGrades::Common) SetUpGrades(UpGrades::Common, true);
        return;
    }
    if (name == "btnEpic") {
        if (currentChooseUpGrades != UpGrades::Epic) SetUpGrades(UpGrades::Epic, true);
        return;
    }
    BaseUI::OnClick(name);
}

}  // namespace game
