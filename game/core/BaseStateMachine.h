#pragma once

#include "game/core/IState.h"
#include "game/core/LogClass.h"

namespace game {

/// A state that knows the machine K it belongs to; the steps do nothing by default.
template <class T, class K>
class BaseStateMachine : public LogClass, public IState<T> {
public:
    BaseStateMachine(T id, K* machine) : _id(id), fsm(machine) {}

    T Id() const override { return _id; }
    void OnEnterState() override {}
    void OnExitState() override {}
    void OnUpdateState() override {}

protected:
    T _id;
    K* fsm;
};

}  // namespace game
