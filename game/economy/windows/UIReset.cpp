/*
 * Offers to reset a world for gold and carries the reset out. CheckArgs and OnShow both resolve
 * the world through WorldOf, so they accept the same arguments. OnShow then stores the world, and
 * the price, the OK button and PressOK all work from that field.
 */
#include "game/economy/windows/UIReset.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/PrizeType.h"
#include "game/core/EventManager.h"
#include "game/economy/BigNumber.h"
#include "game/economy/LevelInfo.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldManager.h"
#include "game/economy/windows/WindowText.h"
#include "game/util/ExtendMethod.h"

namespace game {

// With no arguments the remembered world is returned without repeating the unlock checks.
// `problem` is filled whenever the result is null.
WorldInfo* UIReset::WorldOf(const UIArgs& args, std::string& problem) const {
    if (args.empty()) {
        if (!worldInfo) problem = "no world given and none shown before";
        return worldInfo;
    }
    const int* worldID = UIArg<int>(args);
    if (!worldID) {
        problem = "the argument is not a WorldID (int)";
        return nullptr;
    }
    WorldInfo* world = WorldManager::Instance().GetWorldInfo(*worldID);
    if (!world) {
        problem = "no world " + std::to_string(*worldID);
        return nullptr;
    }
    // One closed factory is enough to refuse: the unlock count must reach `factoryCount`.
    if (!world->IsUnlock() || world->UnlockCount() < WorldInfo::factoryCount) {
        problem = "world " + std::to_string(*worldID) + " does not have all its factories open";
        return nullptr;
    }
    return world;
}

bool UIReset::CheckArgs(const UIArgs& args) {
    std::string problem;
    if (WorldOf(args, problem)) return true;
    ErrLog("UIReset does not open: " + problem);
    return false;
}

void UIReset::OnShow(const UIArgs& args) {
    std::string problem;
    // A failed lookup leaves the remembered world in place.
    if (WorldInfo* world = WorldOf(args, problem)) worldInfo = world;
    if (worldInfo) ShowResetInfo();
}

double UIReset::ResetCost() const { return worldInfo ? worldInfo->ResetLevelInfo->GetLevelUpCost() : 0; }

// The button state is a snapshot taken here, which is why PressOK checks the gold again.
void UIReset::ShowResetInfo() {
    const double price = ResetCost();
    ExtendMethod::SetText(lb_ResetCost, BigNumber(price).ToString());
    if (btnOK)
        btnOK->interactable = PlayerManager::Instance().GoldInterface().CheckEnoughCount(PrizeType::Gold, price, false);
}

const WindowButtons<UIReset>& UIReset::Buttons() {
    static const WindowButtons<UIReset> buttons = {{"btnOK", &UIReset::PressOK}};
    return buttons;
}

void UIReset::OnClick(const std::string& name) {
    if (!Buttons().Press(*this, name)) BaseUI::OnClick(name);
}

void UIReset::PressOK() {
    if (!worldInfo) return;
    // Unlike the check in ShowResetInfo, this one passes true, as it answers an actual press.
    if (!PlayerManager::Instance().GoldInterface().CheckEnoughCount(PrizeType::Gold, ResetCost(), true)) return;
    // The reset charges the price itself; it still fails at the top reset level.
    if (worldInfo->ResetWorld(false)) CloseForm();
}

void UIReset::OnClose() {
    // The camera is released before listeners hear that the window has closed.
    ReleaseWorldCamera();
    EventManager::Instance().EmitEvent(EventEnum::CloseTouchUI);
}

}  // namespace game
