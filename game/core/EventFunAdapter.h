#pragma once

#include <utility>

#include "game/core/EventManager.h"
#include "game/core/IEventInter.h"
#include "game/core/LogClass.h"

namespace game {

/// One handler for one event, registered and withdrawn as a unit; behaviours keep
/// a list of these and register them while they are enabled.
template <class... Args>
class EventFunAdapter final : public LogClass, public IEventInter {
public:
    EventFunAdapter(EventEnum type, EventHandler<Args...> handler) : action(std::move(handler)), eventType(type) {}

    void RegisterEvent() override { EventManager::Instance().RegisterEvent(eventType, action); }
    void UnRegisterEvent() override { EventManager::Instance().UnRegisterEvent(eventType, action); }

    EventHandler<Args...> action;
    EventEnum eventType;
};

template <class... Args>
std::unique_ptr<IEventInter> MakeEventAdapter(EventEnum type, EventHandler<Args...> handler) {
    return std::make_unique<EventFunAdapter<Args...>>(type, std::move(handler));
}

}  // namespace game
