/*
 * Lists the upgrade lines of the animal passed at opening, with one row for each entry of its
 * upgradeDic. Rows are copied from the template when first needed, kept in the window and given
 * new data on later refreshes. Opening, a diamond change and an animal upgrade all lead to the
 * same refresh.
 */
#include "game/economy/windows/UIFarmAnimalUp.h"

#include "engine/scene/Node.h"
#include "engine/template/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventManager.h"
#include "game/economy/FarmAnimalInfo.h"
#include "game/economy/windows/FarmAnimalUpView.h"
#include "game/util/ExtendMethod.h"

namespace game {

namespace {
constexpr float kRowStep = 170;
}

void UIFarmAnimalUp::Awake() {
    BaseUI::Awake();
    RegEvent(EventEnum::DiamondChange, [this](const std::string&, int, int) { RefreshList(); });
    RegEvent(EventEnum::FarmAnimalUpgrade, [this](int, int) { RefreshList(); });
}

bool UIFarmAnimalUp::CheckArgs(const UIArgs& args) {
    // The argument holds a pointer, so both a wrong type and a null animal have to be turned away.
    const auto* animal = UIArg<FarmAnimalInfo*>(args);
    if (animal && *animal) return true;
    ErrLog("UIFarmAnimalUp does not open: the argument is not a FarmAnimalInfo");
    return false;
}

void UIFarmAnimalUp::OnShow(const UIArgs& args) {
    const auto* animal = UIArg<FarmAnimalInfo*>(args);
    animalInfo = animal ? *animal : nullptr;
    RefreshList();
}

void UIFarmAnimalUp::RefreshList() {
    if (!animalInfo || !rowTemplate) return;
    engine::Node* parent = content ? content : rowTemplate->node()->parent();
    std::size_t used = 0;
    for (auto& [type, line] : animalInfo->upgradeDic) {
        // Rows are matched by position, not by type; a copy is made only when this animal has more
        // lines than any shown before.
        if (used == rows.size()) {
            engine::Node* copy = engine::Instantiate(*rowTemplate->node(), parent);
            FarmAnimalUpView* row = copy ? copy->GetComponent<FarmAnimalUpView>() : nullptr;
            if (!row) {
                ErrLog("the animal upgrade row could not be copied");
                return;
            }
            rows.push_back(row);
        }
        FarmAnimalUpView* row = rows[used];
        // The first row sits at y = 85 and each next one 170 lower: 85, -85, -255.
        if (auto* rect = row->node()->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, kRowStep / 2 - kRowStep * static_cast<float>(used)});
        row->SetInfo(line.get());
        ++used;
    }
    // Rows left over from an animal with more lines are hidden and kept for reuse.
    for (std::size_t i = used; i < rows.size(); ++i) ExtendMethod::SetActiveExpend(rows[i]->node(), false);
}

}  // namespace game
