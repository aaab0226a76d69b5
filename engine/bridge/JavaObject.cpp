#include "engine/bridge/JavaObject.h"

#include "engine/log/Log.h"

namespace engine {

JavaValue JavaObject::Call(const std::string& method, const JavaArgs&) { return Missing(method); }

JavaValue JavaObject::Get(const std::string& field) const { return Missing(field); }

JavaValue JavaObject::Missing(const std::string& member) const {
    Log::Error("Java bridge: " + className_ + " has no member " + member);
    return {};
}

JavaValue JavaProxy::Call(const std::string& method, const JavaArgs& args) {
    if (!handler_) return {};
    return handler_(method, args);
}

}  // namespace engine
