/*
 * Holds the parts of the event bus that do not depend on a handler's parameter types: finding
 * slots, counting handlers and wording refusals. The header's templates call these, comparing
 * signatures before they cast a list to its typed form.
 */
#include "game/core/EventManager.h"

#include <string_view>

#include "engine/log/Log.h"
#include "engine/scene/Object.h"

namespace game {

std::string EventArgTypeName(const std::type_info& type) {
    if (type == typeid(std::string)) return "string";
    if (type == typeid(double)) return "double";
    if (type == typeid(float)) return "float";
    if (type == typeid(int)) return "int";
    if (type == typeid(long long) || type == typeid(long)) return "long";
    if (type == typeid(bool)) return "bool";
    return engine::ShortName(engine::DemangleTypeName(type.name()));
}

std::string EventManager::MismatchText(EventEnum eventType, const std::string& has, const std::string& wanted) {
    return "event " + EventEnumName(eventType) + " carries " + has + " but the call uses " + wanted;
}

EventManager::ListBase* EventManager::Slot(EventEnum eventType) const {
    int i = static_cast<int>(eventType);
    if (i < 0 || i >= kEventEnumCount) return outOfRange_.get();
    return EventDict[static_cast<std::size_t>(i)].get();
}

// Returns a reference so that RegisterEvent can fill an empty slot in place. The range check must
// match the one in Slot, or a list would be stored where lookups do not find it.
std::unique_ptr<EventManager::ListBase>& EventManager::SlotRef(EventEnum eventType) {
    int i = static_cast<int>(eventType);
    if (i < 0 || i >= kEventEnumCount) return outOfRange_;
    return EventDict[static_cast<std::size_t>(i)];
}

std::size_t EventManager::HandlerCount(EventEnum eventType) const {
    const ListBase* slot = Slot(eventType);
    return slot ? slot->Count() : 0;
}

void EventManager::LogRegisterRefused(const std::string& failure) const { engine::Log::Error("e:" + failure); }

void EventManager::LogEmitRefused(EventEnum eventType, bool withoutValues, const std::string& failure) const {
    // True when the emission carried no values although the list expects some; the other branch
    // takes every remaining mismatch, including two differing value lists.
    if (withoutValues) {
        engine::Log::Error("eventType:" + EventEnumName(eventType));
        engine::Log::Error("发送事件的参数有错误 注册事件应该是有参数版本 :" + failure);
    } else {
        engine::Log::Error("发送事件的参数有错误 注册事件应该是无参数版本 :" + failure);
    }
}

}  // namespace game
