/*
 * Ties a list cell to an item index, placing the cell or scrolling to it through its list.
 */
#include "publisher/ui/CustomScrollRectIndex.h"

#include "engine/ui/RectTransform.h"
#include "publisher/ui/ScrollRectEx.h"

namespace publisher {

void CustomScrollRectIndex::SetIndex(int index) {
    mIndex = index;
    ScrollRectEx* list = Scroller.Get();
    // Without a list the index is still stored, but the cell stays put.
    if (!list) return;
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(list->GetPosition(index));
}

void CustomScrollRectIndex::ScrollToSelf(std::function<void(CustomScrollRectIndex*)> afterAction) {
    ScrollRectEx* list = Scroller.Get();
    if (!list || list->scrolling) return;
    list->ScrollToItem(mIndex, std::move(afterAction));
}

}  // namespace publisher
