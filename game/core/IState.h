#pragma once

namespace game {

/// One state of an FsmSystem, identified by a value of the enumeration T.
template <class T>
class IState {
public:
    virtual ~IState() = default;
    virtual T Id() const = 0;
    virtual void OnEnterState() = 0;
    virtual void OnUpdateState() = 0;
    virtual void OnExitState() = 0;
};

}  // namespace game
