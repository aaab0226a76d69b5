#pragma once

#include "engine/scene/Node.h"
#include "game/ui/list/ILayoutGroupInterface.h"

namespace game {

/// One cell of a ScrollView and its data side, looked up once.
template <class T>
struct MyViewHolder {
    engine::Node* root = nullptr;
    ILayoutGroupInterface<T>* childNode = nullptr;

    void CollectViews(engine::Node* cell) {
        root = cell;
        childNode = cell->GetComponentInChildren<ILayoutGroupInterface<T>>(true);
    }
};

}  // namespace game
