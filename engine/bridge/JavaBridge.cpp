/*
 * Answers Java class lookups from a table of registered definitions. New, CallStatic and GetStatic
 * each copy the definition through Find, then run its function with the mutex released. Lookups
 * that fail are logged and yield null. Proxies are built separately and share one live counter
 * with the bridge.
 */
#include "engine/bridge/JavaBridge.h"

#include "engine/log/Log.h"

namespace engine {

void JavaBridge::Register(const std::string& className, JavaClass definition) {
    std::lock_guard lock(mutex_);
    // Calls already under way keep the copy they took, so a replacement affects only later
    // lookups.
    classes_[className] = std::move(definition);
}

void JavaBridge::Unregister(const std::string& className) {
    std::lock_guard lock(mutex_);
    classes_.erase(className);
}

bool JavaBridge::HasClass(const std::string& className) const {
    std::lock_guard lock(mutex_);
    return classes_.count(className) != 0;
}

bool JavaBridge::Find(const std::string& className, JavaClass& out) const {
    {
        // The inner scope ends the lock before logging. The mutex is not recursive, so a
        // registered function that calls back into the bridge would deadlock if it ran under it.
        std::lock_guard lock(mutex_);
        const auto it = classes_.find(className);
        if (it != classes_.end()) {
            out = it->second;
            return true;
        }
    }
    Log::Error("Java bridge: class not found: " + className);
    return false;
}

JavaRef JavaBridge::New(const std::string& className, const JavaArgs& args) const {
    JavaClass definition;
    if (!Find(className, definition)) return nullptr;
    // Calling an empty std::function would throw, so a class registered without a constructor is
    // reported here.
    if (!definition.construct) {
        Log::Error("Java bridge: " + className + " has no public constructor");
        return nullptr;
    }
    return definition.construct(args);
}

JavaValue JavaBridge::CallStatic(const std::string& className, const std::string& method, const JavaArgs& args) const {
    JavaClass definition;
    if (!Find(className, definition)) return {};
    const auto it = definition.statics.find(method);
    if (it == definition.statics.end()) {
        Log::Error("Java bridge: " + className + " has no static method " + method);
        return {};
    }
    return it->second(args);
}

JavaValue JavaBridge::GetStatic(const std::string& className, const std::string& field) const {
    JavaClass definition;
    if (!Find(className, definition)) return {};
    const auto it = definition.staticFields.find(field);
    if (it == definition.staticFields.end()) {
        Log::Error("Java bridge: " + className + " has no static field " + field);
        return {};
    }
    return it->second();
}

JavaRef JavaBridge::Proxy(const std::string& interfaceName, JavaProxyHandler handler) const {
    // Passing the shared counter lets a proxy destroyed after the bridge still decrement valid
    // memory.
    return std::make_shared<JavaProxy>(interfaceName, std::move(handler), liveProxies_);
}

JavaRef JavaBridge::Runnable(std::function<void()> action) const {
    // The handler owns the action for as long as the proxy lives. Methods other than run, and an
    // empty action, simply answer null.
    return Proxy("java.lang.Runnable", [action = std::move(action)](const std::string& method, const JavaArgs&) {
        if (method == "run" && action) action();
        return JavaValue();
    });
}

}  // namespace engine
