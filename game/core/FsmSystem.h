#pragma once

#include <map>
#include <memory>

#include "game/core/IState.h"
#include "game/core/LogClass.h"
#include "game/core/LogText.h"

namespace game {

/// A generic state machine over the enumeration T. Update() first asks
/// CheckTransferState whether to move, moves, then updates the current state, so a
/// state entered by a transfer is updated in the same step. The machine owns its states.
template <class T>
class FsmSystem : public LogClass {
public:
    virtual ~FsmSystem() = default;

    T Id() const { return _currentStateId; }

    /// A state whose id is already registered is ignored; the first stays.
    void Add(std::unique_ptr<IState<T>> state) {
        if (!state) return;
        T id = state->Id();
        _stateDic.try_emplace(id, std::move(state));
    }
    /// Unregisters a state; the current one keeps running even when it is the one removed.
    void Remove(T id) {
        auto it = _stateDic.find(id);
        if (it == _stateDic.end()) return;
        if (it->second.get() == _currentState) retired_.push_back(std::move(it->second));
        _stateDic.erase(it);
    }
    /// Enters `id` without leaving any state that was current.
    bool Enable(T id) {
        auto it = _stateDic.find(id);
        if (it == _stateDic.end()) return false;
        _currentStateId = id;
        _currentState = it->second.get();
        _currentState->OnEnterState();
        return true;
    }

    virtual void Update() {
        T id{};
        if (CheckTransferState(id)) TransferState(id);
        if (_currentState) _currentState->OnUpdateState();
    }

    IState<T>* GetState(T id) const {
        auto it = _stateDic.find(id);
        if (it == _stateDic.end()) {
            ErrLog("not find " + StateName(id) + " in _stateDic");
            return nullptr;
        }
        return it->second.get();
    }

    void TransferState(T id) {
        if (id == _currentStateId) return;
        auto it = _stateDic.find(id);
        if (it == _stateDic.end()) return;
        if (_currentState) _currentState->OnExitState();
        _currentState = it->second.get();
        _currentStateId = id;
        _currentState->OnEnterState();
    }

protected:
    /// Overridden by a concrete machine to ask for a transfer.
    virtual bool CheckTransferState(T& id) {
        id = T{};
        return false;
    }
    /// How a state id reads in the log; a machine over a named enumeration overrides it.
    virtual std::string StateName(T id) const { return LogText(id); }

    std::map<T, std::unique_ptr<IState<T>>> _stateDic;
    T _currentStateId{};
    IState<T>* _currentState = nullptr;

private:
    std::vector<std::unique_ptr<IState<T>>> retired_;  // removed while current: kept alive
};

}  // namespace game
