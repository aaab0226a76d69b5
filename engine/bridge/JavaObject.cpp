/*
 * Supplies the fallback for Java objects, where an unanswered member is logged and yields null,
 * and the proxy that hands calls to a handler. Field reads on a proxy still reach the fallback.
 */
#include "engine/bridge/JavaObject.h"

#include "engine/log/Log.h"

namespace engine {

JavaValue JavaObject::Call(const std::string& method, const JavaArgs&) { return Missing(method); }

JavaValue JavaObject::Get(const std::string& field) const { return Missing(field); }

JavaValue JavaObject::Missing(const std::string& member) const {
    Log::Error("Java bridge: " + className_ + " has no member " + member);
    return {};
}

JavaProxy::JavaProxy(std::string interfaceName, JavaProxyHandler handler,
                     std::shared_ptr<std::atomic<std::size_t>> live)
    : JavaObject(std::move(interfaceName)), handler_(std::move(handler)), live_(std::move(live)) {
    // Matched by the destructor's decrement, which tests the same pointer.
    if (live_) ++*live_;
}

JavaProxy::~JavaProxy() {
    if (live_) --*live_;
}

JavaValue JavaProxy::Call(const std::string& method, const JavaArgs& args) {
    // An empty handler answers null, since invoking it would throw.
    if (!handler_) return {};
    return handler_(method, args);
}

}  // namespace engine
