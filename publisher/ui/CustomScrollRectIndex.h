#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace publisher {

class ScrollRectEx;

/// The behaviour on each cell of a ScrollRectEx: which item the cell shows.
class CustomScrollRectIndex : public engine::Behaviour {
public:
    int mIndex = -1;
    engine::Weak<ScrollRectEx> Scroller;

    int Index() const { return mIndex; }
    /// Sets the item and moves the cell to its place in the list.
    void SetIndex(int index);
    /// Scrolls the list to this cell unless the list is already scrolling.
    void ScrollToSelf(std::function<void(CustomScrollRectIndex*)> afterAction = {});
};

}  // namespace publisher
