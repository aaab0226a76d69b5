#pragma once

namespace game {

/// A pooled object of a pool table that also takes a piece of caller data.
template <class T, class K>
class IConfigDataPool {
public:
    virtual ~IConfigDataPool() = default;
    virtual void InitInfo(const T* config, K info) = 0;
};

}  // namespace game
