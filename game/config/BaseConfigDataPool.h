#pragma once

#include <utility>

#include "game/config/BaseConfigPool.h"
#include "game/config/IConfigDataPool.h"

namespace game {

/// A BaseConfigPool that also keeps the data it was handed out with.
template <class T, class K>
class BaseConfigDataPool : public BaseConfigPool<T>, public IConfigDataPool<T, K> {
public:
    K data{};

    /// Stores the data first, so Init already sees it.
    void InitInfo(const T* config, K info) override {
        data = std::move(info);
        this->Init(config);
    }
};

}  // namespace game
