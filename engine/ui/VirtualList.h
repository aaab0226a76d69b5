#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect;

/// A long list in a scroll area that keeps cells only for the items in view.
///
/// Items follow each other in lines along `axis` (rows of a vertical list, columns of
/// a horizontal one); a line holds cellsPerLine cells (0: as many as fit across the
/// viewport), so one per line is a plain list and more make a grid. Items of a kind
/// marked fullLine (section titles) take a line of their own across the whole list.
/// The content rectangle is sized to hold every line.
///
/// Only the items of the lines that overlap the viewport, plus one line after them,
/// have cells. Cells that leave are deactivated and kept per kind for reuse; a cell
/// that comes into view is taken from those (or copied from its kind's template under
/// the content) and handed to bindCell with its item index. A kind without a template
/// leaves an empty slot (a filler).
class VirtualList : public Behaviour {
public:
    struct Kind {
        Node* cellTemplate = nullptr;
        /// Takes a whole line of its own.
        bool fullLine = false;
        /// Size along the axis; 0 uses cellSize.
        float lineLength = 0;
    };

    /// The scroll area whose content holds the cells; the one on this node when not set.
    ScrollRect* scrollRect = nullptr;
    RectAxis axis = RectAxis::Vertical;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    int cellsPerLine = 1;
    /// The template of kind 0 (usually an inactive child of the content).
    Node* cellTemplate = nullptr;

    /// Fills a cell for an item; called whenever a cell shows an item.
    std::function<void(Node* cell, int index)> bindCell;
    /// Optional: a cell stops showing an item.
    std::function<void(Node* cell, int index)> unbindCell;
    /// Optional: the kind of each item (0 when not set).
    std::function<int(int index)> kindOf;

    void SetKind(int kind, Node* kindTemplate, bool fullLine = false, float lineLength = 0);

    /// Sets the number of items; the lines, the content size and the cells follow at once.
    void SetItemCount(int count);
    int itemCount() const { return count_; }
    /// Binds every shown cell again (the items' data changed).
    void Refresh();
    /// Binds the item's cell again, if it has one.
    void RefreshItem(int index);
    /// Lays everything out again and rebinds (kinds, sizes or settings changed).
    void Rebuild();
    /// Scrolls so that the item's line starts the view (as far as the content allows).
    void ScrollToIndex(int index);
    /// Brings the cells in line with the current scroll position (the frame does it).
    void UpdateVisible();

    Node* GetCell(int index) const;
    /// Items that have a cell, ascending.
    std::vector<int> VisibleIndexes() const;
    int activeCellCount() const;
    /// Cells copied from templates so far (the rest were reused).
    int createdCellCount() const { return createdCells_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    /// The cells per line in use now.
    int perLine() const;
    /// The item's place in the content: x from the content's left edge, y from its
    /// top edge downwards (negative), as the rectangle's top-left corner and size.
    Rect GetItemRect(int index) const;
    /// The items of line `line` as [first, first + count).
    std::pair<int, int> LineItems(int line) const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Line {
        int first = 0;
        int count = 0;
        float offset = 0;  // from the content's start edge, padding included
        float length = 0;
        bool full = false;
    };

    ScrollRect* scroll() const;
    RectTransform* contentRect() const;
    Kind KindInfo(int kind) const;
    int KindOfItem(int index) const;
    float AlongLength(const Kind& kind) const;
    float CrossBreadth() const;
    void BuildLines();
    int LineOf(int index) const;
    int LineAt(float offset) const;
    /// The part of the content the viewport shows, along the axis, from the start edge.
    std::pair<float, float> ViewSpan() const;
    void Place(Node* cell, int index) const;
    void Recycle(int index);
    void Show(int index);

    std::map<int, Kind> kinds_;
    std::vector<Line> lines_;
    std::map<int, Weak<Node>> active_;
    std::map<int, std::vector<Weak<Node>>> idle_;
    std::map<int, int> activeKind_;
    int count_ = 0;
    int createdCells_ = 0;
    int builtPerLine_ = 0;
    float builtBreadth_ = -1;
    int listener_ = 0;
    Weak<ScrollRect> listenedTo_;
    mutable bool reportedKind_ = false;
};

}  // namespace engine
