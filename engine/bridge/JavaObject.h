#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/bridge/JavaValue.h"

namespace engine {

/// An object of the Java runtime as the bridge hands it out. The runtime behind the
/// bridge derives from it and answers the members it has; a member it lacks is
/// logged as an error and answers null, as a failed lookup on a phone would.
/// Members may be called from any thread; an object guards its own state.
class JavaObject : public std::enable_shared_from_this<JavaObject> {
public:
    explicit JavaObject(std::string className) : className_(std::move(className)) {}
    virtual ~JavaObject() = default;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    const std::string& className() const { return className_; }

    /// Calls an instance method.
    virtual JavaValue Call(const std::string& method, const JavaArgs& args = {});
    /// Reads an instance field.
    virtual JavaValue Get(const std::string& field) const;
    /// Java's toString(): the class name unless the object says more.
    virtual std::string toString() const { return className_; }

protected:
    /// Logs a member this object does not have and answers null.
    JavaValue Missing(const std::string& member) const;

private:
    std::string className_;
};

/// The code behind an implemented Java interface: the method called and its arguments.
using JavaProxyHandler = std::function<JavaValue(const std::string& method, const JavaArgs& args)>;

/// A Java object implementing an interface by forwarding every call to a handler,
/// on whatever thread the caller is on. Counted in `live`, when given, while it exists.
class JavaProxy final : public JavaObject {
public:
    JavaProxy(std::string interfaceName, JavaProxyHandler handler,
              std::shared_ptr<std::atomic<std::size_t>> live = nullptr);
    ~JavaProxy() override;
    JavaValue Call(const std::string& method, const JavaArgs& args = {}) override;

private:
    JavaProxyHandler handler_;
    std::shared_ptr<std::atomic<std::size_t>> live_;
};

}  // namespace engine
