#pragma once

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/core/EventEnum.h"
#include "game/core/EventHandler.h"
#include "game/core/Singleton.h"

namespace game {

/// How a value type reads in the bus's error texts ("string", "double", "FactoryInfo*").
std::string EventArgTypeName(const std::type_info& type);

/// The type an event value travels as: string literals travel as std::string.
template <class T>
using EventArg = std::conditional_t<std::is_convertible_v<T, const char*> && !std::is_null_pointer_v<T>, std::string,
                                    std::decay_t<T>>;

/// The process-wide event bus. Each event's handler list is typed by the first
/// registration's parameter list; registrations and emissions with another list
/// are refused and logged, so no handler ever receives values of the wrong types.
/// Delivery works on the list as it stood when the emission began.
class EventManager : public Singleton<EventManager> {
public:
    /// Adds the handler. Refused (false) when the event's list carries other values:
    /// the forms with values log "e:{0}"; the form without values only answers false.
    template <class... Args>
    bool RegisterEvent(EventEnum eventType, EventHandler<Args...> handler);
    /// Removes every occurrence of the handler. False when the list carries other values.
    template <class... Args>
    bool UnRegisterEvent(EventEnum eventType, const EventHandler<Args...>& handler);
    /// Calls the handlers in registration order. False when the values do not match.
    template <class... Vals>
    bool EmitEvent(EventEnum eventType, Vals&&... values) {
        return Emit<EventArg<Vals>...>(eventType, EventArg<Vals>(std::forward<Vals>(values))...);
    }

    /// Handlers currently registered for the event (0 when it has no list).
    std::size_t HandlerCount(EventEnum eventType) const;
    /// Whether the event has a handler list (created on its first registration).
    bool HasEntry(EventEnum eventType) const { return Slot(eventType) != nullptr; }

private:
    struct ListBase {
        virtual ~ListBase() = default;
        std::type_index signature{typeid(void)};
        std::string signatureText;
        virtual std::size_t Count() const = 0;
    };
    template <class... Args>
    struct List final : ListBase {
        struct Entry {
            HandlerKey key;
            std::function<void(Args...)> fn;
        };
        // Copy on write: an emission keeps the snapshot it started with alive.
        std::shared_ptr<const std::vector<Entry>> entries = std::make_shared<std::vector<Entry>>();
        std::size_t Count() const override { return entries->size(); }
    };

    template <class... Args>
    static std::type_index SignatureOf() {
        return typeid(void (*)(Args...));
    }
    template <class... Args>
    static std::string SignatureText();
    static std::string MismatchText(EventEnum eventType, const std::string& has, const std::string& wanted);

    template <class... Args>
    bool Emit(EventEnum eventType, Args... values);

    ListBase* Slot(EventEnum eventType) const;
    std::unique_ptr<ListBase>& SlotRef(EventEnum eventType);
    void LogRegisterRefused(const std::string& failure) const;
    void LogEmitRefused(EventEnum eventType, bool withoutValues, const std::string& failure) const;

    std::array<std::unique_ptr<ListBase>, kEventEnumCount> EventDict{};
    std::unique_ptr<ListBase> outOfRange_;  // events outside the enumeration share one slot
};

template <class... Args>
std::string EventManager::SignatureText() {
    std::string s = "(";
    bool first = true;
    ((s += (first ? "" : ", ") + EventArgTypeName(typeid(Args)), first = false), ...);
    return s + ")";
}

template <class... Args>
bool EventManager::RegisterEvent(EventEnum eventType, EventHandler<Args...> handler) {
    auto& slot = SlotRef(eventType);
    if (!slot) {
        auto list = std::make_unique<List<Args...>>();
        list->signature = SignatureOf<Args...>();
        list->signatureText = SignatureText<Args...>();
        slot = std::move(list);
    }
    if (slot->signature != SignatureOf<Args...>()) {
        if constexpr (sizeof...(Args) > 0)
            LogRegisterRefused(MismatchText(eventType, slot->signatureText, SignatureText<Args...>()));
        return false;
    }
    auto* list = static_cast<List<Args...>*>(slot.get());
    auto next = std::make_shared<std::vector<typename List<Args...>::Entry>>(*list->entries);
    next->push_back({handler.key(), handler.function()});
    list->entries = std::move(next);
    return true;
}

template <class... Args>
bool EventManager::UnRegisterEvent(EventEnum eventType, const EventHandler<Args...>& handler) {
    ListBase* slot = Slot(eventType);
    if (!slot) return true;
    if (slot->signature != SignatureOf<Args...>()) return false;
    auto* list = static_cast<List<Args...>*>(slot);
    auto next = std::make_shared<std::vector<typename List<Args...>::Entry>>(*list->entries);
    std::erase_if(*next, [&](const auto& e) { return e.key == handler.key(); });
    list->entries = std::move(next);
    return true;
}

template <class... Args>
bool EventManager::Emit(EventEnum eventType, Args... values) {
    ListBase* slot = Slot(eventType);
    if (!slot) return true;
    if (slot->signature != SignatureOf<Args...>()) {
        LogEmitRefused(eventType, sizeof...(Args) == 0,
                       MismatchText(eventType, slot->signatureText, SignatureText<Args...>()));
        return false;
    }
    auto snapshot = static_cast<List<Args...>*>(slot)->entries;
    for (const auto& e : *snapshot) e.fn(values...);
    return true;
}

template <class... Args>
bool RegisterPermanentEvent(EventEnum eventType, EventHandler<Args...> handler) {
    return EventManager::Instance().RegisterEvent(eventType, std::move(handler));
}

}  // namespace game
