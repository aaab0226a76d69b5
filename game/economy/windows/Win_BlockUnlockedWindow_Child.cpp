/*
 * Runs one level line of the lounge window: what the level gives, what the next one costs and how
 * to get it. RefreshInfo picks the level info for the line, then RefreshGold and RefreshLevelInfo
 * draw the two halves. Update repeats only the price half, since gold can change at any moment,
 * while the level half is redrawn by AfterLevelUp.
 */
#include "game/economy/windows/Win_BlockUnlockedWindow_Child.h"

#include "engine/scene/Node.h"
#include "engine/text/Rounding.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/i18n/I18N.h"
#include "game/core/EnumNames.h"
#include "game/economy/LevelInfo.h"
#include "game/economy/windows/UnlockTexts.h"
#include "game/platform/AdManager.h"
#include "game/util/ExtendMethod.h"

namespace game {

namespace {
// Compares first because Update comes through here each frame, and an unchanged node needs no
// call.
void SetActive(engine::Node* node, bool active) {
    if (node && node->activeSelf() != active) node->SetActive(active);
}
}  // namespace

void Win_BlockUnlockedWindow_Child::RefreshInfo(LoungeInfo* loungeInfo, LoungeInfo::LoungeLevelType type) {
    m_LoungeInfo = loungeInfo;
    levelType = type;
    // The null lounge is already stored by now, which makes Update and OnClick do nothing.
    if (!loungeInfo) return;
    // The level infos stay owned by the lounge; the row only borrows the pointer.
    switch (type) {
        case LoungeInfo::LoungeLevelType::Time: levelInfo = loungeInfo->TimeLevelInfo.get(); break;
        case LoungeInfo::LoungeLevelType::Gold: levelInfo = loungeInfo->GoldLevelInfo.get(); break;
        case LoungeInfo::LoungeLevelType::PosCount: levelInfo = loungeInfo->PosLevelInfo.get(); break;
    }
    if (Icon) ExtendMethod::SetImage(Icon, EnumName(loungeInfo->Type) + "_" + EnumName(type), false);
    RefreshGold();
    RefreshLevelInfo();
}

void Win_BlockUnlockedWindow_Child::RefreshGold() {
    if (!levelInfo) return;
    const double cost = levelInfo->GetLevelUpCost();
    const bool enough = UnlockTexts::EnoughGold(cost);
    const bool atMax = levelInfo->IsMaxLevel();
    framework::I18N& i18n = framework::I18N::Instance();
    // The top level is tested before the cost, so a finished line reads "Max" even if its cost is
    // 0; "Free" is left for a real next level without a price.
    const std::string text = atMax       ? i18n.getValue("Max")
                             : cost != 0 ? UnlockTexts::PriceText(cost)
                                         : i18n.getValue("Free");
    if (txtAdDesc) txtAdDesc->SetText(text);
    if (txtCost) txtCost->SetText(text);
    // At the top level neither way is offered: the video part is hidden and the main button is
    // disabled.
    SetActive(goADInfo, !atMax && !enough);
    if (btnMain) btnMain->interactable = enough && !atMax;
}

void Win_BlockUnlockedWindow_Child::RefreshLevelInfo() {
    if (!levelInfo || !m_LoungeInfo) return;
    const int current = levelInfo->Level();
    if (level) level->SetText(engine::FormatString("LV {0}", current).text);
    framework::I18N& i18n = framework::I18N::Instance();
    std::string text;
    switch (levelType) {
        case LoungeInfo::LoungeLevelType::PosCount:
            text = i18n.getValue("Title_Win_BlockUnlockedWindow3", current);
            break;
        case LoungeInfo::LoungeLevelType::Gold:
            text =
                i18n.getValue("Title_Win_BlockUnlockedWindow7", UnlockTexts::PriceText(m_LoungeInfo->GetGold(current)));
            break;
        case LoungeInfo::LoungeLevelType::Time: {
            // Two decimals at most reach the text: 2.346 becomes 2.35 and shows as 2.35s.
            const double seconds = engine::Round(m_LoungeInfo->GetTimeValue(current), 2);
            text = i18n.getValue("Title_Win_BlockUnlockedWindow7", engine::FormatString("{0}s", seconds).text);
            break;
        }
        // Leaves the description as it was; the level number above has already been written.
        default: ErrLog("RefreshLevelInfo levelType:", EnumName(levelType), " is not find"); return;
    }
    if (desc) desc->SetText(text);
}

void Win_BlockUnlockedWindow_Child::Update() {
    if (m_LoungeInfo) RefreshGold();
}

void Win_BlockUnlockedWindow_Child::OnClick(const std::string&) {
    if (!levelInfo || !m_LoungeInfo) return;
    // Asks the purse at the click itself and does not rely on the last drawn button state.
    if (UnlockTexts::EnoughGold(levelInfo->GetLevelUpCost())) {
        if (m_LoungeInfo->LevelUpValue(levelType, false)) AfterLevelUp();
        return;
    }
    // The lounge and line are captured now, so the reward goes to what was clicked even if the row
    // is gone or shows another lounge when the video ends. The weak reference guards only the
    // redraw.
    engine::Weak<Win_BlockUnlockedWindow_Child> self(this);
    LoungeInfo* lounge = m_LoungeInfo;
    const LoungeInfo::LoungeLevelType type = levelType;
    AdManager::Instance()->ShowRewardAd(
        AdWatchType::LevelFactory,
        [self, lounge, type] {
            if (!lounge->LevelUpValue(type, true)) return;
            if (Win_BlockUnlockedWindow_Child* me = self.Get(); me && me->m_LoungeInfo == lounge) me->AfterLevelUp();
        },
        true, false);
}

// A new level changes both what the line gives and the next price, so both halves are drawn at
// once.
void Win_BlockUnlockedWindow_Child::AfterLevelUp() {
    RefreshLevelInfo();
    RefreshGold();
}

}  // namespace game
