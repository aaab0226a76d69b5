/*
 * Keeps a window of live cells over a long list. BuildLines groups item indexes into lines, gives
 * each an offset along the axis and sizes the content; UpdateVisible turns the scroll position
 * into a range of items, recycles cells outside it and shows the missing ones. Recycled cells wait
 * in idle_ by kind, while active_ and activeKind_ record which cell shows which item and under
 * which kind. UpdateVisible runs on scroll events and in LateUpdate, but it lays lines out again
 * only when the breadth or the cells per line changed, so other changes need Rebuild or
 * SetItemCount.
 */
#include "engine/ui/VirtualList.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/template/Instantiate.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// Settings ---------------------------------------------------------------------------

void VirtualList::SetKind(int kind, Node* kindTemplate, bool fullLine, float lineLength) {
    if (!std::isfinite(lineLength) || lineLength < 0) {
        Log::Error(fmt::format("VirtualList \"{}\": kind {} needs a line length of 0 or more", node()->name(), kind));
        return;
    }
    // Replaces an earlier entry for the same kind. Lines and cells already built are untouched, so
    // follow it with Rebuild.
    kinds_[kind] = {kindTemplate, fullLine, lineLength};
}

VirtualList::Kind VirtualList::KindInfo(int kind) const {
    if (auto it = kinds_.find(kind); it != kinds_.end()) return it->second;
    if (kind != 0 && !reportedKind_) {
        // One flag serves the whole list: only the first unknown kind is logged, not one per item
        // or per frame.
        reportedKind_ = true;
        Log::Error(fmt::format("VirtualList \"{}\": kind {} was never set; its items are shown as kind 0",
                               node()->name(), kind));
    }
    return {cellTemplate, false, 0};
}

// BuildLines, GetItemRect and Show ask separately, so kindOf has to give the same answer until the
// next Rebuild.
int VirtualList::KindOfItem(int index) const { return kindOf ? kindOf(index) : 0; }

float VirtualList::AlongLength(const Kind& kind) const {
    if (kind.lineLength > 0) return kind.lineLength;
    return axis == RectAxis::Vertical ? cellSize.y : cellSize.x;
}

ScrollRect* VirtualList::scroll() const {
    return scrollRect && scrollRect->IsAlive() ? scrollRect : GetComponent<ScrollRect>();
}

RectTransform* VirtualList::contentRect() const {
    const ScrollRect* s = scroll();
    return s && s->content && s->content->IsAlive() ? s->content : nullptr;
}

float VirtualList::CrossBreadth() const {
    const RectTransform* content = contentRect();
    if (!content) return 0;
    const Vector2 size = content->rect().size();
    return axis == RectAxis::Vertical ? size.x : size.y;
}

int VirtualList::perLine() const {
    if (cellsPerLine > 0) return cellsPerLine;
    const bool vertical = axis == RectAxis::Vertical;
    const float cell = vertical ? cellSize.x : cellSize.y;
    const float gap = vertical ? spacing.x : spacing.y;
    const float padding = vertical ? paddingLeft + paddingRight : paddingTop + paddingBottom;
    // Written as a negation so that NaN also ends here, along with a zero or negative step.
    if (!(cell + gap > 0)) return 1;
    // One gap is added because n cells have only n - 1 gaps. Breadth 330, padding 20, cell 100 and
    // gap 5 give (310 + 5) / 105 = 3.
    const float fit = std::floor((CrossBreadth() - padding + gap) / (cell + gap));
    // The upper bound keeps the cast to int in range; NaN and infinity fall back to 1.
    return fit >= 1 && fit < 1e6f ? static_cast<int>(fit) : 1;
}

// Layout -------------------------------------------------------------------------------

void VirtualList::BuildLines() {
    const bool vertical = axis == RectAxis::Vertical;
    const int per = perLine();
    builtPerLine_ = per;
    // Taken before the content is reshaped below; if that changes the breadth, the next
    // UpdateVisible notices and builds again.
    builtBreadth_ = CrossBreadth();
    lines_.clear();
    Line current;
    bool open = false;
    // With three per line, a full-line item 0 followed by plain items 1 to 4 gives lines {0}, {1,
    // 2, 3} and {4}.
    for (int i = 0; i < count_; ++i) {
        const Kind kind = KindInfo(KindOfItem(i));
        const float length = AlongLength(kind);
        if (kind.fullLine) {
            if (open) lines_.push_back(current);
            open = false;
            lines_.push_back({i, 1, 0, length, true});
            continue;
        }
        if (!open || current.count == per) {
            if (open) lines_.push_back(current);
            current = {i, 0, 0, 0, false};
            open = true;
        }
        ++current.count;
        current.length = std::max(current.length, length);
    }
    if (open) lines_.push_back(current);

    const float start = vertical ? paddingTop : paddingLeft;
    const float end = vertical ? paddingBottom : paddingRight;
    const float gap = vertical ? spacing.y : spacing.x;
    float offset = start;
    for (Line& line : lines_) {
        line.offset = offset;
        offset += line.length + gap;
    }
    // The last line adds no gap after it. Lengths 40, 100 and 100 with start padding 10, gap 5 and
    // end padding 20 give offsets 10, 55 and 160 and a total of 280.
    const float total = lines_.empty() ? start + end : lines_.back().offset + lines_.back().length + end;

    if (RectTransform* content = contentRect()) {
        // Lines grow from the content's top-left corner; the content spans the view across.
        content->pivot = {0, 1};
        if (vertical) {
            content->anchorMin = {0, 1};
            content->anchorMax = {1, 1};
            content->sizeDelta = {0, total};
        } else {
            content->anchorMin = {0, 0};
            content->anchorMax = {0, 1};
            content->sizeDelta = {total, 0};
        }
    }
}

int VirtualList::LineOf(int index) const {
    auto it =
        std::upper_bound(lines_.begin(), lines_.end(), index, [](int i, const Line& line) { return i < line.first; });
    return it == lines_.begin() ? 0 : static_cast<int>(it - lines_.begin()) - 1;
}

int VirtualList::LineAt(float offset) const {
    auto it = std::upper_bound(lines_.begin(), lines_.end(), offset,
                               [](float o, const Line& line) { return o < line.offset; });
    return it == lines_.begin() ? 0 : static_cast<int>(it - lines_.begin()) - 1;
}

std::pair<int, int> VirtualList::LineItems(int line) const {
    if (line < 0 || line >= lineCount()) return {0, 0};
    const Line& l = lines_[static_cast<std::size_t>(line)];
    return {l.first, l.first + l.count};
}

Rect VirtualList::GetItemRect(int index) const {
    if (index < 0 || index >= count_ || lines_.empty()) return {};
    const Line& line = lines_[static_cast<std::size_t>(LineOf(index))];
    const int slot = index - line.first;
    const float breadth = CrossBreadth();
    const float along = AlongLength(KindInfo(KindOfItem(index)));
    if (axis == RectAxis::Vertical) {
        const float x = line.full ? paddingLeft : paddingLeft + static_cast<float>(slot) * (cellSize.x + spacing.x);
        const float w = line.full ? breadth - paddingLeft - paddingRight : cellSize.x;
        // Content y points up, so y here is the item's lower edge: offset 55 and length 100 give
        // -155.
        return {x, -line.offset - along, w, along};
    }
    const float top = line.full ? paddingTop : paddingTop + static_cast<float>(slot) * (cellSize.y + spacing.y);
    const float h = line.full ? breadth - paddingTop - paddingBottom : cellSize.y;
    return {line.offset, -top - h, along, h};
}

std::pair<float, float> VirtualList::ViewSpan() const {
    const ScrollRect* s = scroll();
    const RectTransform* content = contentRect();
    if (!s || !content) return {0, 0};
    const Node* view = s->viewport && s->viewport->IsAlive() ? s->viewport->node() : s->node();
    Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (const Vector3& corner : RectTransform::WorldCornersOf(view)) {
        const Vector3 p = content->node()->InverseTransformPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // The content's pivot is its top-left corner: down (−y) or right (+x) is further along.
    if (axis == RectAxis::Vertical) return {-hi.y, -lo.y};
    return {lo.x, hi.x};
}

void VirtualList::Place(Node* cell, int index) const {
    RectTransform* rt = cell->GetComponent<RectTransform>();
    if (!rt) rt = cell->AddComponent<RectTransform>();
    const Rect r = GetItemRect(index);
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->sizeDelta = r.size();
    // Anchors and offsets meet at the content's top-left corner, so the position is where the
    // cell's own pivot falls: left edge 10, width 100 and pivot 0.5 give x = 60.
    rt->SetAnchoredPosition({r.xMin() + rt->pivot.x * r.width, r.yMin() + rt->pivot.y * r.height});
}

// Cells ---------------------------------------------------------------------------------

void VirtualList::Recycle(int index) {
    auto it = active_.find(index);
    if (it == active_.end()) return;
    Weak<Node> cell = it->second;
    // The kind the cell was shown under; kindOf may answer differently by now, and the cell must
    // return to its own pool.
    const int kind = activeKind_[index];
    active_.erase(it);
    activeKind_.erase(index);
    if (!cell) return;
    if (unbindCell) unbindCell(cell.Get(), index);
    // unbindCell may have destroyed the cell, so it is checked again.
    if (!cell) return;
    cell->SetActive(false);
    idle_[kind].push_back(cell);
}

void VirtualList::Show(int index) {
    RectTransform* content = contentRect();
    if (!content) return;
    const int kind = KindOfItem(index);
    const Kind info = KindInfo(kind);
    if (!info.cellTemplate) return;  // a filler: an empty slot
    Node* cell = nullptr;
    auto& idle = idle_[kind];
    while (!cell && !idle.empty()) {
        cell = idle.back().Get();
        idle.pop_back();
    }
    if (!cell) {
        if (!info.cellTemplate->IsAlive()) {
            Log::Error(fmt::format("VirtualList \"{}\": the template of kind {} is gone", node()->name(), kind));
            return;
        }
        cell = Instantiate(*info.cellTemplate, content->node());
        if (!cell) {
            Log::Error(fmt::format("VirtualList \"{}\": could not copy the template of kind {}", node()->name(), kind));
            return;
        }
        ++createdCells_;
    }
    cell->SetActive(true);
    Place(cell, index);
    // Recorded before bindCell runs, so GetCell already finds the cell from inside the callback.
    active_[index] = cell;
    activeKind_[index] = kind;
    if (bindCell) bindCell(cell, index);
}

void VirtualList::UpdateVisible() {
    if (!contentRect()) return;
    if (builtPerLine_ != perLine() || builtBreadth_ != CrossBreadth()) {
        // The view changed across: lines and places change with it.
        BuildLines();
        for (auto& [index, cell] : active_)
            if (cell) Place(cell.Get(), index);
    }
    int firstItem = 0, endItem = 0;
    if (!lines_.empty()) {
        const auto [start, end] = ViewSpan();
        const int n = lineCount();
        int first = LineAt(start);
        const Line& f = lines_[static_cast<std::size_t>(first)];
        if (f.offset + f.length <= start && first + 1 < n) ++first;  // the view starts in a gap
        int last = std::max(first, LineAt(std::nextafter(end, -INFINITY)));
        last = std::min(n - 1, last + 1);  // one line more, ready before it scrolls in
        firstItem = lines_[static_cast<std::size_t>(first)].first;
        const Line& l = lines_[static_cast<std::size_t>(last)];
        endItem = l.first + l.count;
    }
    // Collected first because Recycle erases from active_; recycling precedes showing so that
    // freed cells are reused in this pass.
    std::vector<int> leaving;
    for (const auto& [index, cell] : active_)
        if (index < firstItem || index >= endItem || !cell) leaving.push_back(index);
    for (int index : leaving) Recycle(index);
    for (int index = firstItem; index < endItem; ++index)
        if (!active_.contains(index)) Show(index);
}

void VirtualList::SetItemCount(int count) {
    if (count < 0) {
        Log::Error(fmt::format("VirtualList \"{}\": item count {} is below 0; kept {}", node()->name(), count, count_));
        return;
    }
    count_ = count;
    Rebuild();
}

void VirtualList::Rebuild() {
    std::vector<int> shown;
    for (const auto& [index, cell] : active_) shown.push_back(index);
    for (int index : shown) Recycle(index);
    BuildLines();
    UpdateVisible();
}

void VirtualList::Refresh() {
    if (!bindCell) return;
    // A copy, since bindCell may change active_, for instance by calling Rebuild.
    const auto shown = active_;
    for (const auto& [index, cell] : shown)
        if (cell) bindCell(cell.Get(), index);
}

void VirtualList::RefreshItem(int index) {
    auto it = active_.find(index);
    if (it != active_.end() && it->second && bindCell) bindCell(it->second.Get(), index);
}

void VirtualList::ScrollToIndex(int index) {
    RectTransform* content = contentRect();
    if (!content || index < 0 || index >= count_ || lines_.empty()) return;
    // Not null here: contentRect found the content through the same scroll().
    ScrollRect* s = scroll();
    s->StopMovement();
    const float target = lines_[static_cast<std::size_t>(LineOf(index))].offset;
    const auto [start, end] = ViewSpan();
    const float viewLength = end - start;
    const Line& last = lines_.back();
    const float contentLength = last.offset + last.length + (axis == RectAxis::Vertical ? paddingBottom : paddingRight);
    // Content of 1000 in a view of 300 cannot start past 700; from a start of 200, a target of 900
    // moves it 500.
    const float clamped = std::clamp(target, 0.0f, std::max(0.0f, contentLength - viewLength));
    Vector2 position = content->anchoredPosition();
    // Further along a vertical list means moving the content up, along a horizontal one moving it
    // left.
    if (axis == RectAxis::Vertical) position.y += clamped - start;
    else position.x -= clamped - start;
    content->SetAnchoredPosition(position);
    s->UpdateBounds();
    UpdateVisible();
}

Node* VirtualList::GetCell(int index) const {
    auto it = active_.find(index);
    return it == active_.end() ? nullptr : it->second.Get();
}

std::vector<int> VirtualList::VisibleIndexes() const {
    std::vector<int> out;
    for (const auto& [index, cell] : active_)
        if (cell) out.push_back(index);
    return out;
}

int VirtualList::activeCellCount() const { return static_cast<int>(VisibleIndexes().size()); }

// Lifecycle -------------------------------------------------------------------------------

void VirtualList::OnEnable() {
    if (ScrollRect* s = scroll()) {
        // Remembered so that OnDisable removes the listener from this same area even if scrollRect
        // was reassigned.
        listenedTo_ = s;
        listener_ = s->onValueChanged.AddListener([this](Vector2) { UpdateVisible(); });
    }
}

void VirtualList::OnDisable() {
    if (ScrollRect* s = listenedTo_.Get()) s->onValueChanged.RemoveListener(listener_);
    listenedTo_.Reset();
}

// Catches changes that raise no scroll event, such as a resized view or a destroyed cell.
void VirtualList::LateUpdate() { UpdateVisible(); }

}  // namespace engine
