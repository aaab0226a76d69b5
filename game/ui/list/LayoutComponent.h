#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/core/BaseMonBehaviour.h"
#include "game/ui/list/AlignmentType.h"
#include "game/ui/list/DirInfo.h"
#include "game/ui/list/ILayoutGroupInterface.h"
#include "game/ui/list/LayoutPosInfo.h"
#include "game/ui/list/OtherDirType.h"
#include "game/ui/list/PaddingInfo.h"
#include "game/ui/list/ParentControlType.h"
#include "game/ui/list/ViewDir.h"
#include "game/util/BasePoolComponent.h"

namespace game {

/// A short list: one pooled cell per data item, placed from a few layout settings.
class LayoutComponent : public BaseMonBehaviour {
public:
    template <class T>
    using Setter = std::function<void(engine::RectTransform* cell, const T& item, int index)>;

    static constexpr int PoolCountAhead = 10;

    // Settings.
    engine::RectTransform* content = nullptr;
    /// The cell template.
    engine::RectTransform* childNode = nullptr;
    ViewDir orientation = ViewDir::Vertical;
    float gap_x = 0;
    float gap_y = 0;
    int lieCount = 0;
    int lineCount = 0;
    OtherDirType otherDirType = OtherDirType::Mid;
    AlignmentType horizontalAlignmentType = AlignmentType::Mid;
    AlignmentType verticalAlignmentType = AlignmentType::Mid;
    ViewDir priorityDir = ViewDir::None;
    PaddingInfo paddingInfo;
    ParentControlType parentControlType = ParentControlType::None;
    bool controlOtherOrientationSize = false;
    bool reverseArrangement = false;
    bool autoLineLie = false;

    // State.
    std::optional<LayoutPosInfo> layoutInfo;
    engine::Weak<BasePoolComponent> node_pool;

    void Awake() override;

    /// Rebuilds the whole list from `list`.
    template <class T>
    void SetData(const std::vector<T>& list, Setter<T> setterAction = {});
    /// Refreshes the cell at child position `index` of the content.
    template <class T>
    void RefreshData(const T& info, int index, Setter<T> setterAction = {});
    /// Returns every cell to the pool, the last taken first.
    void ClearAllChildNode();
    /// Recomputes layoutInfo after settings or sizes changed.
    void ResetLayoutView();

    engine::Vector2 GetParentSize(int count);
    engine::Vector2 GetWorldPos(engine::Vector2 position) const;
    std::optional<LayoutPosInfo> GetLayoutInfo();
    DirInfo GetDirInfo();

private:
    /// Builds layoutInfo and the pool once; SetData may come before Awake saw the settings.
    bool Prepare();
    /// A pooled cell under the content placed at the item's position; null when none.
    engine::RectTransform* PlaceCell(const Item& item);
    engine::RectTransform* CellAt(int index);

    template <class T>
    static ILayoutGroupInterface<T>* CellInterface(engine::RectTransform* cell) {
        return cell->node()->GetComponent<ILayoutGroupInterface<T>>();
    }
};

template <class T>
void LayoutComponent::SetData(const std::vector<T>& list, Setter<T> setterAction) {
    if (!Prepare()) return;
    ClearAllChildNode();
    const int n = static_cast<int>(list.size());
    if (parentControlType == ParentControlType::ControlParentSize) {
        content->sizeDelta = GetParentSize(n);
        ResetLayoutView();
    }
    if (!layoutInfo) return;
    layoutInfo->SetDate(n);
    for (int i = 0; i < n; ++i) {
        const Item& item = layoutInfo->ItemList[reverseArrangement ? n - 1 - i : i];
        engine::RectTransform* cell = PlaceCell(item);
        if (!cell) return;
        if (setterAction) setterAction(cell, list[i], i);
        if (auto* target = CellInterface<T>(cell)) target->RefreshInfo(list[i], i);
    }
}

template <class T>
void LayoutComponent::RefreshData(const T& info, int index, Setter<T> setterAction) {
    engine::RectTransform* cell = CellAt(index);
    if (!cell) return;
    if (auto* target = CellInterface<T>(cell)) target->RefreshInfo(info, index);
    if (setterAction) setterAction(cell, info, index);
}

}  // namespace game
