/*
 * Shows an unlocked lounge as a title and a fixed set of level lines. Awake collects the rows
 * once, OnShow checks the lounge and gives each row its line, and OnClose frees the camera.
 * showing_ tells a first opening from a repeated one.
 */
#include "game/economy/windows/Win_BlockUnlockedWindow.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/LanguageConfig.h"
#include "game/core/EnumNames.h"
#include "game/economy/LoungeInfo.h"
#include "game/economy/windows/Win_BlockUnlockedWindow_Child.h"
#include "game/economy/windows/WorldCameraWatch.h"

namespace game {

void Win_BlockUnlockedWindow::Awake() {
    BaseUI::Awake();
    // The order found here decides which line each row gets in OnShow.
    childList = node()->GetComponentsInChildren<Win_BlockUnlockedWindow_Child>(true);
}

void Win_BlockUnlockedWindow::OnShow(const UIArgs& args) {
    LoungeInfo* const* lounge = UIArg<LoungeInfo*>(args);
    if (!lounge || !*lounge) {
        ErrLog("Win_BlockUnlockedWindow needs the lounge (a LoungeInfo)");
        // A bad argument closes only a window that was not yet showing; one already open keeps its
        // present lounge.
        if (!showing_) CloseForm();
        return;
    }
    if (!(*lounge)->IsUnlock()) {
        ErrLog("Win_BlockUnlockedWindow: ", (*lounge)->KeyPrefix(), " is still locked");
        if (!showing_) CloseForm();
        return;
    }
    showing_ = true;
    loungeInfo = *lounge;
    if (const LanguageConfig* language = ConfigManager::GetConfig<LanguageConfig>(); language && lb_name)
        lb_name->SetText(language->GetStringContent(EnumName(loungeInfo->Type) + "_Title"));
    using Line = LoungeInfo::LoungeLevelType;
    constexpr Line lines[] = {Line::PosCount, Line::Gold, Line::Time};
    if (childList.size() < std::size(lines))
        ErrLog("Win_BlockUnlockedWindow has ", childList.size(), " rows for its ", std::size(lines), " lines");
    // Stops at the shorter of the two: surplus rows are left untouched, and lines without a row
    // are skipped after the message above.
    for (std::size_t i = 0; i < childList.size() && i < std::size(lines); ++i)
        childList[i]->RefreshInfo(loungeInfo, lines[i]);
}

void Win_BlockUnlockedWindow::OnClose() {
    showing_ = false;
    SetWorldCameraWatch(WatchType::Move, nullptr);
}

}  // namespace game
