#pragma once

#include <map>
#include <string>
#include <typeinfo>

#include "engine/log/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/ui/VirtualList.h"
#include "game/ui/list/MyViewHolder.h"
#include "game/ui/list/ScrollViewData.h"

namespace game {

/// A long list of one cell template over a virtualising list: only the cells in view
/// exist, and each shown item k reaches its cell as RefreshInfo(Data()[k], k).
template <class T>
class ScrollView : public engine::Behaviour {
public:
    /// The virtualising list; the one on this node when not set.
    engine::VirtualList* list = nullptr;

    ScrollViewData<T>& Data() { return data_; }
    const ScrollViewData<T>& Data() const { return data_; }

    void Awake() override {
        if (!list) list = GetComponent<engine::VirtualList>();
        if (!list) {
            engine::Log::Error("[ScrollView]:no VirtualList on " + node()->name());
            return;
        }
        list_ = list;
        list->bindCell = [this](engine::Node* cell, int index) { Bind(cell, index); };
        data_.onChanged = [this] { Changed(); };
        Changed();
    }

    /// The holder of a cell that has been shown, or null.
    const MyViewHolder<T>* HolderOf(const engine::Node* cell) const {
        auto it = holders_.find(cell);
        return it == holders_.end() ? nullptr : &it->second;
    }

private:
    void Changed() {
        engine::VirtualList* target = list_.Get();
        if (!target) return;
        target->SetItemCount(static_cast<int>(data_.size()));
        target->Refresh();
    }

    void Bind(engine::Node* cell, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= data_.size()) return;
        auto [it, added] = holders_.try_emplace(cell);
        if (added) {
            it->second.CollectViews(cell);
            if (!it->second.childNode)
                engine::Log::Error("[ScrollView]:cell " + cell->name() + " shows no item (no ILayoutGroupInterface)");
        }
        if (it->second.childNode) it->second.childNode->RefreshInfo(data_[static_cast<std::size_t>(index)], index);
    }

    ScrollViewData<T> data_;
    engine::Weak<engine::VirtualList> list_;
    // Cells are kept by the list for reuse, never destroyed while it lives.
    std::map<const engine::Node*, MyViewHolder<T>> holders_;
};

}  // namespace game
