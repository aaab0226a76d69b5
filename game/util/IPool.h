#pragma once

namespace game {

/// The pool's hooks on a pooled object; implementations reset themselves here.
class IPool {
public:
    virtual ~IPool() = default;
    /// The object has gone back into its pool.
    virtual void RecycleNode() = 0;
    /// The object has been handed out again.
    virtual void ReuseNode() = 0;
};

}  // namespace game
