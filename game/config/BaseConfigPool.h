#pragma once

#include "game/config/IConfigPool.h"
#include "game/util/BasePool.h"

namespace game {

/// The behaviour on every pooled object of a pool table: it remembers the record the
/// object was taken for, which also tells the table which pool it goes back to. The
/// record belongs to its table, which lives for the process.
template <class T>
class BaseConfigPool : public BasePool, public IConfigPool<T> {
public:
    const T* ConfigInfo() const override { return configInfo_; }
    void Init(const T* config) override { configInfo_ = config; }
    void RecycleNode() override {}
    void ReuseNode() override {}

private:
    const T* configInfo_ = nullptr;
};

}  // namespace game
