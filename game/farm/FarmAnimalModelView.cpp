/*
 * Tracks whether one animal waits for a worker and tells that worker where to stand and which way
 * to look. The pen marks it through ReadyCollect, and the worker clears the mark with Reset once
 * the work is done.
 */
#include "game/farm/FarmAnimalModelView.h"

#include "engine/runtime/Engine.h"
#include "game/farm/FarmAnimalView.h"

namespace game {

FarmAnimalModelView::FarmAnimalModelView(FarmAnimalView* farmAnimal, engine::Node* tr)
    : farmAnimal(farmAnimal), tr(tr), birthPos(tr->position()) {
    if (farmAnimal->type != FarmAnimalType::Fishing) return;
    for (engine::Node* spot : farmAnimal->CollectPosList)
        if (spot) CollectPosList.push_back(spot->position());
}

void FarmAnimalModelView::Show(bool show) {
    if (tr->activeSelf() != show) tr->SetActive(show);
}

bool FarmAnimalModelView::CanUse() const { return tr->activeSelf() && !isReadyCollect; }

void FarmAnimalModelView::ReadyCollect() {
    if (CanUse()) isReadyCollect = true;
}

engine::Vector3 FarmAnimalModelView::GetCollectPos() const {
    switch (farmAnimal->type) {
        case FarmAnimalType::Chicken: return tr->position() - tr->forward() * 3.0f;
        case FarmAnimalType::Fishing:
            if (CollectPosList.empty()) return birthPos;
            return CollectPosList[static_cast<std::size_t>(
                tr->engine().random().Range(0, static_cast<int>(CollectPosList.size())))];
        default: return birthPos;
    }
}

// The result is a world point, not an angle; the worker's Rotate turns it into a heading. In the
// default case the worker stands at birthPos plus 1 on z and looks at birthPos minus 1, so it
// faces along negative z.
engine::Vector3 FarmAnimalModelView::GetCollectAngle() const {
    switch (farmAnimal->type) {
        case FarmAnimalType::Chicken:
        case FarmAnimalType::Fishing: return birthPos;
        default: return birthPos - engine::Vector3{0, 0, 1};
    }
}

}  // namespace game
