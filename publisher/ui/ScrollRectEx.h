#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "publisher/ui/CustomScrollRectIndex.h"
#include "publisher/ui/ScrollPadding.h"

namespace publisher {

/// A recycling scroll list of equal cells: only the lines in view (plus one) have
/// cells, which are taken back and handed out again as the list scrolls.
class ScrollRectEx : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IScrollHandler {
public:
    using CellAction = std::function<void(CustomScrollRectIndex* cell)>;

    // Settings.
    /// An enclosing scroll area that gets the drags across this list's direction.
    engine::ScrollRect* ParentScroller = nullptr;
    /// Its own scroll area; the first one at or below its node when not set.
    engine::ScrollRect* Scroller = nullptr;
    engine::Node* ItemTemplate = nullptr;
    bool ClickAutoSelect = false;
    ScrollPadding Padding;
    engine::Vector2 Spacing;

    // State.
    int mTotal = 0;
    engine::RectTransform* mContent = nullptr;
    int mViewLineCount = 1;
    int mPerLineCellNum = 1;
    ScrollPadding ExtraPadding;
    bool mHorizontal = false;
    int mStartLineIndex = -1;
    int mSelectIndex = -1;
    std::vector<engine::Weak<CustomScrollRectIndex>> mItemList;
    std::deque<engine::Weak<CustomScrollRectIndex>> mUnUsedQueue;
    CellAction ItemSetter;
    std::function<void(CustomScrollRectIndex* cell, bool selected)> SelectSetter;
    std::function<void(int index)> SelectCallback;
    CellAction ItemClick;
    std::vector<std::function<void()>> OtherScrollAction;
    bool isToParent = false;
    bool Dragging = false;
    int mScrollID = 0;
    bool scrolling = false;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    void SetTotal(int total);
    void Refresh();
    CustomScrollRectIndex* GetItem(int index) const;
    void AddItem(int index);
    void DeleteItem(int index);
    void SelectItem(int index);
    void CannelSelect();
    void ScrollToBegin();
    void ScrollToEnd();
    void ScrollIndexToBegin(int index, CellAction callback = {}, bool skipAction = false);
    void ScrollIndexToCenter(int index, CellAction callback = {}, bool skipAction = false);
    void ScrollIndexToEnd(int index, CellAction callback = {}, bool skipAction = false);
    void ScrollToItem(int index, CellAction callback = {}, bool skipAction = false);
    void ClickItem(CustomScrollRectIndex* cell);

    int StartLineIndex() const { return mStartLineIndex; }
    engine::Vector2 CellSize() const;
    int SelectIndex() const { return mSelectIndex; }
    int Total() const { return mTotal; }
    /// Where item `index`'s centre sits in the content (top-left origin, y negative down).
    engine::Vector2 GetPosition(int index) const;
    /// The cells in use now.
    std::vector<CustomScrollRectIndex*> ItemsInUse() const;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnScroll(engine::PointerEventData& eventData) override;

private:
    struct ScrollTask {
        int id = 0;
        int index = 0;
        float target = 0;
        CellAction callback;
    };

    engine::Vector2 ViewSize() const;
    float Along(engine::Vector2 v) const { return mHorizontal ? v.x : v.y; }
    float Across(engine::Vector2 v) const { return mHorizontal ? v.y : v.x; }
    float PaddingAlongStart() const;
    float PaddingAlong() const;
    float PaddingAcross() const;
    /// How far the content is scrolled from its start, in content units (0 at the start).
    float ScrolledDistance() const;
    void SetScrolledDistance(float distance);
    float MaxScrolledDistance() const;
    void UpdateLineCounts();
    void ResizeContent();
    int FirstVisibleLine() const;
    bool InView(int index) const;
    void OnValueChange();
    void RecycleOutOfView();
    void Recycle(CustomScrollRectIndex* cell);
    CustomScrollRectIndex* CreateItem(int index);
    void FillCell(CustomScrollRectIndex* cell);
    void ScrollIndexTo(int index, float fraction, CellAction callback, bool skipAction);
    void FinishScroll();
    void PruneDead();

    bool ready_ = false;
    bool inPositionPass_ = false;
    int listener_ = 0;
    engine::Weak<engine::ScrollRect> listenedTo_;
    engine::Vector2 lastViewSize_;
    std::optional<ScrollTask> task_;
};

}  // namespace publisher
