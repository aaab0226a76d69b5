#pragma once

namespace game {

/// A pooled object of a pool table: the record it was taken for.
template <class T>
class IConfigPool {
public:
    virtual ~IConfigPool() = default;
    virtual const T* ConfigInfo() const = 0;
    virtual void Init(const T* config) = 0;
};

}  // namespace game
