#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/bridge/JavaObject.h"

namespace engine {

/// One Java class as the runtime behind the bridge answers it: its constructor, its
/// static methods and its static fields. A member left out does not exist.
struct JavaClass {
    std::function<JavaRef(const JavaArgs& args)> construct;
    std::map<std::string, std::function<JavaValue(const JavaArgs& args)>> statics;
    std::map<std::string, std::function<JavaValue()>> staticFields;
};

/// The engine's bridge to the Java runtime: creating objects, calling static members,
/// reading static fields and implementing interfaces by proxy (instance members are
/// called on the JavaObject handed out). On a phone the runtime is the device's; on
/// this program the classes are answered in-process by whoever registered them (the
/// simulated ad network). A class or member that is missing is logged as an error and
/// answers null, so a caller sees what a phone without that library would show.
/// Callable from any thread.
class JavaBridge {
public:
    /// The engine's Android player class; its static field "currentActivity" is the
    /// activity the game runs in.
    static constexpr const char* kPlayerClass = "com.tycoon.engine.PlayerActivity";

    /// Makes `className` answerable; replaces an earlier registration of it.
    void Register(const std::string& className, JavaClass definition);
    void Unregister(const std::string& className);
    bool HasClass(const std::string& className) const;

    /// `new className(args)`; null when there is no such class or constructor.
    JavaRef New(const std::string& className, const JavaArgs& args = {}) const;
    JavaValue CallStatic(const std::string& className, const std::string& method, const JavaArgs& args = {}) const;
    JavaValue GetStatic(const std::string& className, const std::string& field) const;
    /// An object implementing `interfaceName`; its methods run `handler`.
    JavaRef Proxy(const std::string& interfaceName, JavaProxyHandler handler) const;
    /// A java.lang.Runnable whose run() calls `action`.
    JavaRef Runnable(std::function<void()> action) const;
    /// How many of the proxies and runnables made here are still alive. Each is held
    /// by the runtime only while it can still call it, so a count that keeps growing
    /// is a listener (and whatever its handler holds) that nothing frees.
    std::size_t LiveProxies() const { return *liveProxies_; }

private:
    // The class's definition, copied so it runs outside the lock; false when unknown.
    bool Find(const std::string& className, JavaClass& out) const;

    mutable std::mutex mutex_;
    std::map<std::string, JavaClass> classes_;
    // Shared with the proxies, which may outlive the bridge.
    std::shared_ptr<std::atomic<std::size_t>> liveProxies_ = std::make_shared<std::atomic<std::size_t>>(0);
};

}  // namespace engine
