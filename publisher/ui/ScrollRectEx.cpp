/*
 * Keeps the content as long as the whole list would be, while pooled copies of one template show
 * the lines around the view. Awake must succeed before SetTotal gives the list its length. Content
 * moves, whether dragged or glided by Update, reach OnValueChange, which finds the first line,
 * takes back cells that left the window and fills its gaps. That window is set by mStartLineIndex,
 * mViewLineCount and mPerLineCellNum; mItemList holds the cells shown and mUnUsedQueue those
 * waiting for reuse.
 */
#include "publisher/ui/ScrollRectEx.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/template/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"

namespace publisher {

namespace {

// Closer than this to its target a scroll counts as arrived.
constexpr float kArrived = 0.5f;

void Error(const std::string& message) { engine::Log::Error("[ScrollRectEx]:" + message); }

}  // namespace

// A failed check leaves ready_ false, so Update, OnValueChange and the scroll calls return at once
// and SetTotal only logs. The direction is read here once; changing it on the scroll area later
// has no effect on the layout.
void ScrollRectEx::Awake() {
    if (!Scroller) Scroller = node()->GetComponentInChildren<engine::ScrollRect>(true);
    if (!Scroller) return Error("no ScrollRect at or below " + node()->name());
    if (!Scroller->content) return Error("the ScrollRect of " + node()->name() + " has no content");
    if (!ItemTemplate) return Error("no cell template on " + node()->name());
    mHorizontal = Scroller->horizontal;
    mContent = Scroller->content;
    mContent->pivot = {0, 1};
    mContent->sizeDelta = {0, 0};
    if (mHorizontal) {
        mContent->anchorMin = {0, 0};
        mContent->anchorMax = {0, 1};
    } else {
        mContent->anchorMin = {0, 1};
        mContent->anchorMax = {1, 1};
    }
    UpdateLineCounts();
    // Remembered apart from the public Scroller field, so OnDestroy unsubscribes from the area
    // that really holds the listener. The listener captures this and must not outlive the list.
    listenedTo_ = Scroller;
    listener_ = Scroller->onValueChanged.AddListener([this](engine::Vector2) { OnValueChange(); });
    lastViewSize_ = ViewSize();
    ready_ = true;
}

void ScrollRectEx::OnDestroy() {
    if (engine::ScrollRect* scroll = listenedTo_.Get()) scroll->onValueChanged.RemoveListener(listener_);
}

void ScrollRectEx::Update() {
    if (!ready_) return;
    const engine::Vector2 view = ViewSize();
    if (!(view == lastViewSize_)) {
        lastViewSize_ = view;
        UpdateLineCounts();
        // Cells per line and margins may have changed: the content and the cells follow.
        ResizeContent();
        for (CustomScrollRectIndex* cell : ItemsInUse()) cell->SetIndex(cell->mIndex);
        // FirstVisibleLine never returns less than 0, so -1 makes OnValueChange run its full pass
        // even if the first line is still the same.
        mStartLineIndex = -1;
        OnValueChange();
    }
    if (!task_) return;
    if (engine::ScrollRect* scroll = Scroller) scroll->StopMovement();
    const float remaining = task_->target - ScrolledDistance();
    if (std::fabs(remaining) <= kArrived) {
        SetScrolledDistance(task_->target);
        FinishScroll();
        return;
    }
    // Scaled time: a paused game (time scale 0) holds the glide where it is.
    const float dt = engine().time().deltaTime;
    // A frame covers ten times its length in seconds as a share of what is left, at most half:
    // with 100 units left, a 0.02 s frame moves 20 and the next 16. Uncapped, a frame over 0.1 s
    // would overshoot the target.
    SetScrolledDistance(ScrolledDistance() + remaining * std::min(10 * dt, 0.5f));
}

void ScrollRectEx::LateUpdate() {
    // The scroll area may have moved the content this frame; cells follow at once.
    if (ready_ && task_ && Scroller) Scroller->StopMovement();
}

engine::Vector2 ScrollRectEx::CellSize() const {
    if (!ItemTemplate) return {};
    return engine::RectTransform::RectOf(ItemTemplate).size();
}

engine::Vector2 ScrollRectEx::ViewSize() const { return engine::RectTransform::RectOf(node()).size(); }

float ScrollRectEx::PaddingAlongStart() const {
    return mHorizontal ? static_cast<float>(Padding.left + ExtraPadding.left)
                       : static_cast<float>(Padding.top + ExtraPadding.top);
}

float ScrollRectEx::PaddingAlong() const {
    return mHorizontal ? static_cast<float>(Padding.left + Padding.right)
                       : static_cast<float>(Padding.top + Padding.bottom);
}

float ScrollRectEx::PaddingAcross() const {
    return mHorizontal ? static_cast<float>(Padding.top + Padding.bottom)
                       : static_cast<float>(Padding.left + Padding.right);
}

float ScrollRectEx::ScrolledDistance() const {
    if (!mContent) return 0;
    const engine::Vector2 p = mContent->anchoredPosition();
    return mHorizontal ? -p.x : p.y;
}

void ScrollRectEx::SetScrolledDistance(float distance) {
    if (!mContent) return;
    engine::Vector2 p = mContent->anchoredPosition();
    if (mHorizontal) p.x = -distance;
    else p.y = distance;
    mContent->SetAnchoredPosition(p);
    OnValueChange();
}

float ScrollRectEx::MaxScrolledDistance() const {
    if (!mContent) return 0;
    return std::max(0.0f, Along(mContent->sizeDelta) - Along(ViewSize()));
}

void ScrollRectEx::UpdateLineCounts() {
    const engine::Vector2 view = ViewSize();
    const engine::Vector2 cell = CellSize();
    const float stepAlong = Along(cell) + Along(Spacing);
    const float spacingAcross = Across(Spacing);
    const float stepAcross = Across(cell) + spacingAcross;
    if (stepAlong <= 0 || stepAcross <= 0) {
        Error("cell size plus spacing must be above 0 on " + node()->name());
        mViewLineCount = 1;
        mPerLineCellNum = 1;
        ExtraPadding = {};
        return;
    }
    // One line more than fits, because a view that starts partway through a line also shows part
    // of another at its far end. A view 500 long, with cells of 80 and spacing 10, gives ceil(500
    // / 90) + 1 = 7.
    mViewLineCount = static_cast<int>(std::ceil(Along(view) / stepAlong)) + 1;
    // A line of n cells has n - 1 gaps, so one spacing is added before dividing. A view 300 wide
    // with cells of 100, spacing 10 and no padding holds floor(310 / 110) = 2; the 90 units left
    // over become margins of 45. The count is at least 1 because other methods divide by it.
    mPerLineCellNum =
        std::max(1, static_cast<int>(std::floor((Across(view) - PaddingAcross() + spacingAcross) / stepAcross)));
    const float used = stepAcross * static_cast<float>(mPerLineCellNum) - spacingAcross + PaddingAcross();
    const int margin = static_cast<int>(std::max(0.0f, (Across(view) - used) / 2));
    if (mHorizontal) ExtraPadding = {0, 0, margin, margin};
    else ExtraPadding = {margin, margin, 0, 0};
}

engine::Vector2 ScrollRectEx::GetPosition(int index) const {
    const engine::Vector2 cell = CellSize();
    const int inLine = index % mPerLineCellNum;
    const int line = index / mPerLineCellNum;
    const int column = mHorizontal ? line : inLine;
    const int row = mHorizontal ? inLine : line;
    const float x = cell.x / 2 + (cell.x + Spacing.x) * static_cast<float>(column) + static_cast<float>(Padding.left) +
                    static_cast<float>(ExtraPadding.left);
    const float y = cell.y / 2 + (cell.y + Spacing.y) * static_cast<float>(row) + static_cast<float>(Padding.top) +
                    static_cast<float>(ExtraPadding.top);
    return {x, -y};
}

void ScrollRectEx::ResizeContent() {
    if (!mContent) return;
    // Rounds up so that a partly filled last line counts: 10 items at 3 per line make 4 lines. An
    // empty list ends up with the view's own length.
    const int lines = (mTotal + mPerLineCellNum - 1) / mPerLineCellNum;
    const float length =
        std::max(Along(ViewSize()), Along(CellSize()) * static_cast<float>(lines) +
                                        Along(Spacing) * static_cast<float>(lines - 1) + PaddingAlong());
    mContent->sizeDelta = mHorizontal ? engine::Vector2{length, 0} : engine::Vector2{0, length};
}

// A line stays first until it and its spacing have scrolled out: with steps of 90 and a top
// padding of 20, a distance of 200 gives floor(180 / 90) = 2. Content pulled back before its start
// would give a negative line, hence the lower limit of 0.
int ScrollRectEx::FirstVisibleLine() const {
    const engine::Vector2 cell = CellSize();
    const float step = mHorizontal ? cell.x + Spacing.x : cell.y + Spacing.y;
    if (step <= 0 || !mContent) return 0;
    const engine::Vector2 p = mContent->anchoredPosition();
    const float line = mHorizontal ? std::floor(-(p.x + static_cast<float>(Padding.left)) / step)
                                   : std::floor((p.y - static_cast<float>(Padding.top)) / step);
    return std::max(0, static_cast<int>(line));
}

bool ScrollRectEx::InView(int index) const {
    return index >= mStartLineIndex * mPerLineCellNum && index < (mStartLineIndex + mViewLineCount) * mPerLineCellNum &&
           index < mTotal;
}

void ScrollRectEx::PruneDead() {
    std::erase_if(mItemList, [](const engine::Weak<CustomScrollRectIndex>& w) { return !w; });
    std::erase_if(mUnUsedQueue, [](const engine::Weak<CustomScrollRectIndex>& w) { return !w; });
}

std::vector<CustomScrollRectIndex*> ScrollRectEx::ItemsInUse() const {
    std::vector<CustomScrollRectIndex*> out;
    for (const auto& w : mItemList)
        if (CustomScrollRectIndex* cell = w.Get()) out.push_back(cell);
    return out;
}

CustomScrollRectIndex* ScrollRectEx::GetItem(int index) const {
    for (const auto& w : mItemList)
        if (CustomScrollRectIndex* cell = w.Get(); cell && cell->mIndex == index) return cell;
    return nullptr;
}

void ScrollRectEx::Recycle(CustomScrollRectIndex* cell) {
    std::erase_if(mItemList, [cell](const engine::Weak<CustomScrollRectIndex>& w) { return w.Get() == cell; });
    cell->node()->SetActive(false);
    mUnUsedQueue.emplace_back(cell);
}

void ScrollRectEx::RecycleOutOfView() {
    // ItemsInUse returns a copy, which the loop needs because Recycle erases from mItemList.
    for (CustomScrollRectIndex* cell : ItemsInUse())
        if (!InView(cell->mIndex)) Recycle(cell);
}

// The selected look is set both ways on each fill; otherwise a reused cell could keep the mark of
// its former item.
void ScrollRectEx::FillCell(CustomScrollRectIndex* cell) {
    if (ItemSetter) ItemSetter(cell);
    if (SelectSetter) SelectSetter(cell, cell->mIndex == mSelectIndex);
}

CustomScrollRectIndex* ScrollRectEx::CreateItem(int index) {
    // Cells destroyed from outside leave empty handles; after pruning, the front of the queue is a
    // live cell.
    PruneDead();
    CustomScrollRectIndex* cell = nullptr;
    if (!mUnUsedQueue.empty()) {
        cell = mUnUsedQueue.front().Get();
        mUnUsedQueue.pop_front();
        cell->node()->SetActive(true);
    } else {
        if (!ItemTemplate || !mContent) return nullptr;
        engine::Node* copy = engine::Instantiate(*ItemTemplate, mContent->node());
        if (!copy) {
            Error("the cell template " + ItemTemplate->name() + " could not be copied");
            return nullptr;
        }
        copy->SetActive(true);
        auto* rect = copy->GetOrAddComponent<engine::RectTransform>();
        rect->anchorMin = {0, 1};
        rect->anchorMax = {0, 1};
        // Item positions are cell centres.
        rect->pivot = {0.5f, 0.5f};
        cell = copy->GetOrAddComponent<CustomScrollRectIndex>();
        // Added only when a copy is made and kept through reuse, so a click is handled once, with
        // the index the cell holds at that moment. The weak handles turn a click into nothing once
        // the list or cell is gone.
        if (auto* button = copy->GetComponent<engine::Button>()) {
            engine::Weak<ScrollRectEx> self(this);
            engine::Weak<CustomScrollRectIndex> pressed(cell);
            button->onClick.AddListener([self, pressed] {
                if (ScrollRectEx* list = self.Get())
                    if (CustomScrollRectIndex* c = pressed.Get()) list->ClickItem(c);
            });
        }
    }
    cell->Scroller = this;
    cell->SetIndex(index);
    mItemList.emplace_back(cell);
    FillCell(cell);
    // Outside a pass, a new item may push another out of the window or lie outside it itself, so
    // the cell returned can already be inactive and queued. A pass has recycled before it creates.
    if (!inPositionPass_) RecycleOutOfView();
    return cell;
}

void ScrollRectEx::OnValueChange() {
    if (!ready_ || isToParent || !isActiveAndEnabled()) return;
    const int line = FirstVisibleLine();
    if (line != mStartLineIndex) {
        inPositionPass_ = true;
        mStartLineIndex = line;
        // Recycling before creating lets incoming lines reuse the cells of those that left.
        RecycleOutOfView();
        const int end = std::min(mTotal, (mStartLineIndex + mViewLineCount) * mPerLineCellNum);
        for (int i = mStartLineIndex * mPerLineCellNum; i < end; ++i)
            if (!GetItem(i)) CreateItem(i);
        inPositionPass_ = false;
    }
    const std::vector<std::function<void()>> actions = OtherScrollAction;
    for (const auto& action : actions)
        if (action) action();
}

// Cells that stay in view are filled again even if the count is unchanged, so this also redraws
// the list. A selection still in range is kept; otherwise item 0 is selected, which runs
// SelectCallback. An empty list clears it without the callback.
void ScrollRectEx::SetTotal(int total) {
    if (!ready_) return Error("SetTotal before the list was set up on " + node()->name());
    if (total < 0) return Error("SetTotal Error Total: " + std::to_string(total));
    mTotal = total;
    ResizeContent();
    mStartLineIndex = FirstVisibleLine();
    RecycleOutOfView();
    const int end = std::min(mTotal, (mStartLineIndex + mViewLineCount) * mPerLineCellNum);
    for (int i = mStartLineIndex * mPerLineCellNum; i < end; ++i) {
        if (CustomScrollRectIndex* cell = GetItem(i)) {
            cell->SetIndex(i);
            FillCell(cell);
        } else {
            CreateItem(i);
        }
    }
    if (mTotal == 0) mSelectIndex = -1;
    else if (mSelectIndex < 0 || mSelectIndex >= mTotal) SelectItem(0);
}

void ScrollRectEx::Refresh() {
    const std::vector<CustomScrollRectIndex*> cells = ItemsInUse();
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) FillCell(*it);
}

void ScrollRectEx::AddItem(int index) {
    if (index < 0 || index > mTotal) return Error("Add Error Index: " + std::to_string(index));
    ++mTotal;
    ResizeContent();
    if (mSelectIndex >= index) ++mSelectIndex;
    for (CustomScrollRectIndex* cell : ItemsInUse())
        if (cell->mIndex >= index) cell->SetIndex(cell->mIndex + 1);
    CreateItem(index);
    OnValueChange();
}

void ScrollRectEx::DeleteItem(int index) {
    if (index < 0 || index >= mTotal) return Error("Delete Error Index: " + std::to_string(index));
    // Taken before the indexes shift: deleting 4 while 2 to 6 are shown turns 5 and 6 into 4 and
    // 5, and item 6 needs a cell again if the shorter list still has one.
    int highest = -1;
    for (CustomScrollRectIndex* cell : ItemsInUse()) highest = std::max(highest, cell->mIndex);
    --mTotal;
    ResizeContent();
    if (mSelectIndex > index) --mSelectIndex;
    else if (mSelectIndex == index) mSelectIndex = -1;
    if (CustomScrollRectIndex* cell = GetItem(index)) Recycle(cell);
    for (CustomScrollRectIndex* cell : ItemsInUse())
        if (cell->mIndex > index) cell->SetIndex(cell->mIndex - 1);
    if (highest >= 0 && highest < mTotal && !GetItem(highest)) CreateItem(highest);
    OnValueChange();
}

// Selecting the current item again only repeats SelectCallback. Items without a cell get their
// look from FillCell when they appear. Both setters run before mSelectIndex changes, so they
// should go by their argument.
void ScrollRectEx::SelectItem(int index) {
    if (index == mSelectIndex) {
        if (SelectCallback) SelectCallback(index);
        return;
    }
    if (CustomScrollRectIndex* old = GetItem(mSelectIndex); old && SelectSetter) SelectSetter(old, false);
    if (CustomScrollRectIndex* cell = GetItem(index); cell && SelectSetter) SelectSetter(cell, true);
    mSelectIndex = index;
    if (index >= 0 && index < mTotal && SelectCallback) SelectCallback(index);
}

void ScrollRectEx::CannelSelect() {
    if (CustomScrollRectIndex* old = GetItem(mSelectIndex); old && SelectSetter) SelectSetter(old, false);
    mSelectIndex = -1;
}

void ScrollRectEx::ClickItem(CustomScrollRectIndex* cell) {
    if (!cell) return;
    if (ItemClick) ItemClick(cell);
    if (ClickAutoSelect) SelectItem(cell->mIndex);
}

void ScrollRectEx::ScrollToBegin() { ScrollIndexToBegin(0); }

void ScrollRectEx::ScrollToEnd() { ScrollIndexToEnd(mTotal - 1); }

void ScrollRectEx::ScrollIndexToBegin(int index, CellAction callback, bool skipAction) {
    ScrollIndexTo(index, 0, std::move(callback), skipAction);
}

void ScrollRectEx::ScrollIndexToCenter(int index, CellAction callback, bool skipAction) {
    ScrollIndexTo(index, 0.5f, std::move(callback), skipAction);
}

void ScrollRectEx::ScrollIndexToEnd(int index, CellAction callback, bool skipAction) {
    ScrollIndexTo(index, 1, std::move(callback), skipAction);
}

// A fraction of 0 puts the cell at the view's start, 1 at its end. With a view of 500, cells of
// 80, spacing 10, one per line and no padding, item 10 starts at 900, so fractions 0, 0.5 and 1
// aim at 900, 690 and 480, then limited to the scrollable range.
void ScrollRectEx::ScrollIndexTo(int index, float fraction, CellAction callback, bool skipAction) {
    if (!ready_ || mTotal == 0) return;
    if (index < 0 || index >= mTotal) return Error("Scroll Error Index: " + std::to_string(index));
    const float cellLength = Along(CellSize());
    const float start =
        PaddingAlongStart() + static_cast<float>(index / mPerLineCellNum) * (cellLength + Along(Spacing));
    const float target = std::clamp(start - fraction * (Along(ViewSize()) - cellLength), 0.0f, MaxScrolledDistance());
    scrolling = true;
    // Replaces a glide still running, whose callback is then never called.
    task_ = ScrollTask{++mScrollID, index, target, std::move(callback)};
    Scroller->StopMovement();
    if (skipAction) {
        SetScrolledDistance(target);
        FinishScroll();
    }
}

void ScrollRectEx::FinishScroll() {
    if (Scroller) Scroller->StopMovement();
    scrolling = false;
    // The task is taken out and cleared before its callback runs, so the callback can start
    // another scroll. Moving from an optional leaves it engaged, hence the reset.
    std::optional<ScrollTask> done = std::move(task_);
    task_.reset();
    if (done && done->callback) done->callback(GetItem(done->index));
}

// Moves only if the item is cut off or outside the view; otherwise the callback is not called
// either. Requests during a glide are ignored, as are items without a cell, except item 0.
void ScrollRectEx::ScrollToItem(int index, CellAction callback, bool skipAction) {
    if (scrolling || !ready_) return;
    CustomScrollRectIndex* cell = GetItem(index);
    if (!cell) {
        if (index == 0) ScrollIndexToBegin(0, std::move(callback), skipAction);
        return;
    }
    const float cellLength = Along(CellSize());
    const float start =
        PaddingAlongStart() + static_cast<float>(index / mPerLineCellNum) * (cellLength + Along(Spacing));
    const float viewStart = ScrolledDistance();
    const float viewEnd = viewStart + Along(ViewSize());
    if (start < viewStart - kArrived) {
        ScrollIndexToBegin(index, std::move(callback), skipAction);
    } else if (start + cellLength > viewEnd + kArrived) {
        // Aims one item further, so the neighbour comes into view too; the last item aims at
        // itself.
        const int next = index + 1 < mTotal ? index + 1 : index;
        ScrollIndexToEnd(next, std::move(callback), skipAction);
    }
}

// The larger part of the movement since the press decides, a tie counting as vertical: 30 across
// and 5 down on a vertical list goes to ParentScroller. The list's own area is disabled for that
// drag so that both do not move, and OnEndDrag enables it again.
void ScrollRectEx::OnBeginDrag(engine::PointerEventData& eventData) {
    Dragging = true;
    if (!ParentScroller || !Scroller) return;
    const engine::Vector2 d = eventData.position - eventData.pressPosition;
    const bool dragHorizontal = std::fabs(d.x) > std::fabs(d.y);
    if (dragHorizontal == mHorizontal) return;
    isToParent = true;
    ParentScroller->OnBeginDrag(eventData);
    Scroller->SetEnabled(false);
}

void ScrollRectEx::OnDrag(engine::PointerEventData& eventData) {
    if (isToParent && ParentScroller) ParentScroller->OnDrag(eventData);
}

void ScrollRectEx::OnEndDrag(engine::PointerEventData& eventData) {
    Dragging = false;
    if (!isToParent) return;
    if (ParentScroller) ParentScroller->OnEndDrag(eventData);
    if (Scroller) Scroller->SetEnabled(true);
    isToParent = false;
}

void ScrollRectEx::OnScroll(engine::PointerEventData& eventData) {
    if (isToParent && ParentScroller) ParentScroller->OnScroll(eventData);
}

}  // namespace publisher
