/*
 * Fills a column of rows with the workers of one fixed farm each time the window opens. Rows are
 * created when there are fewer than workers, and afterwards every worker's data is put into the
 * row of the same index. A farm, template or copy that is missing is logged and ends the refresh
 * early.
 */
#include "game/economy/windows/UIFarmerUpgrade.h"

#include "engine/scene/Node.h"
#include "engine/template/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/FarmInfo.h"
#include "game/economy/FarmMgr.h"
#include "game/economy/windows/FarmAIUpgradeView.h"
#include "game/util/ExtendMethod.h"

namespace game {

namespace {
constexpr float kRowStep = 170;
}

void UIFarmerUpgrade::OnShow(const UIArgs&) { RefreshList(); }

void UIFarmerUpgrade::RefreshList() {
    const FarmInfo* farm = FarmMgr::Instance().GetFramInfo(kFarmID);
    if (!farm) {
        ErrLog("no farm " + std::to_string(kFarmID) + "; no workers to show");
        return;
    }
    if (!rowTemplate) {
        ErrLog("no worker row template");
        return;
    }
    engine::Node* parent = content ? content : rowTemplate->node()->parent();
    const std::size_t count = farm->aiInfoList.size();
    while (rows.size() < count) {
        engine::Node* copy = engine::Instantiate(*rowTemplate->node(), parent);
        FarmAIUpgradeView* row = copy ? copy->GetComponent<FarmAIUpgradeView>() : nullptr;
        if (!row) {
            ErrLog("the worker row could not be copied");
            return;
        }
        // The column is centred on y = 0: three workers give top = 170 and rows at 170, 0 and
        // -170. The loop body runs only when count is at least 1, so count - 1 cannot wrap around.
        const float top = kRowStep * static_cast<float>(count - 1) / 2;
        if (auto* rect = copy->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, top - kRowStep * static_cast<float>(rows.size())});
        ExtendMethod::SetActiveExpend(copy, true);
        rows.push_back(row);
    }
    // Rows that already existed are refilled too, so reopening shows current data.
    for (std::size_t i = 0; i < count; ++i) rows[i]->SetInfo(farm->aiInfoList[i].get());
}

}  // namespace game
